// The accelerated path (atlas pages, one batch per texture page and clip) draws the picture the
// software renderer draws, so a window on a GPU looks like the screenshots. Runs on an invisible
// window of SDL's offscreen video driver when it offers an accelerated renderer; skipped otherwise.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Painter;
using engine::Quad;
using engine::Rect;
using engine::Vector2;

constexpr int kW = 160, kH = 120;

// Fills, scaled and grey sprites, clipped text, a smoothed line, a sheet of one texture's parts.
void Scene(Painter& p) {
    const engine::SpritePtr coin = engine::Sprites::Get("ui/coin"), frame = engine::Sprites::Get("ui/frame");
    p.Clear(Color::FromRgba8(30, 34, 40));
    p.FillRect(Rect(4, 4, 60, 40), Color(0.8f, 0.3f, 0.2f, 0.7f));
    p.DrawTexture(*frame->texture, frame->rect, Quad::FromRect(Rect(70, 10, 40, 40)), Color::white());
    p.DrawTexture(*coin->texture, coin->rect, Quad::FromRect(Rect(76, 16, 28, 28)), Color::white());
    p.DrawTexture(*coin->texture, coin->rect, Quad::FromRect(Rect(116, 10, 40, 40)), Color::white(), engine::PaintMode::Grayscale);
    p.PushClip(Rect(0, 60, 100, 30));
    p.DrawText("Holdout 42", {6, 66}, 18, Color::yellow(), true);
    p.PopClip();
    p.DrawLine({110, 60}, {150, 110}, 3, Color::white());
    p.DrawText("x3", {8, 100}, 14, Color::white());
}

SDL_Renderer* Accelerated(SDL_Window** window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    *window = SDL_CreateWindow("test", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    return *window ? SDL_CreateRenderer(*window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
}

TEST(AcceleratedPath, DrawsWhatTheSoftwareRendererDraws) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string previous = old ? old : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = Accelerated(&window);
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no accelerated renderer here";
    }
    std::vector<uint32_t> gpu;
    int calls = 0;
    {
        Painter p(renderer);
        p.BeginFrame(SDL_Rect{0, 0, kW, kH});
        Scene(p);
        ASSERT_TRUE(p.EndFrame(true));
        calls = p.lastGeometryCalls();
        gpu = p.pixels();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (previous.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", previous.c_str(), 1);

    Painter software(kW, kH);
    Scene(software);
    const std::vector<uint32_t>& cpu = software.pixels();
    ASSERT_EQ(gpu.size(), cpu.size());
    // Filtering and edge rounding differ a little between the two; the pictures agree.
    double total = 0;
    int far = 0;
    for (size_t i = 0; i < cpu.size(); ++i)
        for (int shift : {24, 16, 8}) {
            const int d = std::abs(static_cast<int>((gpu[i] >> shift) & 0xFF) - static_cast<int>((cpu[i] >> shift) & 0xFF));
            total += d;
            far += d > 96 ? 1 : 0;
        }
    EXPECT_LT(total / (static_cast<double>(cpu.size()) * 3), 1.5);
    EXPECT_LT(far, static_cast<int>(cpu.size()) / 100);
    // One batch per clip: everything shares the atlas page.
    EXPECT_LE(calls, 3);
}

}  // namespace
