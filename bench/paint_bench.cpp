// The painter on the screens of a phone: microseconds per frame for an inventory screen at the
// reference size (1080x1920) and at half of it (540x960), and for screens of 2,000 sprites or
// 2,000 texts, drawn by SDL's software renderer (headless frames, screenshots, windows without a
// GPU). Each figure carries, as the counter `painter_us`, what the hand-written painter this one
// replaced took for the same frame on this machine (measured before it went; see README.md). A
// full inventory screen is about 200 draws; 60 frames a second leave 16,666 us per frame for
// everything, on one core.
//
// Two more: what a window pays per frame to find that a still screen needs no drawing (record
// and compare), and the inventory through an accelerated renderer when the machine offers one
// (its `geometry_calls` counter is the batches a GPU is sent).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Color;
using engine::Painter;
using engine::Quad;
using engine::Rect;
using engine::SpritePtr;
using engine::Sprites;

// The hand-written painter's figures on this machine (microseconds; the best of three medians
// of three, taken in turns with this painter's), by benchmark name.
const std::map<std::string, double> kPainterMicroseconds = {
    {"BM_ScaledSprites/200/2", 3227},    {"BM_ScaledSprites/2000/2", 2795},   {"BM_ScaledSprites/2000/1", 10230},
    {"BM_UnscaledSprites/200/2", 1293},  {"BM_UnscaledSprites/2000/2", 16632}, {"BM_UnscaledSprites/2000/1", 16431},
    {"BM_RotatedSprites/200/2", 4332},   {"BM_RotatedSprites/2000/2", 4224},  {"BM_RotatedSprites/2000/1", 15343},
    {"BM_Texts/200/2", 1023},            {"BM_Texts/2000/2", 5655},           {"BM_Texts/2000/1", 11507},
    {"BM_InventoryScreen/1", 20610},     {"BM_InventoryScreen/2", 4940},      {"BM_FillRects/200/2", 688},
    {"BM_FillRects/2000/2", 840},        {"BM_FillRects/2000/1", 4127},
};

// The benchmark's own name with its arguments, as the output prints it.
void Beside(benchmark::State& state, const std::string& name, int arguments) {
    std::string key = name;
    for (int i = 0; i < arguments; ++i) key += "/" + std::to_string(state.range(i));
    const auto it = kPainterMicroseconds.find(key);
    if (it != kPainterMicroseconds.end()) state.counters["painter_us"] = it->second;
}

// The screen sizes: argument 1 is the reference layout, 2 half of it.
int Width(int divisor) { return 1080 / divisor; }
int Height(int divisor) { return 1920 / divisor; }

// Cells of a grid over the screen, one per draw.
Rect Cell(int i, int count, int w, int h, float scale = 1.0f) {
    const int cols = count <= 200 ? 10 : 40;
    const int rows = (count + cols - 1) / cols;
    const float cw = static_cast<float>(w) / cols, ch = static_cast<float>(h) / rows;
    const float x = static_cast<float>(i % cols) * cw, y = static_cast<float>(i / cols) * ch;
    return Rect(x + cw * (1 - scale) / 2, y + ch * (1 - scale) / 2, cw * scale, ch * scale);
}

void Draw(Painter& p, const SpritePtr& s, const Rect& where, Color tint = Color::white()) {
    p.DrawTexture(*s->texture, s->rect, Quad::FromRect(where), tint);
}

// Scaled sprites with transparent edges, each filling most of its cell.
void BM_ScaledSprites(benchmark::State& state) {
    Beside(state, "BM_ScaledSprites", 2);
    const int count = static_cast<int>(state.range(0)), w = Width(static_cast<int>(state.range(1))),
              h = Height(static_cast<int>(state.range(1)));
    const SpritePtr coin = Sprites::Get("ui/coin");
    Painter p(w, h);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) Draw(p, coin, Cell(i, count, w, h, 0.9f));
        p.Finish();
    }
}
BENCHMARK(BM_ScaledSprites)->Args({200, 2})->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

// Icons drawn texel for texel.
void BM_UnscaledSprites(benchmark::State& state) {
    Beside(state, "BM_UnscaledSprites", 2);
    const int count = static_cast<int>(state.range(0)), w = Width(static_cast<int>(state.range(1))),
              h = Height(static_cast<int>(state.range(1)));
    const SpritePtr star = Sprites::Get("ui/star");
    Painter p(w, h);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) {
            const Rect c = Cell(i, count, w, h);
            Draw(p, star, Rect(std::floor(c.x), std::floor(c.y), star->rect.width, star->rect.height));
        }
        p.Finish();
    }
}
BENCHMARK(BM_UnscaledSprites)->Args({200, 2})->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

// Sprites turned by an angle, as world sprites and spinning icons are.
void BM_RotatedSprites(benchmark::State& state) {
    Beside(state, "BM_RotatedSprites", 2);
    const int count = static_cast<int>(state.range(0)), w = Width(static_cast<int>(state.range(1))),
              h = Height(static_cast<int>(state.range(1)));
    const SpritePtr gem = Sprites::Get("ui/gem");
    Painter p(w, h);
    const float c = std::cos(0.4f), s = std::sin(0.4f);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) {
            const Rect r = Cell(i, count, w, h, 0.7f);
            const engine::Vector2 m = r.center();
            const float hw = r.width / 2, hh = r.height / 2;
            auto at = [&](float x, float y) { return engine::Vector2(m.x + x * c - y * s, m.y + x * s + y * c); };
            p.DrawTexture(*gem->texture, gem->rect, Quad{{at(-hw, -hh), at(-hw, hh), at(hw, hh), at(hw, -hh)}},
                          Color::white());
        }
        p.Finish();
    }
}
BENCHMARK(BM_RotatedSprites)->Args({200, 2})->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

// Labels of a dozen characters.
void BM_Texts(benchmark::State& state) {
    Beside(state, "BM_Texts", 2);
    const int count = static_cast<int>(state.range(0)), w = Width(static_cast<int>(state.range(1))),
              h = Height(static_cast<int>(state.range(1)));
    Painter p(w, h);
    const std::string labels[] = {"Canned food x3", "Water 12/20", "Level 7", "Upgrade 1,250"};
    p.DrawText("warm the glyph cache", {0, 0}, 18, Color::white());
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) {
            const Rect c = Cell(i, count, w, h);
            p.DrawText(labels[i % 4], {c.x + 2, c.y + 4}, (count <= 200 ? 16 : 10) * 2 / static_cast<int>(state.range(1)), Color::white());
        }
        p.Finish();
    }
}
BENCHMARK(BM_Texts)->Args({200, 2})->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

// A whole inventory screen: a full-screen panel, a grid of slots (frame, icon, count) with
// translucent backgrounds, a header, buttons and their labels: about 200 draws. Laid out at
// 540x960 and scaled with the screen, as the canvas scaler does.
void DrawInventory(Painter& p, int w, int h) {
    const float k = static_cast<float>(w) / 540.0f;
    auto R = [k](float x, float y, float rw, float rh) { return Rect(x * k, y * k, rw * k, rh * k); };
    auto px = [k](int size) { return static_cast<int>(std::lround(static_cast<float>(size) * k)); };
    static const SpritePtr panel = Sprites::Get("ui/panel"), frame = Sprites::Get("ui/frame"), coin = Sprites::Get("ui/coin");
    static const SpritePtr gem = Sprites::Get("ui/gem"), button = Sprites::Get("ui/button"), white = Sprites::White();
    p.Clear(Color::black());
    Draw(p, panel, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
    p.FillRect(R(0, 860, 540, 100), Color(0, 0, 0, 0.4f));
    p.DrawText("Storage", {20 * k, 895 * k}, px(32), Color::white(), true);
    p.PushClip(R(10, 120, 520, 720));
    for (int i = 0; i < 48; ++i) {  // 6 x 8 slots
        const float x = 14 + static_cast<float>(i % 6) * 86, y = 760 - static_cast<float>(i / 6) * 90;
        Draw(p, white, R(x, y, 80, 80), Color(0.1f, 0.1f, 0.1f, 0.5f));
        Draw(p, frame, R(x, y, 80, 80));
        Draw(p, i % 3 ? coin : gem, R(x + 12, y + 12, 56, 56));
        p.DrawText(std::to_string(i + 1), {(x + 56) * k, (y + 6) * k}, px(16), Color::white());
    }
    p.PopClip();
    for (int i = 0; i < 3; ++i) {
        Draw(p, button, R(20 + static_cast<float>(i) * 172, 30, 156, 64));
        p.DrawText("Sort", {(70 + static_cast<float>(i) * 172) * k, 54 * k}, px(22), Color::white(), true);
    }
}

void BM_InventoryScreen(benchmark::State& state) {
    Beside(state, "BM_InventoryScreen", 1);
    const int divisor = static_cast<int>(state.range(0)), w = Width(divisor), h = Height(divisor);
    Painter p(w, h);
    for (auto _ : state) {
        DrawInventory(p, w, h);
        p.Finish();
    }
}
BENCHMARK(BM_InventoryScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Plain boxes, translucent and opaque.
void BM_FillRects(benchmark::State& state) {
    Beside(state, "BM_FillRects", 2);
    const int count = static_cast<int>(state.range(0)), w = Width(static_cast<int>(state.range(1))),
              h = Height(static_cast<int>(state.range(1)));
    Painter p(w, h);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) p.FillRect(Cell(i, count, w, h, 0.95f), Color(0.3f, 0.5f, 0.7f, i % 2 ? 1.0f : 0.6f));
        p.Finish();
    }
}
BENCHMARK(BM_FillRects)->Args({200, 2})->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

// A still screen in a window: the frame is recorded and found equal to the one shown, and
// nothing is drawn.
void BM_InventoryStillFrame(benchmark::State& state) {
    const int w = Width(1), h = Height(1);
    Painter p(w, h);
    DrawInventory(p, w, h);
    const engine::DrawList shown = p.recorded();
    for (auto _ : state) {
        p.Resize(w, h);  // drops the last recording undrawn
        DrawInventory(p, w, h);
        benchmark::DoNotOptimize(p.recorded().SamePicture(shown));
    }
}
BENCHMARK(BM_InventoryStillFrame)->Unit(benchmark::kMicrosecond);

// The inventory through an accelerated renderer, when there is one: an invisible window of the
// offscreen video driver with SDL's first accelerated renderer (OpenGL through Mesa here, which
// draws on the CPU: the figure is a machine without a GPU's, the batch count what a GPU gets).
void BM_InventoryScreenAccelerated(benchmark::State& state) {
    const int w = Width(static_cast<int>(state.range(0))), h = Height(static_cast<int>(state.range(0)));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                             ? SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN)
                             : nullptr;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("no accelerated renderer");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name ? info.name : "");
    {
        Painter p(renderer);
        const SDL_Rect viewport{0, 0, w, h};
        for (auto _ : state) {
            p.BeginFrame(viewport);
            DrawInventory(p, w, h);
            p.EndFrame(true);
            SDL_RenderFlush(renderer);
            SDL_RenderPresent(renderer);
        }
        state.counters["geometry_calls"] = p.lastGeometryCalls();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_InventoryScreenAccelerated)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
