// Drawing a posed skeleton: the shipped survivor looks different idling, walking and attacking,
// and a flipped skeleton is drawn mirrored.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDrawing.h"
#include "engine/render/Painter.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

constexpr int kWidth = 240, kHeight = 240;
constexpr float kOriginX = 120, kOriginY = 20;
const Color kBackground{0, 0, 0, 1};

class SkeletonDrawingTest : public testing_support::EngineTest {
protected:
    // The survivor posed `seconds` into the animation, drawn one pixel per skeleton unit.
    Painter Draw(const char* animation, float seconds, float scaleX = 1) {
        Skeleton skeleton(SkeletonData::Load("survivor"));
        skeleton.ScaleX = scaleX;
        AnimationState state(std::make_shared<AnimationStateData>(skeleton.DataPtr()));
        state.SetAnimation(0, animation, false);
        state.Update(seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        Painter painter(kWidth, kHeight);
        painter.Clear(kBackground);
        DrawSkeleton(painter, skeleton, [](Vector2 p) { return Vector2{p.x + kOriginX, p.y + kOriginY}; });
        return painter;
    }
    static int Drawn(const Painter& p) {
        int n = 0;
        for (uint32_t px : p.pixels()) n += px != kBackground.ToRgba8();
        return n;
    }
    static int Differing(const Painter& a, const Painter& b) {
        int n = 0;
        for (size_t i = 0; i < a.pixels().size(); ++i) n += a.pixels()[i] != b.pixels()[i];
        return n;
    }
    // Mean x of the drawn pixels, relative to the skeleton's origin.
    static double CentroidX(const Painter& p) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (p.PixelAt(x, y) != kBackground.ToRgba8()) {
                    sum += x + 0.5 - kOriginX;
                    ++n;
                }
        return n ? sum / n : 0;
    }
};

TEST_F(SkeletonDrawingTest, IdleWalkAndAttackFramesDrawDifferentPictures) {
    const Painter idle = Draw("idle/idle", 0);
    const Painter walk = Draw("walking/walk", 0);
    const Painter attack = Draw("fight/hands/attack", 0.25f);  // the punch lands
    const int figure = Drawn(idle);
    ASSERT_GT(figure, 3000) << "the survivor's parts should cover a good part of the picture";
    EXPECT_GT(Differing(idle, walk), figure / 10);
    EXPECT_GT(Differing(idle, attack), figure / 10);
    EXPECT_GT(Differing(walk, attack), figure / 10);
    // The same frame draws the same picture.
    EXPECT_EQ(Differing(idle, Draw("idle/idle", 0)), 0);
}

TEST_F(SkeletonDrawingTest, TheFigureStandsOnItsOriginAndFlipsAroundIt) {
    const Painter right = Draw("fight/hands/attack", 0.25f);
    const Painter left = Draw("fight/hands/attack", 0.25f, -1);
    // The punch reaches forward: most of the figure lies ahead of the origin.
    const double forward = CentroidX(right);
    EXPECT_GT(forward, 3.0);
    EXPECT_NEAR(CentroidX(left), -forward, 1.0);
    EXPECT_NEAR(Drawn(left), Drawn(right), Drawn(right) / 50);
    // Nothing is drawn below the ground line.
    for (int x = 0; x < kWidth; ++x) EXPECT_EQ(right.PixelAt(x, kHeight - 1), kBackground.ToRgba8());
}

TEST_F(SkeletonDrawingTest, HiddenSlotsAndTintChangeWhatIsDrawn) {
    Skeleton skeleton(SkeletonData::Load("survivor"));
    skeleton.UpdateWorldTransform();
    auto draw = [&] {
        Painter painter(kWidth, kHeight);
        painter.Clear(kBackground);
        DrawSkeleton(painter, skeleton, [](Vector2 p) { return Vector2{p.x + kOriginX, p.y + kOriginY}; });
        return painter;
    };
    const Painter normal = draw();
    skeleton.FindSlot("head")->A = 0;
    const Painter headless = draw();
    EXPECT_LT(Drawn(headless), Drawn(normal));
    skeleton.A = 0;
    EXPECT_EQ(Drawn(draw()), 0);
}

}  // namespace
