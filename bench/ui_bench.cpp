// A canvas of 2,000 widgets (400 inventory-like cells of a background, an icon, a count, and a
// button with a caption, in a grid of horizontal groups): microseconds per frame for a full
// layout pass, for hit testing a point, and for drawing the canvas with SDL's software renderer.
// A full inventory screen is about 200 widgets, so the counts here are ten screens' worth.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Color;
using engine::RectTransform;

constexpr int kCells = 400;  // five widgets each

RectTransform* Rect(const std::string& name, engine::Transform* parent) {
    return static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>(name, parent)->transform());
}

engine::Image* Img(RectTransform* rt, Color c) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->sprite = engine::Sprites::White();
    img->color = c;
    return img;
}

engine::Text* Label(RectTransform* rt, const std::string& s, int size) {
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = Color::white();
    return t;
}

RectTransform* BuildCanvas() {
    engine::Runtime::Reset();
    engine::Screen::SetSize(1080, 1920);
    RectTransform* canvas = Rect("Canvas", nullptr);
    canvas->gameObject()->AddComponent<engine::Canvas>();
    RectTransform* grid = Rect("Grid", canvas);
    grid->Stretch();
    auto* g = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {200, 90};
    g->spacing = {6, 6};
    g->padding = {10, 10, 10, 10};
    g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 5;
    for (int i = 0; i < kCells; ++i) {
        RectTransform* cell = Rect("Cell" + std::to_string(i), grid);
        Img(cell, Color::FromRgba8(50, 56, 66));
        auto* row = cell->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        row->padding = {4, 4, 4, 4};
        row->spacing = 4;
        row->childForceExpandWidth = false;
        RectTransform* icon = Rect("Icon", cell);
        Img(icon, Color::FromRgba8(200, 160, 60));
        icon->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredWidth(50);
        RectTransform* count = Rect("Count", cell);
        Label(count, "x" + std::to_string(i % 97), 22);
        RectTransform* button = Rect("Button", cell);
        Img(button, Color::FromRgba8(70, 110, 200));
        button->gameObject()->AddComponent<engine::Button>();
        button->gameObject()->AddComponent<engine::LayoutElement>()->setFlexibleWidth(1);
        Label(Rect("Caption", button), "Use", 20)->rectTransform()->Stretch();
    }
    engine::Runtime::Step(1.0 / 60);
    return grid;
}

void BM_UiLayout(benchmark::State& state) {
    RectTransform* grid = BuildCanvas();
    for (auto _ : state) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    }
    state.counters["widgets"] = kCells * 5;
    engine::Runtime::Reset();
}

void BM_UiHitTest(benchmark::State& state) {
    BuildCanvas();
    int i = 0;
    for (auto _ : state) {
        const engine::Vector2 p{static_cast<float>(37 * i % 1080), static_cast<float>(53 * i % 1920)};
        benchmark::DoNotOptimize(engine::EventSystem::RaycastAllAt(p));
        ++i;
    }
    state.counters["widgets"] = kCells * 5;
    engine::Runtime::Reset();
}

void BM_UiDraw(benchmark::State& state) {
    BuildCanvas();
    engine::Painter painter(engine::Screen::width(), engine::Screen::height());
    for (auto _ : state) {
        painter.Clear(Color::black());
        engine::UiSystem::DrawUi(painter);
        painter.Finish();  // the painter records; this draws
    }
    state.counters["widgets"] = kCells * 5;
    engine::Runtime::Reset();
}

// A frame in which nothing in the UI changed: what the lazy layout and the event system cost
// when idle.
void BM_UiIdleFrame(benchmark::State& state) {
    BuildCanvas();
    for (auto _ : state) engine::Runtime::Step(1.0 / 60);
    state.counters["widgets"] = kCells * 5;
    engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiIdleFrame)->Unit(benchmark::kMicrosecond);
