// Cameras: which one is main, and the conversions between world, viewport and screen.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::EngineTest;

// Checks each axis separately, so a failure shows which one is off, and `what` names the case.
void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A width of 400 and a height of 800 give the aspect of 0.5 that the expected numbers rest
        // on.
        engine::Screen::SetSize(400, 800);
    }
    // The default tag keeps a camera from being picked as the main one; a test passes "MainCamera"
    // to make it a candidate.
    Camera* MakeCamera(const char* name, Vector3 at, Vector3 euler, bool orthographic, const char* tag = "Untagged") {
        GameObject* go = GameObject::Create(name);
        go->setTag(tag);
        go->transform()->setPosition(at);
        go->transform()->setEulerAngles(euler);
        auto* c = go->AddComponent<Camera>();
        c->orthographic = orthographic;
        return c;
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth) {
    // The cameras are created with depths 5, -1 and 2, so creation order cannot pass for depth
    // order.
    Camera* ui = MakeCamera("ui", {}, {}, true);
    ui->depth = 5;
    Camera* game = MakeCamera("game", {}, {}, true, "MainCamera");
    game->depth = -1;
    Camera* effect = MakeCamera("effect", {}, {}, true);
    effect->depth = 2;
    EXPECT_EQ(Camera::main(), game);
    const auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], game);
    EXPECT_EQ(all[1], effect);
    EXPECT_EQ(all[2], ui);
    game->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    game->setEnabled(true);
    // The component is enabled again here, so the inactive object alone has to rule the camera
    // out.
    game->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, OrthographicViewSpansTwiceItsSize) {
    Camera* c = MakeCamera("cam", {0, 0, -10}, {}, true);
    // The size is half the height of the view. The view is 10 units high and, at aspect 0.5, 5
    // wide, which makes 80 pixels per unit.
    c->orthographicSize = 5;
    EXPECT_FLOAT_EQ(c->aspect(), 0.5f);
    ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {200, 400, 10}, 1e-3f, "centre");
    // 200 + 2.5 * 80 = 400 and 400 + 5 * 80 = 800. The z is the distance in front of the camera:
    // from -10 to 0 is 10.
    ExpectNear(c->WorldToScreenPoint({2.5f, 5, 0}), {400, 800, 10}, 1e-3f, "top right");
    ExpectNear(c->WorldToViewportPoint({-2.5f, -5, 3}), {0, 0, 13}, 1e-5f, "bottom left");
    // The way back: (100 - 200) / 80 = -1.25, (600 - 400) / 80 = 2.5, and a distance of 10 from z
    // = -10 lands on 0.
    ExpectNear(c->ScreenToWorldPoint({100, 600, 10}), {-1.25f, 2.5f, 0}, 1e-5f, "screen to world");
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
    };
    const Case cases[] = {
        {"ortho", true, {3, -2, -10}, {0, 0, 0}},
        {"ortho turned", true, {1, 1, -10}, {0, 0, 30}},
        {"perspective", false, {0, 10, -10}, {45, 0, 0}},
        {"perspective turned", false, {-4, 3, -8}, {20, 35, 10}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 1}, {-3, 4, 2.5f}};
    for (const Case& k : cases) {
        engine::Runtime::Reset();
        // SetUp runs once per test, not once per case, so the size is set again after the reset.
        engine::Screen::SetSize(400, 800);
        Camera* c = MakeCamera(k.name, k.position, k.euler, k.orthographic);
        // Both view sizes are set for every case, so the table only has to name the projection.
        c->orthographicSize = 6;
        c->fieldOfView = 50;
        for (const Vector3& p : points) {
            const Vector3 screen = c->WorldToScreenPoint(p);
            ExpectNear(c->ScreenToWorldPoint(screen), p, 1e-3f, k.name);
            ExpectNear(c->ViewportToWorldPoint(c->WorldToViewportPoint(p)), p, 1e-3f, k.name);
            // The ray through the point's screen position passes through the point.
            const engine::Ray ray = c->ScreenPointToRay({screen.x, screen.y});
            // The dot product is the distance along the ray to the spot nearest the point,
            // provided the direction has unit length. If the ray missed the point, GetPoint would
            // return that nearest spot and the comparison would fail.
            const float along = Vector3::Dot(p - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 1e-3f, k.name);
            // The matrices agree with the conversions: clip space maps to the viewport.
            const Vector3 ndc = (c->projectionMatrix() * c->worldToCameraMatrix()).MultiplyPoint(p);
            const Vector3 viewport = c->WorldToViewportPoint(p);
            EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-3f) << k.name;
            EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-3f) << k.name;
        }
        // The screen centre looks straight ahead.
        const engine::Ray centre = c->ScreenPointToRay({200, 400});
        ExpectNear(centre.direction, c->forward(), 1e-4f, k.name);
    }
}

TEST_F(CameraTest, ARenderTextureSetsThePixelSize) {
    Camera* c = MakeCamera("effect", {0, 0, -10}, {}, true);
    c->targetTexture = engine::RenderTexture::Create(256, 128);
    // Stops the test here if there is no texture, since the next lines dereference it.
    ASSERT_TRUE(c->targetTexture->texture);
    EXPECT_EQ(c->targetTexture->texture->width, 256);
    EXPECT_EQ(c->pixelWidth(), 256);
    EXPECT_EQ(c->pixelHeight(), 128);
    // 256 / 128 = 2, taken from the texture and not from the 400 by 800 screen.
    EXPECT_FLOAT_EQ(c->aspect(), 2.0f);
    c->orthographicSize = 1;
    // A size of 1 makes the view 2 units high and 4 wide, at 64 pixels per unit. The corner (2, 1)
    // is therefore at 128 + 2 * 64 = 256 and 64 + 64 = 128.
    ExpectNear(c->WorldToScreenPoint({2, 1, 0}), {256, 128, 10}, 1e-3f, "corner");
}

}  // namespace
