// The survivor and the equipment screen at a full shelter: the HUD, the screen of the main scene
// and 500 occupied storage cells (34 pages of 15), made by the game's own builders.
//   BM_StatTickWithTenBuffs           one stat tick of the shelter with ten buffs running, HUD included
//   BM_SecondOfStatTicksWithTenBuffs  one second of the stat ticks: sixty frames of the survivor's
//                                     timer, one of them the tick with its HUD (the target's figure)
//   BM_SecondOfShelterWithTenBuffs    sixty whole frames of the game's update (every component, the
//                                     buffs' timers, the UI's canvases and events), without drawing
//   BM_OpenEquipmentScreen            opening the screen on the storage: the redraw of every cell, the
//                                     section and its pages, and the first frame laid out and its
//                                     draw list recorded
//   BM_DragFrame                      a frame while an item is dragged over the screen: the icon
//                                     following the pointer, the event system, layout and draw list
//   ...WithoutDrawing                 the same two laid out but not drawn
//   ...Rasterised                     the same two with the draw list replayed by SDL's software
//                                     renderer at 1080 x 1920 (a headless frame; the window of a
//                                     machine without a GPU)
// Targets on this machine: the ticks of a second under 20 us; opening the screen under 5 ms; a
// frame of dragging under 2 ms. Only the shown storage page is drawn: graphics wholly outside the
// strip's mask are skipped before they draw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/ItemBenchSupport.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"

namespace {

constexpr int kCells = 500;
constexpr int kBuffs = 10;

using bench_support::Fill;
using bench_support::Item;

// Builds the shelter once; every benchmark reuses it.
EquipmentManager& Shelter() {
    static EquipmentManager* hub = [] {
        engine::Runtime::Reset();
        engine::Screen::SetSize(1080, 1920);
        EquipmentManager& h = bench_support::StartSurvivorWithScreens();
        PlayerManager& player = PlayerManager::instance();

        h.AddNewSlots(StorageType::Storage, kCells);
        h.UnlockSlots(StorageType::Storage, kCells);
        const char* items[] = {"wood", "nails", "scrap_metal", "cloth", "rope", "plastic", "herbs", "sugar", "apple",
                               "knife", "bandage", "medkit"};
        int i = 0;
        for (const auto& cell : h.storageController->GetStorageSlots()) {
            Fill(cell.get(), Item(items[i % 12]), 1 + i % 9, i % 3 == 0 ? 0.6f : 1);
            ++i;
        }
        for (int b = 0; b < kBuffs; ++b) {
            BuffEffectBase buff;
            const char* kinds[] = {"HungerAmount", "EnergyAmount", "HealthAmount", "EnergyLossRate", "TrainingEndurance"};
            buff.AttributeModifierInfos.push_back(
                {std::string("GameBuffs.PlayerAttributes.") + kinds[b % 5], 0.01f, AttributeModifierType::Addition});
            buff.DurationInSeconds = 1000000;
            player.BuffsSystem->ApplyBuffToPlayer(buff);
        }
        player.SetHunger(0.8f);
        player.SetEnergy(0.8f);
        player.SetHealth(0.8f);
        player.SetPreparedness(1);
        return &h;
    }();
    return *hub;
}

void BM_StatTickWithTenBuffs(benchmark::State& state) {
    Shelter();
    PlayerManager& player = PlayerManager::instance();
    for (auto _ : state) {
        player.statsTimer = 1;
        player.Update();
        state.PauseTiming();
        player.SetHunger(0.8f);
        player.SetEnergy(0.8f);
        state.ResumeTiming();
    }
    state.counters["buffs"] = player.BuffsSystem->RunningBuffsCount();
}

// Sixty frames of the survivor's stat ticks: the timer each frame, the tick with its HUD once.
void BM_SecondOfStatTicksWithTenBuffs(benchmark::State& state) {
    Shelter();
    PlayerManager& player = PlayerManager::instance();
    int ticks = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            engine::Time::BeginFrame(1.0 / 60);
            const float before = player.statsTimer;
            player.Update();
            if (player.statsTimer < before) ++ticks;
        }
        state.PauseTiming();
        player.SetHunger(0.8f);
        player.SetEnergy(0.8f);
        state.ResumeTiming();
    }
    state.counters["ticks_per_second"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
    state.counters["buffs"] = player.BuffsSystem->RunningBuffsCount();
}

void BM_SecondOfShelterWithTenBuffs(benchmark::State& state) {
    Shelter();
    PlayerManager& player = PlayerManager::instance();
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) engine::Runtime::Step(1.0 / 60);
        state.PauseTiming();
        player.SetHunger(0.8f);
        player.SetEnergy(0.8f);
        state.ResumeTiming();
    }
}

enum class Draw { None, List, Rasterise };

// The UI pass recorded into the painter's draw list, and with `Rasterise` replayed by SDL's
// software renderer as a headless frame or a window without a GPU would be.
void DrawFrame(engine::Painter& painter, Draw draw) {
    if (draw == Draw::None) return;
    painter.Resize(painter.width(), painter.height());
    engine::UiSystem::DrawUi(painter);
    if (draw == Draw::Rasterise) painter.Finish();
}

void OpenEquipmentScreen(benchmark::State& state, Draw draw) {
    EquipmentManager& hub = Shelter();
    engine::Painter painter(engine::Screen::width(), engine::Screen::height());
    size_t commands = 0;
    // The first opening of a run also rasterises the shown page's pictures; the loop measures the
    // openings after it.
    hub.CloseAll();
    engine::Runtime::Step(1.0 / 60);
    const auto first = std::chrono::steady_clock::now();
    hub.OpenEquipment(StorageType::Storage);
    engine::Runtime::Step(1.0 / 60);
    DrawFrame(painter, draw == Draw::None ? Draw::List : draw);
    state.counters["first_open_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first).count();
    for (auto _ : state) {
        state.PauseTiming();
        hub.CloseAll();
        engine::Runtime::Step(1.0 / 60);
        state.ResumeTiming();
        hub.OpenEquipment(StorageType::Storage);
        engine::Runtime::Step(1.0 / 60);
        if (draw == Draw::List) commands = 0;
        DrawFrame(painter, draw);
        if (draw == Draw::List) commands = painter.recorded().commands.size();
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = static_cast<double>(hub.storageController->GetStorageSlots().size());
    if (draw == Draw::List) state.counters["draw_commands"] = static_cast<double>(commands);
}

void DragFrame(benchmark::State& state, Draw draw) {
    EquipmentManager& hub = Shelter();
    hub.OpenEquipment(StorageType::Storage);
    engine::Runtime::Step(1.0 / 60);
    engine::Painter painter(engine::Screen::width(), engine::Screen::height());
    hub.equipment_UI->StartDrag(Item("wood"));
    DrawFrame(painter, draw);  // the pictures' first rasterising stays out of the figure
    const uint64_t layoutsBefore = engine::UiSystem::layoutRebuildCount();
    int i = 0;
    for (auto _ : state) {
        engine::Input::FeedMousePosition({200.0f + static_cast<float>(i % 600), 700.0f + static_cast<float>(i % 500)});
        engine::Runtime::Step(1.0 / 60);
        DrawFrame(painter, draw);
        benchmark::ClobberMemory();
        ++i;
    }
    state.counters["layouts_per_frame"] =
        benchmark::Counter(static_cast<double>(engine::UiSystem::layoutRebuildCount() - layoutsBefore),
                           benchmark::Counter::kAvgIterations);
}

void BM_OpenEquipmentScreen(benchmark::State& state) { OpenEquipmentScreen(state, Draw::List); }
void BM_OpenEquipmentScreenWithoutDrawing(benchmark::State& state) { OpenEquipmentScreen(state, Draw::None); }
void BM_OpenEquipmentScreenRasterised(benchmark::State& state) { OpenEquipmentScreen(state, Draw::Rasterise); }
void BM_DragFrame(benchmark::State& state) { DragFrame(state, Draw::List); }
void BM_DragFrameWithoutDrawing(benchmark::State& state) { DragFrame(state, Draw::None); }
void BM_DragFrameRasterised(benchmark::State& state) { DragFrame(state, Draw::Rasterise); }

}  // namespace

BENCHMARK(BM_StatTickWithTenBuffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecondOfStatTicksWithTenBuffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecondOfShelterWithTenBuffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenEquipmentScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEquipmentScreenWithoutDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEquipmentScreenRasterised)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrameWithoutDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrameRasterised)->Unit(benchmark::kMillisecond);

