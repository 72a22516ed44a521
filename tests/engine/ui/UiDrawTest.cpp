#include <gtest/gtest.h>

#include "engine/frontend/Screenshot.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Colour bytes of a pixel, y counted from the bottom as the UI counts it.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class UiDrawTest : public ui_test::UiFixture {
protected:
    engine::Image* Box(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, Color color) {
        RectTransform* rt = Make(name, parent, at, size);
        auto* img = rt->gameObject()->AddComponent<engine::Image>();
        img->color = color;
        return img;
    }
    void Render() {
        Step();
        painter.Resize(engine::Screen::width(), engine::Screen::height());
        engine::FrameRenderer::Render(painter);
    }
    Rgb At(int x, int yFromBottom) const {
        const uint32_t p = painter.PixelAt(x, painter.height() - 1 - yFromBottom);
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
    }
    engine::Painter painter{1, 1};
};

const Rgb kBackground{0, 0, 64};

TEST_F(UiDrawTest, ImagesFillsMasksAndGroupsLandOnTheirPixels) {
    Box("Background", root(), {0, 0}, {400, 300}, Color::FromRgba8(0, 0, 64));
    Box("Red", root(), {10, 10}, {50, 40}, Color::FromRgba8(255, 0, 0));

    // Half a horizontal fill from the left.
    engine::Image* bar = Box("Bar", root(), {100, 10}, {100, 20}, Color::FromRgba8(0, 255, 0));
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillAmount = 0.5f;

    // A quarter of a radial fill from the top, clockwise: the top-right quarter only.
    engine::Image* dial = Box("Dial", root(), {250, 10}, {80, 80}, Color::FromRgba8(255, 255, 0));
    dial->sprite = engine::Sprites::White();
    dial->type = engine::Image::Type::Filled;
    dial->fillMethod = engine::Image::FillMethod::Radial360;
    dial->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
    dial->fillAmount = 0.25f;

    // A mask cuts its child at the mask's edge.
    engine::Image* view = Box("View", root(), {10, 150}, {60, 60}, Color::FromRgba8(40, 40, 40));
    view->gameObject()->AddComponent<engine::RectMask2D>();
    Box("Inside", view->transform(), {30, 30}, {100, 100}, Color::FromRgba8(255, 255, 255));

    // Half alpha from a canvas group over the background.
    engine::Image* ghost = Box("Ghost", root(), {200, 150}, {40, 40}, Color::FromRgba8(255, 255, 255));
    ghost->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;

    // The grey material.
    engine::Image* grey = Box("Grey", root(), {300, 150}, {40, 40}, Color::FromRgba8(255, 0, 0));
    grey->sprite = engine::Sprites::White();
    grey->material = engine::Material::Grayscale();

    Render();
    EXPECT_EQ(At(35, 30), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(9, 30), kBackground);
    EXPECT_EQ(At(125, 20), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(175, 20), kBackground);
    EXPECT_EQ(At(310, 70), (Rgb{255, 255, 0}));  // top-right quarter of the dial
    EXPECT_EQ(At(270, 70), kBackground);         // top-left
    EXPECT_EQ(At(310, 30), kBackground);         // bottom-right
    EXPECT_EQ(At(60, 200), (Rgb{255, 255, 255})); // the child inside the mask
    EXPECT_EQ(At(80, 200), kBackground);          // the child beyond the mask's right edge
    const Rgb half = At(220, 170);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 160, 2);
    const Rgb g = At(320, 170);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_GT(g.r, 40);
    EXPECT_LT(g.r, 120);

    // Switching the canvas off hides everything on it.
    canvas->setEnabled(false);
    Render();
    EXPECT_EQ(At(35, 30), (Rgb{0, 0, 0}));
}

TEST_F(UiDrawTest, TextDrawsInsideItsRectInItsColours) {
    Box("Background", root(), {0, 0}, {400, 300}, Color::FromRgba8(0, 0, 0));
    RectTransform* rt = Make("Label", root(), {100, 100}, {200, 60});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->text = "<color=#FF0000>HH</color><color=#00FF00>HH</color>";
    Render();
    int redMinX = 1 << 30, redMaxX = -1, greenMinX = 1 << 30, reds = 0, greens = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const Rgb c = At(x, y);
            const bool red = c.r > 200 && c.g < 60, green = c.g > 200 && c.r < 60;
            if (!red && !green) continue;
            // Every lit pixel lies inside the label's rect.
            EXPECT_TRUE(x >= 100 && x < 300 && y >= 100 && y < 160) << x << "," << y;
            if (red) {
                ++reds;
                redMinX = std::min(redMinX, x);
                redMaxX = std::max(redMaxX, x);
            } else {
                ++greens;
                greenMinX = std::min(greenMinX, x);
            }
        }
    }
    EXPECT_GT(reds, 100);
    EXPECT_GT(greens, 100);
    EXPECT_LT(redMaxX, greenMinX);  // the red letters come first
    // Centred: as much room left of the text as right of it (within a pixel or two).
    int lastLit = -1;
    for (int x = 0; x < 400; ++x)
        for (int y = 100; y < 160; ++y)
            if (At(x, y).g > 200) lastLit = std::max(lastLit, x);
    EXPECT_NEAR(redMinX - 100, 299 - lastLit, 3);
}

// Graphics wholly outside a mask are skipped before they draw; what pokes into it must still show,
// on the frame a text is first laid out and on the frames after, wherever the content moves.
TEST_F(UiDrawTest, MaskedGraphicsShowWhateverPartOfThemReachesIntoTheMask) {
    Box("Background", root(), {0, 0}, {400, 300}, Color::FromRgba8(0, 0, 0));
    engine::Image* view = Box("View", root(), {100, 100}, {200, 100}, Color::FromRgba8(0, 0, 0));
    view->gameObject()->AddComponent<engine::RectMask2D>();
    RectTransform* content = Make("Content", view->transform(), {0, 0}, {200, 100});
    struct Case {
        const char* what;
        bool text;
        engine::TextAnchor alignment;
        Vector2 at, size;  // in the mask's rect
        bool reaches;      // whether any of its ink lies inside the mask
    };
    const Case cases[] = {
        {"a box across the left edge", false, engine::TextAnchor::UpperLeft, {-40, 20}, {50, 30}, true},
        {"a box left of the mask", false, engine::TextAnchor::UpperLeft, {-60, 20}, {50, 30}, false},
        {"a box above the mask", false, engine::TextAnchor::UpperLeft, {20, 102}, {50, 30}, false},
        // The rect lies mostly below the mask; its first line, at the rect's top, reaches in.
        {"a text hanging from the top of its rect", true, engine::TextAnchor::UpperLeft, {50, -60}, {100, 70}, true},
        {"a text standing on the bottom of its rect", true, engine::TextAnchor::LowerLeft, {50, 90}, {100, 70}, true},
        {"a text right of the mask", true, engine::TextAnchor::MiddleCenter, {205, 20}, {100, 60}, false},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Make(c.what, content, c.at, c.size);
        if (c.text) {
            auto* label = rt->gameObject()->AddComponent<engine::Text>();
            label->fontSize = 30;
            label->alignment = c.alignment;
            label->color = Color::white();
            label->text = "HHHH";
        } else {
            rt->gameObject()->AddComponent<engine::Image>()->color = Color::white();
        }
        auto litInside = [&] {
            int lit = 0;
            for (int y = 100; y < 200; ++y)
                for (int x = 100; x < 300; ++x) lit += At(x, y).r > 128 ? 1 : 0;
            return lit;
        };
        for (int frame = 0; frame < 2; ++frame) {
            Render();
            EXPECT_EQ(litInside() > 0, c.reaches) << c.what << ", frame " << frame;
        }
        // Scrolled so that it lies well inside, then back where it was.
        content->setAnchoredPosition({100 - c.at.x - c.size.x / 2, 50 - c.at.y - c.size.y / 2});
        Render();
        EXPECT_GT(litInside(), 0) << c.what << ", scrolled in";
        content->setAnchoredPosition({0, 0});
        Render();
        EXPECT_EQ(litInside() > 0, c.reaches) << c.what << ", scrolled back";
        engine::Object::Destroy(rt->gameObject());
    }
}

TEST_F(UiDrawTest, HeadlessScreenshotHoldsTheFrame) {
    Box("Background", root(), {0, 0}, {400, 300}, Color::FromRgba8(10, 20, 30));
    Box("Corner", root(), {0, 250}, {50, 50}, Color::FromRgba8(250, 100, 0));
    Step();
    const std::string file = dataDir.File("shot.png");
    ASSERT_TRUE(engine::Screenshot::Write(file));
    const auto tex = engine::Texture::Load(file);
    ASSERT_TRUE(tex);
    ASSERT_EQ(tex->width, 400);
    ASSERT_EQ(tex->height, 300);
    EXPECT_EQ(tex->At(10, 10), 0xFA6400FFu);    // top-left corner of the image
    EXPECT_EQ(tex->At(200, 150), 0x0A141EFFu);  // the background
}

}  // namespace
