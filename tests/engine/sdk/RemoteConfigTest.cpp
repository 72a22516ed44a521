// The remote configuration stand-in: the origin of fetched values (default, cached, remote), the
// cache written by a remote fetch, and damaged files that are reported and left alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/persistence/Files.h"
#include "engine/sdk/RemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ConfigOrigin;
using engine::RemoteConfig;

// Writes or deletes the remote and cache files in the test's data directory, runs a fetch, and
// checks which of them supplied the values. The completion event is the only way the origin
// reaches the fixture, so a listener has to be in place before Fetch is called. The last two tests
// cover starting the services and signing in, which also finish on a later frame.
class RemoteConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Listen();
    }
    // Called again after RemoteConfig::Reset, so that the fetch of the new run is heard as well.
    void Listen() {
        RemoteConfig::FetchCompleted().Add([this](const engine::ConfigResponse& r) { origin = r.requestOrigin; });
    }
    // Fetches and runs the frame that completes it.
    ConfigOrigin Fetch() {
        // Forgets the previous fetch, whose origin would otherwise pass for the result of this
        // one.
        origin.reset();
        RemoteConfig::FetchConfigs();
        EXPECT_FALSE(origin.has_value());  // never completes inside the call
        Step();
        EXPECT_TRUE(origin.has_value());
        // A failed EXPECT does not end the function, so the fallback avoids reading an empty
        // optional when the event never came.
        return origin.value_or(ConfigOrigin::Default);
    }
    std::string remotePath() const { return dataDir.File(RemoteConfig::RemoteFileName); }
    std::string cachePath() const { return dataDir.File(RemoteConfig::CacheFileName); }

    std::optional<ConfigOrigin> origin;
};

TEST_F(RemoteConfigTest, OriginFollowsWhichFileAnswers) {
    // Neither file exists yet, so the fetch still completes and GetJson hands back the caller's
    // own fallback.
    EXPECT_EQ(Fetch(), ConfigOrigin::Default);
    EXPECT_EQ(RemoteConfig::GetJson("PlayerSettings", "{}"), "{}");

    engine::Files::WriteAllText(remotePath(),
                                R"({"PlayerSettings": {"StartHealthAmount": 0.8, "BaseDmgValue": -1},
                                    "EnemiesSettings": "{\"Enemies\":[]}"})");
    EXPECT_EQ(Fetch(), ConfigOrigin::Remote);
    // An object comes back as compact text with its keys in file order; the spaces of the source
    // are gone.
    EXPECT_EQ(RemoteConfig::GetJson("PlayerSettings", "{}"), R"({"StartHealthAmount":0.8,"BaseDmgValue":-1})");
    EXPECT_EQ(RemoteConfig::GetJson("EnemiesSettings", "{}"), R"({"Enemies":[]})");  // a JSON text kept as a string
    EXPECT_EQ(RemoteConfig::GetJson("Missing", "{}"), "{}");
    EXPECT_TRUE(engine::Files::Exists(cachePath()));

    // The next run without the service: the last fetched values, from the cache.
    engine::Files::Delete(remotePath());
    RemoteConfig::Reset();
    Listen();
    EXPECT_EQ(Fetch(), ConfigOrigin::Cached);
    EXPECT_EQ(RemoteConfig::GetJson("PlayerSettings", "{}"), R"({"StartHealthAmount":0.8,"BaseDmgValue":-1})");
    EXPECT_EQ(RemoteConfig::Origin(), ConfigOrigin::Cached);
}

TEST_F(RemoteConfigTest, DamagedFilesAreReportedAndKept) {
    struct Case {
        const char* name;
        bool withCache;
        ConfigOrigin expected;
    };
    for (const Case c : {Case{"no cache", false, ConfigOrigin::Default}, Case{"with cache", true, ConfigOrigin::Cached}}) {
        SCOPED_TRACE(c.name);
        engine::Debug::ClearEntries();
        // Removes any cache from an earlier round, so that withCache alone decides whether there
        // is one.
        engine::Files::Delete(cachePath());
        if (c.withCache) engine::Files::WriteAllText(cachePath(), R"({"PlayerSettings": {"StartHealthAmount": 0.5}})");
        // Cut off inside a key, so no part of it can be parsed.
        const std::string damaged = R"({"PlayerSettings": {"StartHealth)";
        engine::Files::WriteAllText(remotePath(), damaged);

        EXPECT_EQ(Fetch(), c.expected);
        bool reported = false;
        for (const auto& e : engine::Debug::Entries())
            reported |= e.type == engine::LogType::Error && e.text.find(remotePath()) != std::string::npos;
        EXPECT_TRUE(reported);
        EXPECT_EQ(engine::Files::ReadAllText(remotePath()), damaged);
        // 0.5 stands only in the cache file, so seeing it proves that the damaged remote file was
        // passed over for the cache. Without a cache the fallback is returned.
        EXPECT_EQ(RemoteConfig::GetJson("PlayerSettings", "{}"), c.withCache ? R"({"StartHealthAmount":0.5})" : "{}");
    }
}

TEST_F(RemoteConfigTest, ServicesStartAndSignInCompleteOnLaterFrames) {
    EXPECT_FALSE(engine::Reachability::IsInternetReachable());  // no network probe: unreachable unless set
    engine::Reachability::SetInternetReachable(true);
    EXPECT_TRUE(engine::Reachability::IsInternetReachable());

    // The call only starts the work and returns a handle; Result is read after the frame that
    // completes it.
    auto init = engine::ServicesCore::InitializeAsync(engine::InitializationOptions().SetEnvironmentName("production"));
    EXPECT_FALSE(init.IsCompleted());
    Step();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
    EXPECT_EQ(engine::ServicesCore::EnvironmentName(), "production");

    EXPECT_FALSE(engine::Authentication::IsSignedIn());
    auto signIn = engine::Authentication::SignInAnonymouslyAsync();
    Step();
    EXPECT_TRUE(signIn.Result());
    EXPECT_TRUE(engine::Authentication::IsSignedIn());
}

TEST_F(RemoteConfigTest, SimulatedFailureLeavesEverythingSignedOut) {
    // Set before both calls, so that the start and the sign-in both run into it. One Step is
    // enough to finish the two.
    engine::ServicesCore::SimulateFailure(true);
    auto init = engine::ServicesCore::InitializeAsync(engine::InitializationOptions().SetEnvironmentName("production"));
    auto signIn = engine::Authentication::SignInAnonymouslyAsync();
    Step();
    // A failure still completes, with a false result, so code that waits for completion does not
    // hang.
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_FALSE(init.Result());
    EXPECT_FALSE(signIn.Result());
    EXPECT_FALSE(engine::ServicesCore::IsInitialized());
    EXPECT_FALSE(engine::Authentication::IsSignedIn());
}

}  // namespace
