/*
 * Keeps one instance per API key and reports its connections and events through Analytics::Record.
 * Each report carries the instance's current settings, so a setter affects only later reports.
 */
#include "engine/sdk/Attribution.h"

#include <map>
#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/sdk/Analytics.h"

namespace engine {

namespace {

struct AttributionState {
    std::map<std::string, std::unique_ptr<Attribution>> instances;
    bool hookAdded = false;
};

AttributionState& S() {
    static AttributionState s;
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { Attribution::Reset(); });
    }
    return s;
}

// The switch has no default, which lets compilers warn about an enumerator without a case; the
// final return covers unspecified and values outside the enum.
const char* StoreName(AppStoreType type) {
    switch (type) {
        case AppStoreType::googleplay: return "googleplay";
        case AppStoreType::amazon: return "amazon";
        case AppStoreType::other: return "other";
        case AppStoreType::unspecified: break;
    }
    return "unspecified";
}

}  // namespace

// The map owns instances through pointers, so a returned reference stays valid as others are
// added, until Reset.
Attribution& Attribution::getInstance(const std::string& apiKey) {
    auto& s = S();
    auto& slot = s.instances[apiKey];
    if (!slot) {
        slot = std::make_unique<Attribution>();
        // The lookup has already inserted the empty slot, so size() counts it and the first
        // instance gets index 1.
        slot->index_ = static_cast<int>(s.instances.size());
    }
    return *slot;
}

void Attribution::SetAppStoreType(AppStoreType type) { storeType_ = type; }
void Attribution::OptIn() { optedIn_ = true; }
void Attribution::OptOut() { optedIn_ = false; }

// Replaces the earlier list rather than adding to it.
void Attribution::OptOutParams(const std::vector<std::string>& names) { optedOutParams_ = names; }

// A null `value` leaves the key out, while an empty string is written as such. An empty name is
// left out.
void Attribution::Record(const std::string& action, const std::string& name, const std::string* value) {
    Json payload = Json::object();
    payload["instance"] = index_;
    payload["storeType"] = StoreName(storeType_);
    payload["optIn"] = optedIn_;
    payload["optOutParams"] = optedOutParams_;
    if (!name.empty()) payload["name"] = name;
    if (value) payload["value"] = *value;
    Analytics::Record("attribution", action, std::move(payload));
}

void Attribution::Connect() {
    // Counts calls, whether or not consent lets the report be recorded.
    ++connects_;
    Record("connect", "", nullptr);
}

void Attribution::SendEvent(const std::string& name) { Record("event", name, nullptr); }

void Attribution::SendEvent(const std::string& name, const std::string& value) { Record("event", name, &value); }

void Attribution::Reset() { S().instances.clear(); }

}  // namespace engine
