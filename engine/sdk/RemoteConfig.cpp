/*
 * Plays the part of online services from local state and files: start-up, anonymous sign-in,
 * reachability and a fetched key-value configuration. Start-up and sign-in are coroutines that
 * wait a frame and then set flags, and sign-in fails unless start-up succeeded before it.
 * FetchConfigs only counts a request; an early frame system later reads the remote file or the
 * cache, stores the values and raises the event. All of it shares one state, which Reset puts back
 * to its defaults.
 */
#include "engine/sdk/RemoteConfig.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Shared by all four service classes, so a single assignment in Reset clears them together.
struct RemoteConfigState {
    bool servicesInitialized = false;
    std::string environmentName;
    bool simulateFailure = false;
    bool signedIn = false;
    std::string playerId;
    // Unset is different from false in storage, but IsInternetReachable answers false for both.
    std::optional<bool> reachable;

    Json values = Json::object();
    ConfigOrigin origin = ConfigOrigin::Default;
    int pendingFetches = 0;
    uint64_t generation = 0;
    bool hookAdded = false;
};

RemoteConfigState& S() {
    static RemoteConfigState s;
    return s;
}

// Kept outside the state struct so that Reset, which replaces the struct, leaves the event object
// in place and only clears its listeners.
Event<const ConfigResponse&>& FetchEvent() {
    static Event<const ConfigResponse&> e;
    return e;
}

void EnsureResetHook() {
    auto& s = S();
    if (s.hookAdded) return;
    s.hookAdded = true;
    Runtime::AddResetHook([] { RemoteConfig::Reset(); });
}

// The configuration object in the file, or nothing when the file is missing or damaged (logged).
std::optional<Json> ReadConfigFile(const std::string& path) {
    std::string text;
    if (!Files::TryReadAllText(path, text)) return std::nullopt;
    try {
        Json parsed = json_detail::Parse(text);
        if (!parsed.is_object()) {
            Debug::LogError("Remote configuration file " + path + " is not a JSON object; it is ignored");
            return std::nullopt;
        }
        return parsed;
    } catch (const std::exception& e) {
        Debug::LogError("Remote configuration file " + path + " is damaged and is ignored: " + e.what());
        return std::nullopt;
    }
}

// Replaces the values and the origin as a pair, then raises the event. The event is raised on the
// failure paths too, so a caller waiting for it is not left hanging.
void CompleteFetch() {
    auto& s = S();
    std::string folder;
    try {
        folder = DataFolder::Path();
    } catch (const std::exception& e) {
        // The folder stays empty, both reads are skipped and the fetch ends with origin Default.
        Debug::LogError(std::string("No data folder for the remote configuration: ") + e.what());
    }
    std::optional<Json> remote;
    std::optional<Json> cached;
    std::string cachePath;
    if (!folder.empty()) {
        cachePath = Files::Combine(folder, RemoteConfig::CacheFileName);
        remote = ReadConfigFile(Files::Combine(folder, RemoteConfig::RemoteFileName));
        // The cache is consulted only when the remote file is missing or damaged.
        if (!remote) cached = ReadConfigFile(cachePath);
    }
    if (remote) {
        s.values = std::move(*remote);
        s.origin = ConfigOrigin::Remote;
        try {
            // Dumps s.values because remote has been moved from by now. If the write fails, the
            // fetched values still stand with origin Remote; only the cache stays old.
            Files::WriteAllTextAtomic(cachePath, s.values.dump(2, ' ', false, Json::error_handler_t::replace));
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Could not cache the remote configuration: ") + e.what());
        }
    } else if (cached) {
        s.values = std::move(*cached);
        s.origin = ConfigOrigin::Cached;
    } else {
        // Values from an earlier fetch are dropped here, not kept, so the values always match the
        // origin.
        s.values = Json::object();
        s.origin = ConfigOrigin::Default;
    }
    ConfigResponse response;
    response.requestOrigin = s.origin;
    // Comes last, so a listener that calls GetJson or Origin sees the new values.
    FetchEvent().Invoke(response);
}

void DeliverPending() {
    auto& s = S();
    // One completion per request, each a fresh read, in request order.
    const int count = s.pendingFetches;
    // Cleared before the loop: a fetch requested by a listener is counted anew and waits for a
    // later run. With 2 pending and one more requested meanwhile, 2 complete now and 1 stays for
    // the next time.
    s.pendingFetches = 0;
    for (int i = 0; i < count; ++i) CompleteFetch();
}

// Registers the delivery system once per runtime generation; a repeated call in the same
// generation returns early.
void EnsureSystem() {
    EnsureResetHook();
    auto& s = S();
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    Runtime::AddSystem(FramePhase::Early, 40, [] { DeliverPending(); });
}

}  // namespace

// --- services core -------------------------------------------------------------------------

Task<bool> ServicesCore::InitializeAsync(InitializationOptions options) {
    EnsureResetHook();
    // The failure flag is read after this wait, so a SimulateFailure call made in the meantime
    // still takes effect.
    co_await NextFrame();
    auto& s = S();
    if (s.simulateFailure) {
        Debug::LogError("Services core failed to initialise");
        co_return false;
    }
    s.environmentName = options.environmentName.empty() ? "production" : options.environmentName;
    s.servicesInitialized = true;
    co_return true;
}

bool ServicesCore::IsInitialized() { return S().servicesInitialized; }

const std::string& ServicesCore::EnvironmentName() { return S().environmentName; }

void ServicesCore::SimulateFailure(bool fail) {
    EnsureResetHook();
    S().simulateFailure = fail;
}

// --- authentication ------------------------------------------------------------------------

bool Authentication::IsSignedIn() { return S().signedIn; }

// Both conditions are checked after the frame wait, not at the call. A failed attempt leaves an
// earlier sign-in untouched.
Task<bool> Authentication::SignInAnonymouslyAsync() {
    EnsureResetHook();
    co_await NextFrame();
    auto& s = S();
    if (s.simulateFailure || !s.servicesInitialized) {
        Debug::LogError(s.servicesInitialized ? "Anonymous sign-in failed"
                                              : "Anonymous sign-in failed: the services core is not initialised");
        co_return false;
    }
    s.signedIn = true;
    s.playerId = "local-player";
    co_return true;
}

const std::string& Authentication::PlayerId() { return S().playerId; }

void Authentication::SignOut() {
    S().signedIn = false;
    S().playerId.clear();
}

// --- reachability --------------------------------------------------------------------------

bool Reachability::IsInternetReachable() { return S().reachable.value_or(false); }

void Reachability::SetInternetReachable(std::optional<bool> reachable) {
    EnsureResetHook();
    S().reachable = reachable;
}

// --- remote configuration ------------------------------------------------------------------

Event<const ConfigResponse&>& RemoteConfig::FetchCompleted() {
    EnsureResetHook();
    return FetchEvent();
}

// The attributes are ignored. Calls before the next delivery add up, and each gets its own
// completion event.
void RemoteConfig::FetchConfigs(UserAttributes, AppAttributes) {
    EnsureSystem();
    ++S().pendingFetches;
}

// A stored string comes back without added quotes, other values as serialised JSON: the number 5
// gives "5". A null counts as missing.
std::string RemoteConfig::GetJson(const std::string& key, const std::string& defaultValue) {
    const auto& values = S().values;
    const auto it = values.find(key);
    if (it == values.end() || it->is_null()) return defaultValue;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

// True for a key whose value is null, although GetJson returns the default for it.
bool RemoteConfig::HasKey(const std::string& key) { return S().values.contains(key); }

ConfigOrigin RemoteConfig::Origin() { return S().origin; }

void RemoteConfig::Reset() {
    auto& s = S();
    // The flag is carried over because the hook stays registered; losing it would add another hook
    // after each reset. Requests still pending are dropped, as their count returns to zero.
    const bool hookAdded = s.hookAdded;
    s = RemoteConfigState{};
    s.hookAdded = hookAdded;
    FetchEvent().Clear();
}

}  // namespace engine
