// The install-attribution connection and the social SDK's activations, at start and on returning
// from a pause.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Social.h"
#include "game/frame/GameConfig.h"
#include "game/services/TenjinManager.h"
#include "tests/support/LaterRunTest.h"

namespace {

using testing_support::GameHarness;

// Starts a later run of the game and checks what its start and its pauses leave behind in the
// attribution service, the social SDK and the recorded analytics events. The counts begin after
// the start made in SetUp, so each test already finds one connection and one activation.
class AttributionTest : public testing_support::LaterRunTest {
protected:
    void SetUp() override {
        LaterRunTest::SetUp();
        StartLaterRun();
        game.Step(2);
    }
    static engine::Attribution& Service() { return engine::Attribution::getInstance(GameConfig::AttributionApiKey()); }
};

TEST_F(AttributionTest, ConnectsAtStartAndOnEveryReturnFromAPause) {
    EXPECT_EQ(Service().connectCount(), 1);
    EXPECT_EQ(Service().appStoreType(), engine::AppStoreType::googleplay);
    EXPECT_TRUE(Service().optedIn());
    EXPECT_EQ(Service().optedOutParams(), (std::vector<std::string>{"locale"}));
    EXPECT_EQ(engine::Social::activationCount(), 1);
    // Two full rounds on top of the connection at start give 1 + 2 = 3. If pausing connected as
    // well, the count would be 5.
    for (int i = 0; i < 2; ++i) {
        engine::Application::SetPause(true);
        engine::Application::SetPause(false);
    }
    game.Step(2);
    EXPECT_EQ(Service().connectCount(), 3);  // pausing itself connects nothing
    EXPECT_EQ(engine::Social::activationCount(), 3);
}

TEST_F(AttributionTest, TheStartGameEventGoesToBothServices) {
    TenjinManager::instance().SendStartGameEvent(3);
    bool attribution = false, custom = false;
    // The start of the game may have recorded events of its own, so the loop looks for a match
    // anywhere instead of at a fixed position.
    for (const auto& event : engine::Analytics::Events()) {
        if (event.kind == "custom" && event.id == "StartGame" && event.value == 3) custom = true;
        // Only the name is looked for here, anywhere in the written line; the value 3 is checked
        // on the custom event alone.
        if (event.kind == "attribution" && event.line.dump().find("StartGame") != std::string::npos) attribution = true;
    }
    EXPECT_TRUE(custom);
    EXPECT_TRUE(attribution);
}

}  // namespace
