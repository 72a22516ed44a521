// Remote configuration: the keep-marker, clamps and first-match rules, and the fetching path on
// the platform's stand-in of the service.
#include <gtest/gtest.h>

#include <string>

#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/frame/data/EnemyData.h"
#include "game/frame/data/PlayerStats.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Feeds remote settings into RemoteConfigManager and checks which of them replace the authored
// values of an enemy or the player. A test either switches the service off, places a configuration
// file and fetches it, or runs the whole initialization; the RC logic objects then work out the
// effective values and leave the authored ones as the fallback. Fetching and initialization need
// frames to finish, so the tests step the engine before they look.
class RemoteConfigTest : public testing_support::EngineTest {
protected:
    RemoteConfigManager& rc() { return RemoteConfigManager::instance(); }
    // Puts a remote configuration in place and fetches it, as the service would deliver it.
    void Fetch(const std::string& remoteJson) {
        engine::Files::WriteAllText(engine::Files::Combine(engine::DataFolder::Path(), engine::RemoteConfig::RemoteFileName),
                                    remoteJson);
        engine::RemoteConfig::FetchConfigs();
        // The fetch finishes over the following frames, so SetRCData has to wait for them; called
        // at once, it could find no delivered values.
        Step(3);
        rc().SetRCData();
    }
    // Sets only the authored values. The FromRC fields are left for TryChangeStatsFromRC, so a
    // check on them sees its work and not the setup.
    static void Enemy(EnemyData& enemy, const std::string& name, float health, float minDmg, float maxDmg, int exp) {
        enemy.enemyName = name;
        enemy.enemyHealth = health;
        enemy.minDmg = minDmg;
        enemy.maxDmg = maxDmg;
        enemy.exp = exp;
    }
};

TEST_F(RemoteConfigTest, DefaultsKeepAuthoredValuesButClampDamage) {
    rc().TemporaryDisableRC();
    EXPECT_TRUE(rc().IsInitialized);
    EnemyData enemy;
    Enemy(enemy, "Rat", 250, 1.5f, -0.2f, 12);
    // The logic object gets the enemy's address and writes its results into that same enemy, so
    // the enemy must outlive it. Damage is held between 0 and 1, turning 1.5 into 1 and -0.2 into
    // 0, while a health of 250 passes unchanged.
    RCEnemiesLogic(&enemy).TryChangeStatsFromRC();
    EXPECT_FLOAT_EQ(enemy.enemyHealthFromRC, 250);
    EXPECT_FLOAT_EQ(enemy.minDmgFromRC, 1);
    EXPECT_FLOAT_EQ(enemy.maxDmgFromRC, 0);
    EXPECT_EQ(enemy.expFromRC, 12);
    PlayerStats stats;
    stats.startHealthAmount = 0.6f;
    stats.baseDmgValue = 3;
    RCPlayerLogic(&stats).TryChangeStatsFromRC();
    EXPECT_FLOAT_EQ(stats.GetStartHealthAmountFromRC(), 0.6f);
    EXPECT_FLOAT_EQ(stats.GetBaseDmgValueFromRC(), 1);
}

TEST_F(RemoteConfigTest, OverridesAreTakenUnlessExactlyTheKeepMarker) {
    // The marker is exactly -1, so -0.5 counts as a real override. The three enemies test the
    // search: taking the last match would give a health of 999, and ignoring upper and lower case
    // could let "rat" in with 1.
    Fetch(R"({"PlayerSettings": {"StartHealthAmount": 2, "BaseDmgValue": -1},
              "EnemiesSettings": {"Enemies": [
                  {"EnemyName": "Rat", "EnemyHealth": -0.5, "MinDmg": -0.5, "MaxDmg": -1, "Exp": 40},
                  {"EnemyName": "Rat", "EnemyHealth": 999},
                  {"EnemyName": "rat", "EnemyHealth": 1}]}})");
    PlayerStats stats;
    stats.startHealthAmount = 0.6f;
    stats.baseDmgValue = 0.25f;
    RCPlayerLogic(&stats).TryChangeStatsFromRC();
    EXPECT_FLOAT_EQ(stats.GetStartHealthAmountFromRC(), 1);  // 2 clamped
    EXPECT_FLOAT_EQ(stats.GetBaseDmgValueFromRC(), 0.25f);   // -1 keeps

    EnemyData rat;
    Enemy(rat, "Rat", 250, 0.3f, 0.4f, 12);
    RCEnemiesLogic(&rat).TryChangeStatsFromRC();
    EXPECT_FLOAT_EQ(rat.enemyHealthFromRC, -0.5f);  // taken unclamped: the first element wins
    // The override of -0.5 is taken and then raised to 0. The maximum below is sent as -1 and so
    // keeps its authored 0.4.
    EXPECT_FLOAT_EQ(rat.minDmgFromRC, 0);
    EXPECT_FLOAT_EQ(rat.maxDmgFromRC, 0.4f);
    EXPECT_EQ(rat.expFromRC, 40);
    // No element has this name, so the authored health stays.
    EnemyData dog;
    Enemy(dog, "Dog", 80, 0.1f, 0.2f, 5);
    RCEnemiesLogic(&dog).TryChangeStatsFromRC();
    EXPECT_FLOAT_EQ(dog.enemyHealthFromRC, 80);
}

TEST_F(RemoteConfigTest, MissingOrPartialKeysKeepTheDefaults) {
    // The player section is missing altogether and the enemy section has no list. The first leaves
    // the marker -1 in the model, the second an empty optional, which is not the same as an empty
    // list.
    Fetch(R"({"EnemiesSettings": {}})");
    EXPECT_FLOAT_EQ(rc().RCPlayerModel().StartHealthAmount, -1);
    EXPECT_FALSE(rc().RCEnemiesModel().Enemies.has_value());
}

TEST_F(RemoteConfigTest, InitializationFetchesAndReportsTheOrigin) {
    engine::Files::WriteAllText(engine::Files::Combine(engine::DataFolder::Path(), engine::RemoteConfig::RemoteFileName),
                                R"({"PlayerSettings": {"StartHealthAmount": 0.8}})");
    // Set before the initialization starts, so that it finds a connection and takes the fetching
    // path.
    engine::Reachability::SetInternetReachable(true);
    (void)rc().Initialization();
    // Stops as soon as the manager is ready; the limit of 30 frames turns a start that never
    // finishes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 30 && !rc().IsInitialized; ++i) Step();
    ASSERT_TRUE(rc().IsInitialized);
    EXPECT_TRUE(GameHarness::Logged("New settings loaded this session."));
    EXPECT_FLOAT_EQ(rc().RCPlayerModel().StartHealthAmount, 0.8f);
    EXPECT_EQ(engine::ServicesCore::EnvironmentName(), "production");
    EXPECT_TRUE(engine::Authentication::IsSignedIn());
}

TEST_F(RemoteConfigTest, OriginsAreLoggedAsTheServiceReportsThem) {
    struct Case {
        engine::ConfigOrigin origin;
        const char* line;
    };
    for (const Case& c : {Case{engine::ConfigOrigin::Default, "No settings loaded this session; using default values."},
                          Case{engine::ConfigOrigin::Cached,
                               "No settings loaded this session; using cached values from prevoius session."},
                          Case{engine::ConfigOrigin::Remote, "New settings loaded this session."}}) {
        // Cleared in each round, so the flag checked below was set by this call and not by the
        // previous one. The three log lines differ, so an earlier round cannot satisfy a later
        // check either.
        rc().IsInitialized = false;
        rc().ApplyRemoteSettings({c.origin});
        EXPECT_TRUE(rc().IsInitialized);
        EXPECT_TRUE(GameHarness::Logged(c.line)) << c.line;
    }
}

TEST_F(RemoteConfigTest, FailedServicesStartKeepsTheDefaultsAndDoesNotListen) {
    engine::Reachability::SetInternetReachable(true);
    engine::ServicesCore::SimulateFailure(true);
    (void)rc().Initialization();
    // Runs all 30 frames, because there is no event to wait for: the test shows that the manager
    // is still not ready after a generous time.
    Step(30);
    EXPECT_FALSE(rc().IsInitialized);
    EXPECT_FLOAT_EQ(rc().RCPlayerModel().StartHealthAmount, -1);
    // The simulated failure is a static switch, so it is turned off again for whatever starts the
    // services next. The checks above do not leave the test early, so this line is reached even
    // when one fails.
    engine::ServicesCore::SimulateFailure(false);
}

}  // namespace
