/*
 * Checks two things that span several engine systems: a world-space canvas is placed by the camera
 * alike for drawing and for pointer hits, and UI tweens reach their targets and end when their
 * object is destroyed. Both tests set up the scene, step frames so that transforms and tweens are
 * up to date, and then compare exact values.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::RectTransform;

class WorldCanvasTest : public ui_test::UiFixture {};

TEST_F(WorldCanvasTest, AWorldSpaceCanvasIsDrawnAndHitThroughTheCamera) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform()->setPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    // The orthographic size is half the height: 2 * 1.5 = 3 units over 300 pixels.
    cam->orthographicSize = 1.5f;  // 100 pixels a world unit on the 400 x 300 screen

    // A 1 x 1 world-unit board at (1, 0), made of 100 x 100 canvas units scaled by 0.01.
    engine::Canvas* board = MakeCanvas("Board", 0);
    board->renderMode = engine::RenderMode::WorldSpace;
    RectTransform* rt = board->rectTransform();
    rt->setSizeDelta({100, 100});
    rt->setLocalScale({0.01f, 0.01f, 0.01f});
    rt->setPosition({1, 0, 0});
    RectTransform* face = Make("Face", rt, {}, {});
    face->Stretch();
    face->gameObject()->AddComponent<engine::Image>()->color = Color::FromRgba8(0, 200, 0);
    Step();

    // The board covers screen pixels 250..350 across and 100..200 up.
    auto hits = engine::EventSystem::RaycastAllAt({300, 150});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Face");
    // Ten pixels left of the board's edge. The fixture's own canvas covers this point too, but
    // holds no widget to hit.
    EXPECT_TRUE(engine::EventSystem::RaycastAllAt({240, 150}).empty());

    engine::Painter painter(400, 300);
    engine::FrameRenderer::Render(painter);
    // Green 200 is 0xC8, with full alpha in the last byte. The board is centred vertically, so
    // counting rows from the top or from the bottom gives the same result here.
    EXPECT_EQ(painter.PixelAt(300, 150), 0x00C800FFu);
    EXPECT_NE(painter.PixelAt(240, 150), 0x00C800FFu);
}

TEST_F(WorldCanvasTest, UiTweensFadeAndDieWithTheirComponent) {
    RectTransform* rt = Make("Panel", root(), {}, {10, 10});
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::UiTweens::Fade(img, 0.0f, 0.5f).SetEase(engine::Ease::Linear);
    // Three tweens run at once on one object; they change different values and must not stop each
    // other.
    engine::UiTweens::Fade(group, 0.25f, 0.5f);
    engine::UiTweens::AnchorPos(rt, {40, 0}, 0.5f);
    Step(40);
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{40, 0}));
    engine::UiTweens::Color(img, Color::red(), 1.0f);
    Step(5);
    // Shows that the tween is still under way, so that its end below is owed to the Destroy and
    // not to its having finished.
    EXPECT_TRUE(engine::Tweens::IsTweening(img));
    engine::Object::Destroy(rt->gameObject());
    Step(2);
    EXPECT_FALSE(engine::Tweens::IsTweening(img));
}

}  // namespace
