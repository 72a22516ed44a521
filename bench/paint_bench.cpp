// The software painter at the phone screen's size (540x960): microseconds per frame for screens
// of sprites and texts. A full inventory screen is about 200 widgets; 60 frames a second leaves
// 16,666 us per frame for everything, on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Color;
using engine::Painter;
using engine::Quad;
using engine::Rect;
using engine::SpritePtr;
using engine::Sprites;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Cells of a grid over the screen, one per widget.
Rect Cell(int i, int count, float scale = 1.0f) {
    const int cols = count <= 200 ? 10 : 40;
    const int rows = (count + cols - 1) / cols;
    const float w = static_cast<float>(kWidth) / cols, h = static_cast<float>(kHeight) / rows;
    const float x = static_cast<float>(i % cols) * w, y = static_cast<float>(i / cols) * h;
    return Rect(x + w * (1 - scale) / 2, y + h * (1 - scale) / 2, w * scale, h * scale);
}

void Draw(Painter& p, const SpritePtr& s, const Rect& where, Color tint = Color::white()) {
    p.DrawTexture(*s->texture, s->rect, Quad::FromRect(where), tint);
}

// Scaled sprites with transparent edges, each filling most of its cell.
void BM_ScaledSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const SpritePtr coin = Sprites::Get("ui/coin");
    Painter p(kWidth, kHeight);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) Draw(p, coin, Cell(i, count, 0.9f));
        benchmark::DoNotOptimize(p.pixels().data());
    }
}
BENCHMARK(BM_ScaledSprites)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Icons drawn texel for texel (the exact path).
void BM_UnscaledSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const SpritePtr star = Sprites::Get("ui/star");
    Painter p(kWidth, kHeight);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) {
            const Rect c = Cell(i, count);
            Draw(p, star, Rect(std::floor(c.x), std::floor(c.y), star->rect.width, star->rect.height));
        }
        benchmark::DoNotOptimize(p.pixels().data());
    }
}
BENCHMARK(BM_UnscaledSprites)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Sprites turned by an angle, as world sprites and spinning icons are.
void BM_RotatedSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const SpritePtr gem = Sprites::Get("ui/gem");
    Painter p(kWidth, kHeight);
    const float c = std::cos(0.4f), s = std::sin(0.4f);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) {
            const Rect r = Cell(i, count, 0.7f);
            const engine::Vector2 m = r.center();
            const float hw = r.width / 2, hh = r.height / 2;
            auto at = [&](float x, float y) { return engine::Vector2(m.x + x * c - y * s, m.y + x * s + y * c); };
            p.DrawTexture(*gem->texture, gem->rect, Quad{{at(-hw, -hh), at(-hw, hh), at(hw, hh), at(hw, -hh)}},
                          Color::white());
        }
        benchmark::DoNotOptimize(p.pixels().data());
    }
}
BENCHMARK(BM_RotatedSprites)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Labels of a dozen characters.
void BM_Texts(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Painter p(kWidth, kHeight);
    const std::string labels[] = {"Canned food x3", "Water 12/20", "Level 7", "Upgrade 1,250"};
    p.DrawText("warm the glyph cache", {0, 0}, 18, Color::white());
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) {
            const Rect c = Cell(i, count);
            p.DrawText(labels[i % 4], {c.x + 2, c.y + 4}, count <= 200 ? 16 : 10, Color::white());
        }
        benchmark::DoNotOptimize(p.pixels().data());
    }
}
BENCHMARK(BM_Texts)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A whole inventory screen: a full-screen panel, a grid of slots (frame, icon, count) with
// translucent backgrounds, a header, buttons and their labels: about 200 draws.
void BM_InventoryScreen(benchmark::State& state) {
    const SpritePtr panel = Sprites::Get("ui/panel"), frame = Sprites::Get("ui/frame"), coin = Sprites::Get("ui/coin");
    const SpritePtr gem = Sprites::Get("ui/gem"), button = Sprites::Get("ui/button"), white = Sprites::White();
    Painter p(kWidth, kHeight);
    for (auto _ : state) {
        p.Clear(Color::black());
        Draw(p, panel, Rect(0, 0, kWidth, kHeight));
        p.FillRect(Rect(0, 860, kWidth, 100), Color(0, 0, 0, 0.4f));
        p.DrawText("Storage", {20, 895}, 32, Color::white(), true);
        p.PushClip(Rect(10, 120, 520, 720));
        for (int i = 0; i < 48; ++i) {  // 6 x 8 slots
            const float x = 14 + static_cast<float>(i % 6) * 86, y = 760 - static_cast<float>(i / 6) * 90;
            Draw(p, white, Rect(x, y, 80, 80), Color(0.1f, 0.1f, 0.1f, 0.5f));
            Draw(p, frame, Rect(x, y, 80, 80));
            Draw(p, i % 3 ? coin : gem, Rect(x + 12, y + 12, 56, 56));
            p.DrawText(std::to_string(i + 1), {x + 56, y + 6}, 16, Color::white());
        }
        p.PopClip();
        for (int i = 0; i < 3; ++i) {
            Draw(p, button, Rect(20 + static_cast<float>(i) * 172, 30, 156, 64));
            p.DrawText("Sort", {70 + static_cast<float>(i) * 172, 54}, 22, Color::white(), true);
        }
        benchmark::DoNotOptimize(p.pixels().data());
    }
}
BENCHMARK(BM_InventoryScreen)->Unit(benchmark::kMicrosecond);

// Plain boxes, translucent and opaque.
void BM_FillRects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Painter p(kWidth, kHeight);
    for (auto _ : state) {
        p.Clear(Color::black());
        for (int i = 0; i < count; ++i) p.FillRect(Cell(i, count, 0.95f), Color(0.3f, 0.5f, 0.7f, i % 2 ? 1.0f : 0.6f));
        benchmark::DoNotOptimize(p.pixels().data());
    }
}
BENCHMARK(BM_FillRects)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
