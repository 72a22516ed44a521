// The two development scenes as a player taps through them: the fight test plays every fight
// move with every weapon against every kind of enemy, and the animation test runs its tools.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "game/player/AnimationController.h"
#include "game/scenes/Game.h"
#include "game/scenes/animationtest/AnimationTestController.h"
#include "game/scenes/fighttest/FightTestController.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Each test opens one scene by name, taps or feeds keys through the harness, lets game time pass
// and then reads the scene's controllers.
class AnimationScenesTest : public testing_support::EngineTest {
protected:
    // False in a release build, which has no development scenes.
    bool Open(const std::string& scene) {
        engine::Application::SetHeadless(true);
        engine::Screen::SetSize(1080, 1920);
        game::RegisterGame();
        // Asked after RegisterGame, so a missing builder means the scene is not in this build; the
        // tests then skip instead of failing.
        if (!engine::SceneManager::HasBuilder(scene)) return false;
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single);
        // One step runs before returning, because the tests look up the scene's objects straight
        // away.
        game.Step();
        return true;
    }
    void Seconds(double s) { game.StepSeconds(s); }
    // No picture, animation or template the scene asked for was missing.
    static void ExpectNothingMissing() {
        // A plain substring search over the log, so a harmless new message containing "has no "
        // would fail these tests too. It is called last, once the whole scene has been played.
        for (const std::string& line : GameHarness::LogLines()) {
            EXPECT_EQ(line.find("not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("No object template"), std::string::npos) << line;
            EXPECT_EQ(line.find("has no "), std::string::npos) << line;
        }
    }
    GameHarness game;
};

TEST_F(AnimationScenesTest, TheFightTestPlaysEveryMoveWithEveryWeapon) {
    if (!Open("FightTest")) GTEST_SKIP() << "development builds only";
    auto* fight = engine::GameObject::Find("FightTest")->GetComponent<game::FightTestController>();
    ASSERT_NE(fight, nullptr);
    // Stops an empty list from passing the loop below unchecked; adding a weapon to the scene
    // means changing this number.
    ASSERT_EQ(fight->weapons.size(), 10u);
    for (const WeaponItemData* weapon : fight->weapons) {
        SCOPED_TRACE(weapon->Id);
        ASSERT_TRUE(game.Tap("Canvas/Panel/Weapon_" + weapon->Id));
        Seconds(0.5);
        // Comparing with a count taken per weapon keeps the check independent of earlier rounds:
        // if the total runs on, the second weapon goes from 6 to 12 and the difference is still 6.
        const int before = fight->hitsLanded();
        for (const char* move : {"AttackButton", "EnemyAttackButton", "BashButton", "EnemyBashButton", "GrenadeButton",
                                 "MolotovButton"}) {
            ASSERT_TRUE(game.Tap(std::string("Canvas/Panel/") + move)) << move;
            // Each blow has to land within its own 2.2 seconds, since the count is read right
            // after the last move; the six take 13.2 seconds in all.
            Seconds(2.2);
        }
        // Six moves, each dealing its damage once.
        EXPECT_EQ(fight->hitsLanded() - before, 6);
        // Tapped after the hits are compared, so the flashbang does not enter the count of six.
        ASSERT_TRUE(game.Tap("Canvas/Panel/FlashbangButton"));
        Seconds(1.2);
        EXPECT_TRUE(fight->enemy()->stunAlert->activeSelf());
        Seconds(1.2);
        ASSERT_TRUE(game.Tap("Canvas/Panel/MedkitButton"));
        Seconds(2);
        // After the throws and the medkit the chosen weapon must be held again. Bare hands are the
        // exception: choosing "fist" leaves the survivor's own hand item there, not the list's
        // entry.
        EXPECT_EQ(fight->survivor()->currentWeapon, weapon->Id == "fist" ? fight->survivor()->hand : weapon);
    }
    ExpectNothingMissing();
}

TEST_F(AnimationScenesTest, TheFightTestEndsInAWinOrALossAndStartsAgain) {
    if (!Open("FightTest")) GTEST_SKIP() << "development builds only";
    auto* fight = engine::GameObject::Find("FightTest")->GetComponent<game::FightTestController>();
    // Name of the animation on track 0, which must have one playing when this is called.
    const auto playing = [](AnimationController* c) {
        return c->skeletonAnimation->AnimationState()->GetCurrent(0)->Animation()->Name();
    };
    // Bare hands have a win pose of their own, so "fist" expects a different name from "knife" and
    // "shotgun".
    for (const char* weapon : {"fist", "knife", "shotgun"}) {
        ASSERT_TRUE(game.Tap(std::string("Canvas/Panel/Weapon_") + weapon));
        ASSERT_TRUE(game.Tap("Canvas/Panel/NextEnemyButton"));
        ASSERT_TRUE(game.Tap("Canvas/Panel/WinButton"));
        Seconds(2);
        EXPECT_EQ(playing(fight->survivor()), std::string(weapon) == "fist" ? "win pose - no weapon" : "win pose");
        EXPECT_TRUE(fight->enemy()->AreAnimationsBlocked()) << "the loser stays down";
        // Taken after the win, so the attack tapped next has to leave it unchanged.
        const int hits = fight->hitsLanded();
        ASSERT_TRUE(game.Tap("Canvas/Panel/AttackButton"));
        Seconds(1);
        EXPECT_EQ(fight->hitsLanded(), hits) << "no blows after the fight";
        // Win and loss each start from a fresh fight, and the second restart frees the survivor
        // for the next weapon.
        ASSERT_TRUE(game.Tap("Canvas/Panel/NewFightButton"));
        Seconds(0.3);
        ASSERT_TRUE(game.Tap("Canvas/Panel/LoseButton"));
        Seconds(2);
        EXPECT_EQ(playing(fight->survivor()), fight->survivor()->death);
        ASSERT_TRUE(game.Tap("Canvas/Panel/NewFightButton"));
        Seconds(0.3);
        EXPECT_FALSE(fight->survivor()->AreAnimationsBlocked());
    }
    ExpectNothingMissing();
}

TEST_F(AnimationScenesTest, TheAnimationToolsRunOnTheSurvivor) {
    if (!Open("AnimationTest")) GTEST_SKIP() << "development builds only";
    engine::Transform* climber = engine::GameObject::Find("World/Climber")->transform();
    const float bottom = climber->position().y;
    float highest = bottom;
    // Samples the height each half second for 10 seconds and keeps the maximum, so the climber may
    // be on its way down again at the end.
    for (int i = 0; i < 20; ++i) {
        Seconds(0.5);
        highest = std::max(highest, climber->position().y);
    }
    EXPECT_GT(highest - bottom, 2.0f) << "it climbed to the upper floor";

    // Space puts the jumper on the ladder; P hides one part after another.
    engine::Input::FeedKey(engine::KeyCode::Space, true);
    game.Step();
    engine::Input::FeedKey(engine::KeyCode::Space, false);
    Seconds(0.2);
    auto* jumper = engine::GameObject::Find("World/JumpTest")->GetComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(jumper->AnimationState()->GetCurrent(0)->Animation()->Name(), "climbing a ladder/climbing a ladder - jump up");
    // The jump is still playing at 0.2 seconds and must have given way to the climb by about 0.8.
    Seconds(0.6);
    EXPECT_EQ(jumper->AnimationState()->GetCurrent(0)->Animation()->Name(), "climbing a ladder/climbing a ladder - up");
    engine::Input::FeedKey(engine::KeyCode::P, true);
    game.Step();
    engine::Input::FeedKey(engine::KeyCode::P, false);
    game.Step();
    EXPECT_TRUE(GameHarness::Logged("1"));

    // The survivor's moves outside fights, on the buttons.
    auto* moves = engine::GameObject::Find("AnimationTest")->GetComponent<game::AnimationTestController>();
    // Sleep comes before wake, and die comes last, so the work tapped after the loop also has to
    // start from the death animation.
    for (const char* button : {"WalkButton", "IdleButton", "LookButton", "KneelButton", "SleepButton", "WakeButton",
                               "WorkButton", "DieButton"}) {
        ASSERT_TRUE(game.Tap(std::string("Canvas/Panel/") + button)) << button;
        Seconds(2.5);
    }
    ASSERT_TRUE(game.Tap("Canvas/Panel/WorkButton"));
    Seconds(3);
    // At least one, not an exact number, because work was already tapped once in the loop above.
    EXPECT_GE(moves->workLoops(), 1);
    ExpectNothingMissing();
}

}  // namespace
