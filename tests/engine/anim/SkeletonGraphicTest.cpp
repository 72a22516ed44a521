// The canvas skeleton: drawn by the UI pass at its rect transform, tinted by its graphic colour,
// posed by its own animation state.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

constexpr int kSize = 240;
const Color kBackground{0, 0, 0, 1};

class SkeletonGraphicTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(kSize, kSize);
        Runtime::BuildScope scope;
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        GameObject* preview = GameObject::CreateWith<RectTransform>("Preview", canvasObject->transform());
        graphic = preview->AddComponent<SkeletonGraphic>();
        graphic->skeletonDataAsset = "survivor";
        graphic->startingAnimation = "idle/idle";
        graphic->loop = true;
        // The pivot sits in the middle of the canvas; put the feet near its bottom.
        static_cast<RectTransform*>(preview->transform())->setAnchoredPosition({0, -100});
    }
    Painter Frame() {
        Step(1, 0.125);
        UiSystem::EnsureInstalled();
        UiSystem::UpdateCanvases();
        Painter painter(kSize, kSize);
        painter.Clear(kBackground);
        UiSystem::DrawUi(painter);
        return painter;
    }
    static int Drawn(const Painter& p) {
        int n = 0;
        for (uint32_t px : p.pixels()) n += px != kBackground.ToRgba8();
        return n;
    }
    SkeletonGraphic* graphic = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsThePosedSkeletonAtItsRectTransform) {
    ASSERT_TRUE(graphic->valid());
    const Painter idle = Frame();
    ASSERT_GT(Drawn(idle), 3000);
    // Feet stand 20 pixels above the bottom edge, so the lowest rows stay empty.
    for (int y = kSize - 10; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) ASSERT_EQ(idle.PixelAt(x, y), kBackground.ToRgba8()) << x << "," << y;

    graphic->AnimationState()->SetAnimation(0, "win pose - no weapon", true);
    const Painter win = Frame();
    int differing = 0;
    for (size_t i = 0; i < idle.pixels().size(); ++i) differing += idle.pixels()[i] != win.pixels()[i];
    EXPECT_GT(differing, Drawn(idle) / 10);
}

TEST_F(SkeletonGraphicTest, GraphicColourTintsTheSkeleton) {
    const int normal = Drawn(Frame());
    graphic->color = Color(1, 1, 1, 0);
    EXPECT_EQ(Drawn(Frame()), 0);
    graphic->color = Color::white();
    graphic->Skeleton()->FindSlot("torso")->A = 0;
    EXPECT_LT(Drawn(Frame()), normal);
}

}  // namespace
