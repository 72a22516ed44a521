// The world pass: sprites, lines and trails drawn through a camera, in sorting order and by the
// camera's culling mask; a camera with a target texture renders into it.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldPass.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Painter;
using engine::SpriteRenderer;
using engine::Vector3;
using testing_support::EngineTest;

// Colours are packed as red, green, blue and alpha from the highest byte to the lowest, so each of
// these three is opaque.
constexpr uint32_t kRed = 0xFF0000FFu;
constexpr uint32_t kBlue = 0x0000FFFFu;
constexpr uint32_t kBackground = 0x000000FFu;

// A 100 × 100 screen showing 10 × 10 world units: ten pixels per unit, origin in the middle.
class WorldPassTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(100, 100);
        GameObject* go = GameObject::Create("Main Camera");
        go->setTag("MainCamera");
        go->transform()->setPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        // Half the height of the view: 10 units over 100 pixels. The projection stays at its
        // default, which has to be orthographic for the pixel positions below to hold.
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::black();
        // Without smoothing, edge pixels keep their full colour and can be compared exactly.
        painter.SetAntiAlias(false);
    }
    // A sprite of ten texels per world unit (one texel per screen pixel), pivot in the centre.
    SpriteRenderer* Sprite(const char* name, int width, int height, Vector3 at, uint32_t left, uint32_t right) {
        auto texture = engine::Texture::Create(width, height);
        // Fills the left half of each row with one colour and the right half with the other.
        // Passing the same colour twice gives a plain sprite.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture->pixels[static_cast<size_t>(y * width + x)] = x < width / 2 ? left : right;
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = engine::Sprites::FromTexture(texture, {0.5f, 0.5f}, 10.0f);
        return r;
    }
    // Runs the world pass alone, without the UI pass. Tests draw repeatedly on the same painter,
    // so they count on each draw clearing the earlier picture to the background.
    void Draw() { engine::WorldPass::Draw(painter, *camera); }
    // The painter counts rows from the top, while the tests think from the bottom: height 0 is row
    // 99.
    uint32_t At(int x, int yFromBottom) const { return painter.PixelAt(x, 99 - yFromBottom); }

    Camera* camera = nullptr;
    // Has to match the screen size set in SetUp.
    Painter painter{100, 100};
};

TEST_F(WorldPassTest, ASpriteIsDrawnAtItsPlaceScaleAndTint) {
    // White texels let the tint come through unchanged, so the result is exactly red.
    SpriteRenderer* r = Sprite("box", 20, 20, {2, 0, 0}, 0xFFFFFFFFu, 0xFFFFFFFFu);
    r->color = Color::red();
    Draw();
    EXPECT_EQ(At(70, 50), kRed);        // world (2, 0)
    EXPECT_EQ(At(79, 59), kRed);        // the quad reaches one unit out
    // The sprite is 2 units wide around x = 2, which covers pixels 60 to 80.
    EXPECT_EQ(At(81, 50), kBackground);
    EXPECT_EQ(At(50, 50), kBackground);
    // Doubling x alone stretches the sprite to pixels 50 to 90. Its height still ends at 60, so 61
    // below stays background.
    r->transform()->setLocalScale({2, 1, 1});
    Draw();
    EXPECT_EQ(At(89, 50), kRed);
    EXPECT_EQ(At(89, 61), kBackground);
}

TEST_F(WorldPassTest, FlipsMirrorTheSprite) {
    SpriteRenderer* r = Sprite("pair", 20, 10, {0, 0, 0}, kRed, kBlue);
    Draw();
    EXPECT_EQ(At(45, 50), kRed);
    EXPECT_EQ(At(55, 50), kBlue);
    r->flipX = true;
    Draw();
    EXPECT_EQ(At(45, 50), kBlue);
    EXPECT_EQ(At(55, 50), kRed);
}

TEST_F(WorldPassTest, SortingOrderThenDepthDecidesWhatIsOnTop) {
    SpriteRenderer* red = Sprite("red", 10, 10, {0, 0, 0}, kRed, kRed);
    SpriteRenderer* blue = Sprite("blue", 10, 10, {0, 0, 0}, kBlue, kBlue);
    // Both sprites are in the same place, so the higher order alone puts red on top.
    red->setSortingOrder(1);
    Draw();
    EXPECT_EQ(At(50, 50), kRed);
    red->setSortingOrder(0);
    blue->transform()->setPosition({0, 0, 1});  // farther: drawn first
    Draw();
    EXPECT_EQ(At(50, 50), kRed);
    // Blue is still farther away, so the layer has to count for more than the depth.
    blue->setSortingLayer(1);
    Draw();
    EXPECT_EQ(At(50, 50), kBlue);
}

TEST_F(WorldPassTest, CullingMaskAndEnabledHideRenderers) {
    SpriteRenderer* r = Sprite("box", 10, 10, {0, 0, 0}, kRed, kRed);
    r->gameObject()->setLayer(9);
    // Every bit is set except that of layer 9, the sprite's own layer.
    camera->cullingMask = ~(1 << 9);
    Draw();
    EXPECT_EQ(At(50, 50), kBackground);
    // All layers are visible again, so the next empty picture is due to the disabled renderer
    // alone.
    camera->cullingMask = ~0;
    r->setEnabled(false);
    Draw();
    EXPECT_EQ(At(50, 50), kBackground);
    r->setEnabled(true);
    Draw();
    EXPECT_EQ(At(50, 50), kRed);
}

TEST_F(WorldPassTest, ACameraWithATargetTextureRendersIntoIt) {
    camera->targetTexture = engine::RenderTexture::Create(20, 20);
    // The texture is 20 pixels high for a view of 2 units.
    camera->orthographicSize = 1;  // 10 pixels per unit again
    camera->backgroundColor = Color::clear();
    // One unit wide around (0.5, 0.5), it covers 0 to 1 on both axes, which is texels 10 to 20.
    Sprite("spot", 10, 10, {0.5f, 0.5f, 0}, kBlue, kBlue);
    // The screen shows the texture texel for texel in its bottom-left corner.
    const engine::Texture& t = *camera->targetTexture->texture;
    ASSERT_EQ(t.width, 20);
    // The pass keeps a reference to the texture, so the camera must go on holding its target until
    // the frame is rendered.
    engine::FrameRenderer::SetUiPass([&t](Painter& p) {
        p.DrawTexture(t, engine::Rect(0, 0, 20, 20), engine::Quad::FromRect(engine::Rect(0, 0, 20, 20)), Color::white());
    });
    // Goes through the whole frame, because the camera has to fill the texture before the UI pass
    // shows it.
    engine::FrameRenderer::Render(painter);
    EXPECT_EQ(At(15, 15), kBlue);       // the texture's top right quarter
    EXPECT_EQ(At(5, 5), kBackground);   // see-through elsewhere: the screen's black shows
    EXPECT_EQ(At(50, 50), kBackground);  // the camera draws into its texture only
}

TEST_F(WorldPassTest, LinesAndTrailsDrawThroughTheCamera) {
    GameObject* go = GameObject::Create("line");
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->positions = {{-4, 2, 0}, {4, 2, 0}};
    // Half a unit is 5 pixels. At y = 2 the line covers heights 67.5 to 72.5, so 70 is inside and
    // 74 outside.
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = Color::red();
    Draw();
    EXPECT_EQ(At(50, 70), kRed);
    EXPECT_EQ(At(50, 74), kBackground);
    line->useWorldSpace = false;
    // The points now count from the object: -4 + 2 = -2, which is height 30.
    go->transform()->setPosition({0, -4, 0});
    Draw();
    EXPECT_EQ(At(50, 30), kRed);

    GameObject* mover = GameObject::Create("grenade");
    auto* trail = mover->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->startColor = trail->endColor = Color::blue();
    // Moves from x = -2 to 2 in five places, one step each. Together the steps last 0.625 s, more
    // than the trail's half second.
    for (int i = 0; i <= 4; ++i) {
        mover->transform()->setPosition({-2.0f + i, -3, 0});
        Step(1, 0.125);
    }
    EXPECT_EQ(trail->positionCount(), 4);  // the oldest point has gone
    Draw();
    // Pixel 45 is x = -0.5, between two places the object passed, so the trail must join its
    // points.
    EXPECT_EQ(At(45, 20), kBlue);
    EXPECT_EQ(At(25, 20), kBackground);
    trail->Clear();
    // Keeps new points from being added after the clearing.
    trail->emitting = false;
    Draw();
    EXPECT_EQ(At(45, 20), kBackground);
}

}  // namespace
