/*
 * Turns each reported event into a JSON object, appends it as one line to a file and keeps it in
 * memory. The recording methods build the event with Begin, add their own keys and end in Append,
 * where consent is checked and the writing happens. All state sits in one object behind S(), whose
 * first use also registers the reset hook.
 */
#include "engine/sdk/Analytics.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct AnalyticsState {
    bool initialized = false;
    bool consent = false;
    std::vector<AnalyticsEvent> events;
    // Limits file trouble to one warning until the next Reset, since every later event would fail
    // the same way.
    bool writeFailureLogged = false;
    bool hookAdded = false;
};

AnalyticsState& S() {
    static AnalyticsState s;
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { Analytics::Reset(); });
    }
    return s;
}

// The text is made first, so an event that cannot be serialized is neither written nor kept. A
// file failure is milder: the event still reaches memory.
void Append(AnalyticsEvent event) {
    auto& s = S();
    if (!s.consent) return;
    std::string text;
    try {
        // An indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid
        // UTF-8 instead of throwing.
        text = event.line.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Analytics event could not be written: ") + e.what());
        return;
    }
    // One line per event, appended and flushed at once, so a crash keeps every earlier event.
    std::string path;
    try {
        path = Analytics::FilePath();
    } catch (const std::exception& e) {
        path.clear();
        if (!s.writeFailureLogged) Debug::LogWarning(std::string("No data folder for the analytics file: ") + e.what());
        s.writeFailureLogged = true;
    }
    std::ofstream out;
    // Binary mode keeps the line end a single '\n' on Windows as well.
    if (!path.empty()) out.open(path, std::ios::app | std::ios::binary);
    // A stream that was never opened still tests true here. With an empty path the write then
    // fails, and the flag set above prevents a second warning.
    if (out) {
        out << text << '\n';
        out.flush();
    }
    if (!out && !s.writeFailureLogged) {
        s.writeFailureLogged = true;
        Debug::LogWarning("Could not write the analytics file " + path + "; events are kept in memory only");
    }
    s.events.push_back(std::move(event));
}

// Makes the keys that the events have in common; `key` names the one that holds the identifier:
// "id", "name" or "action".
AnalyticsEvent Begin(const std::string& kind, const std::string& key, const std::string& id) {
    AnalyticsEvent e;
    e.kind = kind;
    e.id = id;
    e.line = Json::object();
    e.line["time"] = Clock::UtcNow().ToRoundTripString();
    e.line["kind"] = kind;
    e.line[key] = id;
    return e;
}

}  // namespace

void Analytics::Initialize() { S().initialized = true; }

bool Analytics::IsInitialized() { return S().initialized; }

// Affects later events only: withdrawing consent removes nothing already recorded.
void Analytics::SetConsent(bool given) { S().consent = given; }

bool Analytics::HasConsent() { return S().consent; }

void Analytics::NewDesignEvent(const std::string& eventId) { Append(Begin("design", "id", eventId)); }

void Analytics::NewDesignEvent(const std::string& eventId, float value) {
    AnalyticsEvent e = Begin("design", "id", eventId);
    e.value = value;
    // Widened to double, 0.1f would print as 0.10000000149011612, so the line takes its number
    // from ShortestFloat while e.value holds the widened one.
    e.line["value"] = json_detail::ShortestFloat(value);
    Append(std::move(e));
}

void Analytics::NewDesignEvent(const std::string& eventId, const AnalyticsFields& customFields) {
    AnalyticsEvent e = Begin("design", "id", eventId);
    e.fields = customFields;
    Json fields = Json::object();
    // If a name repeats, the last value wins in the line, while e.fields keeps both entries.
    for (const auto& [name, value] : customFields) fields[name] = value;
    e.line["fields"] = std::move(fields);
    Append(std::move(e));
}

void Analytics::CustomEvent(const std::string& name, std::optional<double> value, int version, const std::string& prefix) {
    AnalyticsEvent e = Begin("custom", "name", name);
    e.value = value;
    // A missing value is written as null, so the key is present in every custom event.
    e.line["value"] = value ? Json(*value) : Json(nullptr);
    e.line["version"] = version;
    e.line["prefix"] = prefix;
    Append(std::move(e));
}

void Analytics::Record(const std::string& kind, const std::string& action, Json payload) {
    AnalyticsEvent e = Begin(kind, "action", action);
    // A payload that is not an object adds nothing. Its keys are copied after those from Begin, so
    // an equal key replaces the earlier one.
    if (payload.is_object())
        for (auto it = payload.begin(); it != payload.end(); ++it) e.line[it.key()] = it.value();
    Append(std::move(e));
}

// This is the live list: recording another event may move its elements, and Reset empties it.
const std::vector<AnalyticsEvent>& Analytics::Events() { return S().events; }

std::vector<AnalyticsEvent> Analytics::DesignEvents(const std::string& eventId) {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : S().events)
        if (e.kind == "design" && e.id == eventId) out.push_back(e);
    return out;
}

std::string Analytics::FilePath() { return Files::Combine(DataFolder::Path(), FileName); }

void Analytics::Reset() {
    auto& s = S();
    s.initialized = false;
    s.consent = false;
    s.events.clear();
    s.writeFailureLogged = false;
}

}  // namespace engine
