// The order in which a frame is composed, and cameras that render into textures.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/frontend/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::FrameRenderer;
using engine::Painter;

// Composes whole frames from cameras, passes and overlays, then checks either the order of the
// calls or the resulting pixels. Order tests swap the real passes for recorders that append to a
// shared list; pixel tests paint flat rectangles and read single pixels back. Rectangles measure y
// upwards from the bottom, while pixels and image rows are counted from the top. Passes, overlays
// and drawables are held by FrameRenderer for the whole process, so callbacks that capture a
// fixture or a local must not outlive the test.
class FrameRendererTest : public testing_support::EngineTest {
protected:
    Camera* MakeCamera(const std::string& name, float depth) {
        auto* go = engine::GameObject::Create(name);
        auto* cam = go->AddComponent<Camera>();
        cam->depth = depth;
        return cam;
    }

    // Passes that note what they drew, and for which camera. Installed after the cameras, since
    // the first camera installs the real world pass.
    void InstallRecordingPasses() {
        // The painter's width is noted with the camera's name, which shows whether it drew on the
        // screen or into its own texture.
        FrameRenderer::SetWorldPass([this](Painter& p, Camera& c) {
            calls.push_back("world:" + c.gameObject()->name() + "@" + std::to_string(p.width()));
        });
        FrameRenderer::SetUiPass([this](Painter&) { calls.push_back("ui"); });
    }

    std::vector<std::string> calls;
};

// Cameras and overlays are added out of order on purpose, so the expected list can only result
// from sorting.
TEST_F(FrameRendererTest, WorldByCameraDepthThenUiThenOverlaysByOrder) {
    MakeCamera("Late", 5);
    MakeCamera("Early", -1);
    MakeCamera("Middle", 0);
    // Its depth of 1 would place it between Middle and Late; being disabled keeps it out of the
    // list.
    Camera* off = MakeCamera("Off", 1);
    off->setEnabled(false);
    Camera* mirror = MakeCamera("Mirror", 10);
    // By depth alone this camera would draw last. Having a target moves it to the front, so its
    // picture is ready before the screen is composed.
    mirror->targetTexture = engine::RenderTexture::Create(32, 16);
    InstallRecordingPasses();
    FrameRenderer::AddOverlay(20, [this](Painter&) { calls.push_back("overlay:20"); });
    FrameRenderer::AddOverlay(-3, [this](Painter&) { calls.push_back("overlay:-3"); });
    // AddOverlay returns the number that RemoveOverlay needs. The order value would not do, since
    // two overlays may share one, as the pair at 20 does.
    const int dropped = FrameRenderer::AddOverlay(0, [this](Painter&) { calls.push_back("overlay:dropped"); });
    // Equal orders keep the sequence in which they were added, so this one follows the first
    // overlay at 20.
    FrameRenderer::AddOverlay(20, [this](Painter&) { calls.push_back("overlay:20b"); });
    FrameRenderer::RemoveOverlay(dropped);

    Painter screen(engine::Screen::width(), engine::Screen::height());
    FrameRenderer::Render(screen);
    const std::string w = "@" + std::to_string(engine::Screen::width());
    // The camera with a target draws first, into a buffer of the target's size.
    const std::vector<std::string> expected = {"world:Mirror@32", "world:Early" + w, "world:Middle" + w,
                                               "world:Late" + w,  "ui",              "overlay:-3",
                                               "overlay:20",      "overlay:20b"};
    EXPECT_EQ(calls, expected);
}

TEST_F(FrameRendererTest, StartsFromBlackAndSkipsMissingPasses) {
    MakeCamera("Main", 0);
    // Clears the world pass that creating the camera has just installed.
    FrameRenderer::SetWorldPass(nullptr);
    Painter screen(8, 8);
    screen.Clear(Color::white());
    FrameRenderer::Render(screen);  // no passes at all
    // Pixels are packed as red, green, blue, alpha, so this is opaque black. The white put there
    // before must be gone.
    for (uint32_t px : screen.pixels()) EXPECT_EQ(px, 0x000000FFu);

    // Fills the left half of the 8 by 8 frame: column 1 turns red and column 6 keeps the black
    // start.
    FrameRenderer::SetUiPass([](Painter& p) { p.FillRect(engine::Rect(0, 0, 4, 8), Color::red()); });
    FrameRenderer::Render(screen);
    EXPECT_EQ(screen.PixelAt(1, 1), 0xFF0000FFu);
    EXPECT_EQ(screen.PixelAt(6, 1), 0x000000FFu);
}

TEST_F(FrameRendererTest, TargetTexturesAreRedrawnEveryFrame) {
    Camera* cam = MakeCamera("Portrait", 0);
    cam->targetTexture = engine::RenderTexture::Create(4, 2);
    // Keeps hold of the texture from before the first frame, so the test can tell redrawing in
    // place from replacement by a new one.
    const auto texture = cam->targetTexture->texture;
    Color paint = Color::green();
    // The colour is captured by reference, so changing it later alters what the next frame paints.
    // Only the left half of the 4 by 2 target is covered.
    FrameRenderer::SetWorldPass([&](Painter& p, Camera&) { p.FillRect(engine::Rect(0, 0, 2, 2), paint); });
    // The screen shows the texture, stretched twice, over its top-left.
    FrameRenderer::SetUiPass([&](Painter& p) {
        // The target goes to y 4 to 8, the upper half of the screen, which is pixel rows 0 to 3.
        p.DrawTexture(*texture, engine::Rect(0, 0, 4, 2), engine::Quad::FromRect(engine::Rect(0, 4, 8, 4)), Color::white());
    });
    Painter screen(8, 8);
    FrameRenderer::Render(screen);
    EXPECT_EQ(screen.PixelAt(1, 1), 0x00FF00FFu);  // what the camera drew
    // Column 7 maps to the target's column 3, which nothing painted, so the black of the screen
    // shows through.
    EXPECT_EQ(screen.PixelAt(7, 1), 0x000000FFu);  // undrawn stays see-through
    EXPECT_EQ(screen.PixelAt(1, 6), 0x000000FFu);  // the camera's picture is not on the screen itself

    paint = Color::blue();
    FrameRenderer::Render(screen);
    ASSERT_EQ(cam->targetTexture->texture, texture);  // sprites made over it keep seeing it
    EXPECT_EQ(screen.PixelAt(1, 1), 0x0000FFFFu);
}

TEST_F(FrameRendererTest, DrawablesRegisterOnceAndResetClearsEverything) {
    // The least a drawable needs in order to be registered. Both live on the stack while the
    // renderer stores their addresses, so they have to be off its list before the test returns;
    // the reset below takes care of the second.
    struct Dummy : engine::WorldDrawable {
        int sortingOrder() const override { return 0; }
        int drawLayer() const override { return 0; }
        bool IsVisible() const override { return true; }
        void DrawWorld(Painter&, const Camera&) override {}
    } a, b;
    FrameRenderer::Register(&a);
    FrameRenderer::Register(&b);
    // Registering the same address again adds nothing, so a single Unregister is enough to remove
    // it.
    FrameRenderer::Register(&a);
    EXPECT_EQ(FrameRenderer::WorldDrawables().size(), 2u);
    FrameRenderer::Unregister(&a);
    ASSERT_EQ(FrameRenderer::WorldDrawables().size(), 1u);
    EXPECT_EQ(FrameRenderer::WorldDrawables()[0], &b);

    InstallRecordingPasses();
    FrameRenderer::AddOverlay(0, [this](Painter&) { calls.push_back("overlay"); });
    // Drops the recorders, the overlay and the remaining drawable together. The camera created
    // next gets a fresh start, and rendering it must not reach the old callbacks.
    engine::Runtime::Reset();
    MakeCamera("Main", 0);
    Painter screen(4, 4);
    FrameRenderer::Render(screen);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(FrameRenderer::WorldDrawables().empty());
}

TEST_F(FrameRendererTest, ScreenshotIsTheComposedFrameAtScreenSize) {
    engine::Screen::SetSize(60, 100);
    // Covers y 0 to 10, which are the last ten rows of the image.
    FrameRenderer::SetUiPass([](Painter& p) { p.FillRect(engine::Rect(0, 0, 60, 10), Color::green()); });
    FrameRenderer::AddOverlay(0, [](Painter& p) { p.FillRect(engine::Rect(50, 90, 10, 10), Color::red()); });
    const std::string file = dataDir.File("shots/first/frame.png");  // folders are made as needed
    // No frame is rendered beforehand: Write composes one itself, including the UI pass and the
    // overlay set above.
    ASSERT_TRUE(engine::Screenshot::Write(file));
    const auto shot = engine::Texture::Load(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 60);
    EXPECT_EQ(shot->height, 100);
    EXPECT_EQ(shot->At(5, 95), 0x00FF00FFu);  // the bottom rows
    // The overlay covers x 50 to 60 and y 90 to 100, so row 5 from the top lies inside it.
    EXPECT_EQ(shot->At(55, 5), 0xFF0000FFu);  // the top-right corner
    EXPECT_EQ(shot->At(30, 50), 0x000000FFu);

    // A folder that cannot be made fails with a line in the log.
    std::ofstream(dataDir.File("plain")) << "a file, not a folder";
    // An ordinary file already has the folder's name, so the folder cannot be created.
    EXPECT_FALSE(engine::Screenshot::Write(dataDir.File("plain/frame.png")));
    bool logged = false;
    // Looks for an error entry that names the path, as other entries may be in the log too.
    for (const auto& e : engine::Debug::Entries())
        logged = logged || (e.type == engine::LogType::Error && e.text.find("plain/frame.png") != std::string::npos);
    EXPECT_TRUE(logged);
}

}  // namespace
