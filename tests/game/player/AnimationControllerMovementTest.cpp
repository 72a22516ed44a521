// The movement half of the characters' animation, as the shelter and location walking will use
// it: idles, footsteps, the sleep sequence with the shadow, room animations with their callback,
// facing, and handlers that must not outlive the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "game/player/HandRootMotion.h"
#include "tests/game/player/FighterFixture.h"

namespace {

using testing_support::FighterTest;

class AnimationControllerMovementTest : public FighterTest {
protected:
    static int SoundsPlaying() {
        const auto& pool = AudioManager::instance().soundObjects;
        return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& s) { return s && s->isPlaying(); }));
    }
    // A routine of the controller, with a flag for its end.
    bool Run(engine::Routine routine, bool* done) {
        survivor->StartCoroutine([](engine::Routine r, bool* flag) -> engine::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), done));
        return *done;
    }
};

TEST_F(AnimationControllerMovementTest, RandomIdlesPlayAllFourButAlwaysCountAsIdle) {
    engine::Random::InitState(3);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        survivor->PlayRandomIdleAnim();
        seen.insert(Playing(survivor));
        EXPECT_EQ(survivor->actualAnimationName(), "idle/idle");
        EXPECT_TRUE(Current(survivor)->Loop);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"idle/idle", "idle/idle -kneeling", "idle/idle - looking at down",
                                           "idle/idle - looking at up"}));
    survivor->PlayKneelingIdleAnim();
    EXPECT_EQ(survivor->actualAnimationName(), "idle/idle -kneeling");
}

TEST_F(AnimationControllerMovementTest, FootstepsSoundTwicePerLoopUntilTheWalkIsInterrupted) {
    AudioData steps;
    steps.clips = {"shelter_sounds"};  // long enough to still play when counted
    survivor->footStepsAudioData = &steps;
    survivor->PlayWalkAnim();
    EXPECT_EQ(survivor->actualAnimationName(), "walking/walk");
    EXPECT_EQ(SoundsPlaying(), 1) << "the walk's own start";
    StepSeconds(0.55);
    EXPECT_EQ(SoundsPlaying(), 2) << "the second step half a second later";
    StepSeconds(0.3);  // the first loop completes at 0.8 s
    EXPECT_EQ(SoundsPlaying(), 3);
    survivor->PlayIdleAnim();
    StepSeconds(2);
    EXPECT_EQ(SoundsPlaying(), 4) << "only the step already on its way";

    // With the override switch on the walk keeps the enemy's animation but still steps.
    AudioManager::instance().soundObjects.front()->Stop();
    enemy->OverrideIdleAnim("fight/hands/hold");
    enemy->PlayIdleWeaponAnim();
    enemy->PlayWalkAnim();
    EXPECT_EQ(Playing(enemy), "fight/hands/hold");
    EXPECT_EQ(enemy->actualAnimationName(), "walking/walk");
}

TEST_F(AnimationControllerMovementTest, PlainIdleWaitsForTheBlockTheOthersDoNot) {
    survivor->PlayIdleAnim();
    survivor->StartCoroutine(survivor->PLayDeathAnimCourentine());
    survivor->PlayIdleAnim();
    EXPECT_EQ(Playing(survivor), "death");
    survivor->PlayRandomIdleAnim();
    EXPECT_NE(Playing(survivor), "death");
    survivor->PlayWalkAnim();
    EXPECT_EQ(Playing(survivor), "walking/walk");
    survivor->PlayDeathAnim();
    EXPECT_EQ(Playing(survivor), "death");
    survivor->ResetBlockedAnimationState();
    survivor->PlayIdleAnim();
    EXPECT_EQ(Playing(survivor), "idle/idle");
}

TEST_F(AnimationControllerMovementTest, GoingToSleepLiesDownAndTheShadowGoes) {
    Step();  // the controller takes the shadow's size when it starts
    const engine::Vector3 shadow = survivor->InitialShadowScale();
    ASSERT_GT(shadow.x, 0);
    survivor->SetFaceDir(-1);
    survivor->PlaySleepAnim();
    EXPECT_EQ(survivor->skeletonAnimation->Skeleton()->ScaleX, 1) << "faces right to lie down";
    EXPECT_EQ(Playing(survivor), "sleep/go to sleep");
    StepSeconds(2.2);
    EXPECT_LT(survivor->playerShadow->transform()->localScale().x, shadow.x);
    EXPECT_GT(survivor->playerShadow->transform()->localScale().x, 0);
    StepSeconds(1);
    EXPECT_EQ(survivor->playerShadow->transform()->localScale(), engine::Vector3::zero());
    EXPECT_EQ(Playing(survivor), "sleep/sleep idle");
    EXPECT_TRUE(survivor->IsSleepIdle());

    // Waking: the end of sleep plays, the shadow returns from 5 s to 6 s, the routine ends with it.
    bool awake = false;
    Run(survivor->SetToDefaultPose(), &awake);
    EXPECT_EQ(Playing(survivor), "sleep/sleep end");
    const float length = Current(survivor)->Animation()->Duration();
    StepSeconds(4.9);
    EXPECT_EQ(survivor->playerShadow->transform()->localScale(), engine::Vector3::zero());
    EXPECT_EQ(awake, length < 4.9f);
    StepSeconds(1.3);
    EXPECT_EQ(survivor->playerShadow->transform()->localScale(), shadow);
    EXPECT_TRUE(awake);

    // Not asleep: it ends at once.
    survivor->PlayWalkAnim();
    bool walking = false;
    EXPECT_TRUE(Run(survivor->SetToDefaultPose(), &walking));
}

TEST_F(AnimationControllerMovementTest, PutStraightIntoSleepShowsThePoseWithoutACrossfade) {
    Step();
    const float mix = survivor->skeletonAnimation->AnimationState()->Data().DefaultMix;
    survivor->PlayWalkAnim();
    StepSeconds(0.2);
    survivor->PlayIdleSleepAnim();
    EXPECT_EQ(Current(survivor)->MixDuration, 0);
    EXPECT_EQ(survivor->playerShadow->transform()->localScale(), engine::Vector3::zero());
    EXPECT_EQ(survivor->skeletonAnimation->AnimationState()->Data().DefaultMix, mix);
    EXPECT_TRUE(survivor->IsSleepIdle());
}

TEST_F(AnimationControllerMovementTest, RoomAnimationsCallBackAfterEachLoopWithTheLatestCallback) {
    PlayerAnimationData work;
    work.animName = "rooms/work - standing";
    int first = 0, second = 0;
    survivor->PlayAnim(work, true, [&] { ++first; });
    const float loop = Current(survivor)->Animation()->Duration();
    StepSeconds(loop * 2 + 0.05);
    EXPECT_EQ(first, 2);
    survivor->PlayAnim(work, false, [&] { ++second; });
    StepSeconds(loop + 0.05);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2);
}

TEST_F(AnimationControllerMovementTest, ClearStopsTheWaitingRoutinesAndTheHandMotion) {
    auto* motion = survivor->gameObject()->AddComponent<HandRootMotion>();
    survivor->handRootMotion = motion;
    motion->Play(0);
    Step();
    survivor->PlaySleepAnim();  // its shadow starts shrinking after 2 s
    survivor->Clear();
    EXPECT_FALSE(motion->start);
    const engine::Vector3 shadow = survivor->playerShadow->transform()->localScale();
    StepSeconds(3.5);
    EXPECT_EQ(survivor->playerShadow->transform()->localScale(), shadow);
}

TEST_F(AnimationControllerMovementTest, FacingByNumberOrSide) {
    engine::Skeleton* s = survivor->skeletonAnimation->Skeleton();
    survivor->SetFaceDir(FaceDir::Left);
    EXPECT_EQ(s->ScaleX, -1);
    survivor->SetFaceDir(FaceDir::Right);
    EXPECT_EQ(s->ScaleX, 1);
    survivor->SetFaceDir(static_cast<FaceDir>(7));
    EXPECT_EQ(s->ScaleX, 1);
    survivor->SetFaceDir(-1);
    EXPECT_EQ(s->ScaleX, -1);
}

TEST_F(AnimationControllerMovementTest, NoHandlerReachesAControllerThatIsGone) {
    // The skeletons outlive their controllers: a looping room animation keeps completing, and a
    // walk keeps starting and looping.
    PlayerAnimationData work;
    work.animName = "rooms/exercise";
    int calls = 0;
    survivor->PlayAnim(work, true, [&] { ++calls; });
    engine::Object::Destroy(survivor);

    AudioData steps;
    steps.clips = {"shelter_sounds"};
    enemy->footStepsAudioData = &steps;
    enemy->PlayWalkAnim();
    engine::AnimationState* walking = enemy->skeletonAnimation->AnimationState();
    engine::Object::Destroy(enemy);
    Step();
    EXPECT_FALSE(walking->Start.HasListeners());
    EXPECT_FALSE(walking->Interrupt.HasListeners());
    EXPECT_FALSE(walking->Complete.HasListeners());
    StepSeconds(0.6);  // the second step of the start was already on its way
    const int sounds = SoundsPlaying();
    StepSeconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_LE(SoundsPlaying(), sounds) << "no footstep of a walker that is gone";
}

}  // namespace
