// The privacy consent: the panel at the first start, disagreeing, the policy page, and withdrawing
// the consent from the privacy menu.
#include <gtest/gtest.h>

#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/services/RODOPrivacyMenu.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

class ConsentTest : public testing_support::GameTest {};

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

TEST_F(ConsentTest, PrivacyButtonOpensThePolicyPage) {
    game.Start();
    ASSERT_TRUE(game.StepUntil(&GameHarness::ConsentShown));
    game.Step();
    ASSERT_TRUE(game.Tap("RODO_Info/Window/PrivacyButton"));
    EXPECT_EQ(engine::Application::LastOpenedURL(), GameConfig::PrivacyPolicyUrl());
    EXPECT_TRUE(game.ConsentShown());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(ConsentTest, WithdrawingClearsTheFlagQuitsAndAsksAgainNextTime) {
    PlayerData data;
    data.rodoActepted = true;
    data.saveProgress = 9;
    GameHarness::WriteSave(0, data);
    engine::SettingsStore::SetInt("SaveProgres", 9);
    GameHarness::SetTutorialFinished();
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded());
    auto* menu = engine::GameObject::Create("RODOPrivacyMenu")->AddComponent<RODOPrivacyMenu>();
    menu->OnClickCancelConsent();
    EXPECT_FALSE(UserPreferences::instance().playerData.rodoActepted);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_NE(game.Find("RODOCancelConsentSucessfully"), nullptr);
    game.Step();
    EXPECT_EQ(game.Find("RODOPrivacyMenu"), nullptr);
    game.StepSeconds(2.5);
    EXPECT_EQ(game.Find("RODOCancelConsentSucessfully"), nullptr);
    game.Restart();  // the quit saves the cleared flag
    EXPECT_TRUE(game.StepUntil(&GameHarness::ConsentShown));
}

}  // namespace
