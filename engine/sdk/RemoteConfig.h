#pragma once
// The remote configuration service and the services core it sits on. Nothing leaves the machine:
// remote_config.json in the data folder stands in for the service's application configuration
// (a JSON object, key -> value). A successful fetch of it is cached in remote_config_cache.json,
// which answers the next fetch when the remote file is gone.
//
//   co_await engine::ServicesCore::InitializeAsync(engine::InitializationOptions().SetEnvironmentName("production"));
//   if (!engine::Authentication::IsSignedIn()) co_await engine::Authentication::SignInAnonymouslyAsync();
//   engine::RemoteConfig::FetchCompleted().Add([](const engine::ConfigResponse& r) { ... });
//   engine::RemoteConfig::FetchConfigs();                       // completes on a later frame
//   std::string json = engine::RemoteConfig::GetJson("PlayerSettings", "{}");
//
// Main thread only. Events are delivered on the main loop (early in a frame).
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/runtime/Routine.h"

namespace engine {

// Where the values of the last fetch came from.
enum class ConfigOrigin { Default, Cached, Remote };

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
};

struct InitializationOptions {
    std::string environmentName;
    InitializationOptions& SetEnvironmentName(std::string name) {
        environmentName = std::move(name);
        return *this;
    }
};

class ServicesCore {
public:
    // Completes on a later frame; the result is false when the start failed (nothing is signed in
    // then, and the error is logged).
    static Task<bool> InitializeAsync(InitializationOptions options);
    static bool IsInitialized();
    static const std::string& EnvironmentName();

    // Makes the next starts and sign-ins fail, for tests of the failure paths.
    static void SimulateFailure(bool fail);
};

class Authentication {
public:
    static bool IsSignedIn();
    // Needs an initialised services core; completes on a later frame, false on failure.
    static Task<bool> SignInAnonymouslyAsync();
    static const std::string& PlayerId();  // empty until signed in
    static void SignOut();
};

class Reachability {
public:
    // There is no network probe: the answer is the setting below, "unreachable" when unset.
    static bool IsInternetReachable();
    static void SetInternetReachable(std::optional<bool> reachable);
};

class RemoteConfig {
public:
    static constexpr const char* RemoteFileName = "remote_config.json";
    static constexpr const char* CacheFileName = "remote_config_cache.json";

    // The service's attribute records; the game sends them empty.
    struct UserAttributes {};
    struct AppAttributes {};

    static Event<const ConfigResponse&>& FetchCompleted();

    // Reads the remote file (origin Remote, and the cache is rewritten), else the cache (Cached),
    // else nothing (Default). A damaged file is logged as an error naming it, left as it is, and
    // skipped. FetchCompleted is raised on a later frame with the origin; the values are in place
    // by then.
    static void FetchConfigs(UserAttributes user = {}, AppAttributes app = {});

    // The JSON text of a key of the fetched configuration; `defaultValue` when the key is missing
    // or nothing was fetched. A value kept as a string is taken to be JSON text and returned as is.
    static std::string GetJson(const std::string& key, const std::string& defaultValue = "{}");
    static bool HasKey(const std::string& key);
    static ConfigOrigin Origin();  // of the last completed fetch; Default before any

    // Forgets fetched values, sign-in and services state (files are left alone).
    static void Reset();
};

}  // namespace engine
