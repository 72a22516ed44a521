// Loading a location as a trip does, headless: its two background parts by address, its scene
// added with activation held back and then let in, the run started and the start part laid.
//   BM_LoadLocationScene   from the request to the first frame with the run going and the start
//                          part in place (the frames in between included); the unload after each
//                          round is not counted
// Target on this machine: under 50 ms.
#include <benchmark/benchmark.h>

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/frame/GameDataManager.h"
#include "game/scenes/Game.h"
#include "bench/ItemBenchSupport.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

void Prepare() {
    static bool done = [] {
        engine::Runtime::Reset();
        engine::Screen::SetSize(1080, 1920);
        game::RegisterGame();
        bench_support::LoadGameData();
        return true;
    }();
    (void)done;
}

void BM_LoadLocationScene(benchmark::State& state) {
    Prepare();
    ExpeditionsManager& manager = ExpeditionsManager::instance();
    const LocationSettingsData* suburbs = GameDataManager::instance().GetLocationSettingsDataByID("suburbs");
    for (auto _ : state) {
        manager.StartTutorialTrip(suburbs);
        int frames = 0;
        while (!manager.actualLocationController || manager._spawnedLocationsParts.empty()) {
            engine::Runtime::Step(kDt);
            ++frames;
        }
        state.counters["frames"] = frames;
        state.PauseTiming();
        manager.UnloadLocation();
        for (int i = 0; i < 3; ++i) engine::Runtime::Step(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLocationScene)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
