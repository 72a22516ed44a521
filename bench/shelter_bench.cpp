// The shelter of a long-played game: 40 built rooms of every kind, 1,000 running timers and 500
// stored items, started by the real game headless from its save.
//   BM_ShelterFrame           one frame of game logic (no drawing) once the game is loaded
//   BM_StartUpToManagersReady from the loading scene to every manager ready and the save loaded
//   BM_PathAcrossTower        the survivor's path from the far end of the top room to the far end
//                             of the deepest, through every elevator node between
// Targets on this machine: the frame under 0.3 ms; the start-up under 150 ms; a path under 50 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameStartBenchSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimeText.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/EquipmentManager.h"
#include "game/player/Pathfinding.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/scenes/Game.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/SheltersManager.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
const char* const kKinds[] = {"storage_room", "workshop", "power_generator", "kitchen", "bedroom", "garden",
                              "cold_room", "gym", "radio_station", "armory", "pharmacy", "repair_shop",
                              "distillery", "tailor", "gunsmith", "lounge"};

std::string Folder() {
    static const std::string path = [] {
        const auto dir = std::filesystem::temp_directory_path() / "holdout-shelter-bench";
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return path;
}

// A later run's save with the 40 rooms, written once.
void WriteSave() {
    PlayerData data;
    data.rodoActepted = true;
    data.firstRun = false;
    data.saveProgress = 9;
    data.money = 100000;
    data.playerSaveData.lvl = 20;
    data.playerSaveData.lastTimeLogout = TimeText::Write(engine::DateTime::Now());
    for (int i = 0; i < 40; ++i) {
        ShelterSaveModel row;
        row.shelterDataId = kKinds[i % 16];
        row.uniqueID = row.shelterDataId + "#" + std::to_string(i);
        row.startBuildTime = TimeText::MinValueText;
        row.startUpgradeTime = TimeText::MinValueText;
        row.lvl = 1 + i % 4;
        data.savedShelters.data.push_back(row);
    }
    data.maxShelterDeep = 41;
    engine::Files::WriteAllText(UserPreferences::GetUserPreferenceFilePath(0), UserPreferences::Encode(data));
    engine::SettingsStore::SetInt(UserPreferences::SaveProgressKey, 9);
    engine::SettingsStore::SetInt(UserPreferences::SaveIndexKey, 0);
    ExpeditionTutorial::SetExpeditionTutorialFinished();
}

// A fresh engine on the bench's folder, the game registered and its loading scene started.
void StartGame() {
    bench_support::StartRealGame(Folder(), WriteSave);
}

bool Loaded() { return GameManager::HasInstance() && GameManager::instance().isLoad; }

void RunUntilLoaded() {
    for (int i = 0; i < 600 && !Loaded(); ++i) engine::Runtime::Step(kDt);
}

// The loaded shelter with its timers and items, built once for the frame and path benchmarks.
void LoadedShelter() {
    static bool ready = [] {
        StartGame();
        RunUntilLoaded();
        TimerCounterManager& timers = TimerCounterManager::instance();
        const engine::DateTime now = engine::DateTime::Now();
        for (int i = 0; i < 1000; ++i) timers.AddToUpdate(timers.CreateNewTimer(now, now.AddSeconds(3600 + i)));
        EquipmentManager& hub = EquipmentManager::instance();
        const char* items[] = {"wood", "nails", "scrap_metal", "cloth", "rope", "knife", "apple", "bread", "bandage", "potato"};
        for (int i = 0; i < 50; ++i) hub.AddToStorage(GameDataManager::instance().GetItemDataById(items[i % 10]), 10, false);
        for (int i = 0; i < 120; ++i) engine::Runtime::Step(kDt);
        return true;
    }();
    (void)ready;
}

void BM_ShelterFrame(benchmark::State& state) {
    LoadedShelter();
    for (auto _ : state) engine::Runtime::Step(kDt);
    state.counters["rooms"] = static_cast<double>(SheltersManager::instance().shelters.size());
    state.counters["timers"] = static_cast<double>(TimerCounterManager::instance().UpdatedCount());
}

void BM_PathAcrossTower(benchmark::State& state) {
    LoadedShelter();
    const auto& rooms = SheltersManager::instance().shelters;
    Node* from = rooms.front()->nodeSystem->GetAllSystemNodes().back().get();
    Node* to = rooms.back()->nodeSystem->GetAllSystemNodes().back().get();
    static Pathfinding* walker = engine::GameObject::Create("BenchWalker")->AddComponent<Pathfinding>();
    walker->startNode = from;
    walker->targetNode = to;
    for (auto _ : state) {
        walker->FindPath();
        benchmark::DoNotOptimize(walker->path.size());
    }
    state.counters["path_nodes"] = static_cast<double>(walker->path.size());
}

// Runs last: it starts a new engine every time, so it is registered after the others.
void BM_StartUpToManagersReady(benchmark::State& state) {
    for (auto _ : state) {
        StartGame();
        RunUntilLoaded();
        if (!Loaded()) state.SkipWithError("the game did not load");
    }
}

}  // namespace

BENCHMARK(BM_ShelterFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathAcrossTower)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpToManagersReady)->Unit(benchmark::kMillisecond)->Iterations(10);
