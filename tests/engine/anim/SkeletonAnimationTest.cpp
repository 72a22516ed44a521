// The world skeleton component: set up from its fields, advanced by the game's frame time, waited
// for from routines, and followed by bone followers.
#include <gtest/gtest.h>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldPass.h"
#include "engine/render/FrameRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    // Returns a component that is already awake, with its skeleton built and the starting
    // animation set.
    SkeletonAnimation* MakeSurvivor(const char* starting = "", bool loop = false) {
        // Stays open while the fields below are filled and closes on return. Without it the
        // component could wake at AddComponent, before it has a skeleton name to build from.
        Runtime::BuildScope scope;
        GameObject* go = GameObject::Create("Survivor");
        auto* sa = go->AddComponent<SkeletonAnimation>();
        sa->skeletonDataAsset = "survivor";
        sa->startingAnimation = starting;
        sa->loop = loop;
        return sa;
    }
    // An eighth of a second is exact in binary, so four steps add up to exactly 0.5 s.
    static constexpr double kDt = 0.125;
};

// A host for test routines.
class Host : public Component {};

TEST_F(SkeletonAnimationTest, BuildsFromItsFieldsWhenItWakesAndPlaysTheStartingAnimation) {
    SkeletonAnimation* sa = MakeSurvivor("idle/idle", true);
    ASSERT_TRUE(sa->valid());
    TrackEntry* e = sa->AnimationState()->GetCurrent(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Animation()->Name(), "idle/idle");
    EXPECT_TRUE(e->Loop);
    // The skeleton file's mix is carried over to the animation state, so crossfades work without
    // setting one by hand.
    EXPECT_FLOAT_EQ(sa->AnimationState()->Data().DefaultMix, sa->Skeleton()->Data().DefaultMix());
    const auto& drawables = FrameRenderer::WorldDrawables();
    EXPECT_NE(std::find(drawables.begin(), drawables.end(), sa), drawables.end());
    // Takes effect at once: the component is gone from the draw list without a frame in between.
    sa->gameObject()->SetActive(false);
    EXPECT_EQ(std::find(FrameRenderer::WorldDrawables().begin(), FrameRenderer::WorldDrawables().end(), sa),
              FrameRenderer::WorldDrawables().end());
}

TEST_F(SkeletonAnimationTest, AdvancesByScaledFrameTimeTimesItsOwnScale) {
    SkeletonAnimation* sa = MakeSurvivor("walking/walk", true);
    TrackEntry* e = sa->AnimationState()->GetCurrent(0);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(e->TrackTime, 0.5f);
    Time::setTimeScale(0.5f);
    sa->timeScale = 2;
    sa->AnimationState()->TimeScale = 0.5f;
    // The three scales multiply to 0.5 * 2 * 0.5 = 0.5, so four frames add 0.25 s to the 0.5 s
    // already played.
    Step(4, kDt);
    EXPECT_FLOAT_EQ(e->TrackTime, 0.75f);
}

TEST_F(SkeletonAnimationTest, RoutineWaitingForAnEntryResumesOnTheFrameItCompletes) {
    SkeletonAnimation* sa = MakeSurvivor("idle/idle", true);
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    // 0.625 s: completes on the fifth 0.125 s frame.
    TrackEntry* attack = sa->AnimationState()->SetAnimation(0, "fight/hands/attack", false);
    // The expected frame depends on this length: four frames reach 0.5 s and the fifth, at 0.625
    // s, is the first past 0.6 s.
    ASSERT_FLOAT_EQ(attack->Animation()->Duration(), 0.6f);
    int completedOn = -1, resumedOn = -1;
    attack->Complete.Add([&](TrackEntry*) { completedOn = Time::frameCount(); });
    // The entry and the result pointer are passed as parameters, not captured. The lambda object
    // dies at the end of this statement while the routine lives on; parameters are copied into the
    // routine's own frame, captures would dangle.
    host->StartCoroutine([](TrackEntry* e, int* resumed) -> Routine {
        co_await WaitForSpineAnimationComplete(e);
        *resumed = Time::frameCount();
    }(attack, &resumedOn));
    const int start = Time::frameCount();
    Step(8, kDt);
    EXPECT_EQ(completedOn, start + 5);
    // The routine goes on in the same frame as the callback, not one later.
    EXPECT_EQ(resumedOn, completedOn);
}

// The wait has to end when the entry leaves the track as well as when it completes, otherwise a
// routine whose animation is interrupted would hang.
TEST_F(SkeletonAnimationTest, WaitEndsWhenTheEntryIsReplacedBeforeCompleting) {
    SkeletonAnimation* sa = MakeSurvivor("idle/idle", true);
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    TrackEntry* sleepEnd = sa->AnimationState()->SetAnimation(0, "sleep/sleep end", false);
    bool resumed = false;
    host->StartCoroutine([](TrackEntry* e, bool* done) -> Routine {
        co_await WaitForSpineAnimationComplete(e);
        *done = true;
    }(sleepEnd, &resumed));
    Step(2, kDt);
    EXPECT_FALSE(resumed);
    sa->AnimationState()->SetAnimation(0, "walking/walk", true);
    Step(4, kDt);  // the crossfade ends and the replaced entry leaves the track
    EXPECT_TRUE(resumed);
    // A completed or missing entry does not wait at all.
    bool immediate = false;
    host->StartCoroutine([](bool* done) -> Routine {
        co_await WaitForSpineAnimationComplete(nullptr);
        *done = true;
    }(&immediate));
    // Checked without a step in between: starting a routine runs it up to its first real wait, and
    // here there is none.
    EXPECT_TRUE(immediate);
}

TEST_F(SkeletonAnimationTest, BoneFollowerSitsOnItsBoneAsTheSkeletonMovesAndFlips) {
    SkeletonAnimation* sa = MakeSurvivor("fight/hands/hold", true);
    sa->transform()->setPosition({3, 1, 0});
    GameObject* point = GameObject::Create("GunPoint", sa->transform());
    auto* follower = point->AddComponent<BoneFollower>();
    // Set after the component was added and outside a build scope, so the follower has to pick
    // these up by the next frame.
    follower->skeletonAnimation = sa;
    follower->boneName = "gun_point";
    Step(1, kDt);
    Bone* bone = sa->Skeleton()->FindBone("gun_point");
    const float scale = sa->Skeleton()->Data().Scale();
    // Bone positions are in skeleton units. The skeleton's scale turns them into world units, and
    // the object's position of (3, 1) is then added.
    EXPECT_NEAR(point->transform()->position().x, 3 + bone->WorldX() * scale, 1e-4f);
    EXPECT_NEAR(point->transform()->position().y, 1 + bone->WorldY() * scale, 1e-4f);
    EXPECT_GT(bone->WorldX(), 0);  // the guard holds the fist ahead of the body
    sa->Skeleton()->ScaleX = -1;
    Step(1, kDt);
    // The bone lies ahead of the body, so mirroring must carry the point to the other side of x =
    // 3. The follower also flips its own y scale, which turns whatever hangs on it.
    EXPECT_LT(point->transform()->position().x, 3);
    EXPECT_LT(point->transform()->localScale().y, 0);
}

}  // namespace

namespace {

using namespace engine;

// Through a camera: the survivor drawn by the world pass at its transform, culled by layer.
TEST_F(SkeletonAnimationTest, WorldPassDrawsTheSkeletonThroughTheCamera) {
    Screen::SetSize(240, 240);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->setTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 1.2f;  // 2.4 world units over the 240 pixels
    cam->backgroundColor = Color::black();
    // With 1.2 units to each side the view spans x from -1.2 to 1.2 and y from -0.2 to 2.2, enough
    // for a figure standing at the origin.
    camObject->transform()->setPosition({0, 1, -10});
    SkeletonAnimation* sa = MakeSurvivor("idle/idle", true);
    Step(1, kDt);
    // Draws on a new picture each time and counts pixels that are not black. Picture and camera
    // use the same background colour, so only the figure adds to the count.
    auto draw = [&] {
        Painter painter(240, 240);
        painter.Clear(Color::black());
        WorldPass::Draw(painter, *cam);
        int n = 0;
        for (uint32_t px : painter.pixels()) n += px != Color::black().ToRgba8();
        return n;
    };
    const int idle = draw();
    EXPECT_GT(idle, 3000);
    sa->transform()->setPosition({5, 0, 0});  // out of view
    EXPECT_EQ(draw(), 0);
    // Back in view first, so that the empty picture below can only come from the layer mask.
    sa->transform()->setPosition({0, 0, 0});
    // All layers except 3, the one the survivor is moved to next.
    cam->cullingMask = ~(1 << 3);
    sa->gameObject()->setLayer(3);
    EXPECT_EQ(draw(), 0);
}

}  // namespace
