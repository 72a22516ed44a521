// A brand-new game, started by the real game headless on an empty data folder with the privacy
// terms already agreed to (the panel waits for a person): from the loading scene to the first frame
// in which the first expedition waits for the player, its arrow at the explore button of the
// tutorial location, the loading screen gone.
//   BM_NewGameToFirstTutorialFrame  the whole start, frames of 1/60 s
// Target on this machine: under 300 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/GameStartBenchSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "game/frame/UserPreferences.h"
#include "game/scenes/Game.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr const char* kExploreArrow = "LocationPanel/Body/ExploreButtons/ExploreButton/ExploreArrow";

std::string Folder() {
    static const std::string path = (std::filesystem::temp_directory_path() / "holdout-startup-bench").string();
    return path;
}

// An empty data folder but for the consent record the panel writes when the player agrees.
void FreshFolder() {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    PlayerData data;
    data.rodoActepted = true;
    engine::Files::WriteAllText(UserPreferences::GetUserPreferenceFilePath(1), UserPreferences::Encode(data));
}

void StartGame() {
    bench_support::StartRealGame(Folder(), FreshFolder);
}

bool TutorialWaits() {
    const engine::GameObject* arrow = engine::GameObject::Find(kExploreArrow);
    return arrow && arrow->activeInHierarchy() && !engine::SceneManager::GetSceneByName("Loading");
}

void BM_NewGameToFirstTutorialFrame(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartGame();
        state.ResumeTiming();
        frames = 0;
        while (!TutorialWaits() && frames < 1200) {
            engine::Runtime::Step(kDt);
            ++frames;
        }
    }
    if (!TutorialWaits()) state.SkipWithError("the first expedition never waited for the player");
    state.counters["frames"] = frames;
    state.SetLabel("frames of 1/60 s until the explore arrow");
}
BENCHMARK(BM_NewGameToFirstTutorialFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
