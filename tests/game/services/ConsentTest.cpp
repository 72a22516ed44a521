// The privacy consent: the panel at the first start, disagreeing, withdrawing the consent from the
// privacy menu, and what a consent decision means at once: the record on disk and the analytics.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/Analytics.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/services/RODOPrivacyMenu.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

class ConsentTest : public testing_support::GameTest {
protected:
    // Sends one design event the way every game event goes out; true when it was recorded.
    static bool EventRecorded(const std::string& id) {
        engine::Analytics::NewDesignEvent(id);
        return !engine::Analytics::DesignEvents(id).empty();
    }
    static PlayerData NewestSave() { return GameHarness::ReadSave(GameHarness::NewestSaveIndex()); }
    static RODOPrivacyMenu* OpenPrivacyMenu() {
        return engine::GameObject::Create("RODOPrivacyMenu")->AddComponent<RODOPrivacyMenu>();
    }
    // The next start after a kill: does it ask for consent before the managers start?
    bool KilledThenAskedAgain() {
        game.Kill();
        game.Start();
        bool asked = false;
        game.StepUntil([&] {
            asked = asked || GameHarness::ConsentShown();
            return asked || TimerCounterManager::HasInstance();
        });
        return asked;
    }
};

TEST_F(ConsentTest, DisagreeQuitsAndThePanelReturnsAtTheNextStart) {
    game.Start();
    ASSERT_TRUE(game.StepUntil(&GameHarness::ConsentShown));
    game.Step();
    ASSERT_TRUE(game.Tap("RODO_Info/Window/DisagreeButton"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(UserPreferences::instance().playerData.rodoActepted);
    EXPECT_EQ(game.Find("RODO_Info"), nullptr);
    game.Restart();
    EXPECT_TRUE(game.StepUntil(&GameHarness::ConsentShown));
}

// The first-start panel leads to agreeing or not; the policy page is the privacy menu's.
TEST_F(ConsentTest, ThePolicyPageOpensFromThePrivacyMenu) {
    game.Start();
    ASSERT_TRUE(game.StepUntil(&GameHarness::ConsentShown));
    EXPECT_EQ(game.Find("RODO_Info/Window/PrivacyButton"), nullptr);
    EXPECT_NE(game.Find("RODO_Info/Window/AgreeButton"), nullptr);
    EXPECT_NE(game.Find("RODO_Info/Window/DisagreeButton"), nullptr);
    OpenPrivacyMenu()->OnClickPrivacy();
    EXPECT_EQ(engine::Application::LastOpenedURL(), GameConfig::PrivacyPolicyUrl());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

// Agreeing is written at once: killed before any game save, the game does not ask again. Nothing
// is recorded by analytics before the player agrees.
TEST_F(ConsentTest, AgreeingIsWrittenAtOnceAndStartsTheAnalytics) {
    game.Start();
    ASSERT_TRUE(game.StepUntil(&GameHarness::ConsentShown));
    EXPECT_FALSE(EventRecorded("before:consent"));
    ASSERT_TRUE(game.AcceptConsent());
    EXPECT_TRUE(EventRecorded("after:consent"));
    EXPECT_TRUE(NewestSave().rodoActepted);
    EXPECT_FALSE(game.Logged("Init saving ========"));
    EXPECT_FALSE(KilledThenAskedAgain());
    EXPECT_TRUE(EventRecorded("next:run"));
}

// Withdrawing is written at once, whether the game could save or not (during the first
// expedition it cannot): killed before the quit's save, the next start asks again. Nothing is
// recorded by analytics after the withdrawal.
TEST_F(ConsentTest, WithdrawingIsWrittenAtOnceAndStopsTheAnalytics) {
    struct Case {
        const char* game;
        std::function<void(GameHarness&)> start;
    };
    const std::vector<Case> cases = {
        {"a later run",
         [](GameHarness& game) {
             PlayerData data;
             data.rodoActepted = true;
             data.saveProgress = 9;
             GameHarness::WriteSave(0, data);
             engine::SettingsStore::SetInt("SaveProgres", 9);
             GameHarness::SetTutorialFinished();
             game.Start();
         }},
        {"the first expedition",
         [](GameHarness& game) {
             game.Start();
             ASSERT_TRUE(game.AcceptConsent());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        engine::Runtime::Reset();
        for (int i = 0; i < 3; ++i) std::remove(GameHarness::SaveFilePath(i).c_str());
        std::remove(engine::SettingsStore::FilePath().c_str());
        EngineTest::SetUp();
        c.start(game);
        ASSERT_TRUE(game.RunUntilLoaded());
        EXPECT_TRUE(EventRecorded("while:consented"));

        RODOPrivacyMenu* menu = OpenPrivacyMenu();
        menu->OnClickCancelConsent();
        EXPECT_FALSE(UserPreferences::instance().playerData.rodoActepted);
        EXPECT_FALSE(NewestSave().rodoActepted);
        EXPECT_FALSE(EventRecorded("after:withdrawal"));
        EXPECT_TRUE(engine::Application::IsQuitRequested());
        EXPECT_NE(game.Find("RODOCancelConsentSucessfully"), nullptr);
        game.Step();
        EXPECT_EQ(game.Find("RODOPrivacyMenu"), nullptr);
        game.StepSeconds(2.5);
        EXPECT_EQ(game.Find("RODOCancelConsentSucessfully"), nullptr);
        EXPECT_TRUE(KilledThenAskedAgain());
    }
}

}  // namespace
