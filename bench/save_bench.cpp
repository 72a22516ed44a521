// Cost of saving and loading a large game: 1,000 timers, 500 stored items and 40 rooms with their
// jobs. Each stage of the file's road has its own benchmark, in microseconds: serialise (record to
// JSON), encipher (DES-CBC and Base64), write, read, decipher and parse; then the whole of
// GameManager::SaveData and of UserPreferences::Load as the game runs them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Runtime.h"
#include "game/frame/DES.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/quests/ExpeditionTutorial.h"

namespace {

// Each benchmark builds its own LargeGame before its loop, so the set-up is not timed and no
// benchmark sees another's engine or files. The constructor leaves the timers in the timer
// service, so the stage benchmarks call TimerCounterManager::Save before they take the record.
// Each stage then prepares its input outside the loop and times one step, the output of one being
// the kind of input the next takes. The last two go through GameManager and UserPreferences
// instead, on the same data.
constexpr int kTimers = 1000;
constexpr int kStoredItems = 500;
constexpr int kRooms = 40;

// A fresh engine on its own data folder, with the large record in the save manager and its timers
// in the timer service.
class LargeGame {
public:
    // The order matters: the engine is reset first, then the data folder and the clock are set,
    // and only then are the managers filled. The set clock gives the timers and rooms the same
    // times on every run.
    LargeGame() {
        engine::Runtime::Reset();
        // The process id keeps two runs at once out of each other's folder. Within a process the
        // name repeats, so the destructor has to empty it.
        folder_ = (std::filesystem::temp_directory_path() / ("holdout-save-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder_);
        engine::DataFolder::SetPath(folder_);
        engine::Clock::SetUtcNow(engine::DateTime::Utc(2026, 12, 26, 9, 0, 0));
        PlayerData& data = UserPreferences::instance().playerData;
        const engine::DateTime now = engine::DateTime::Now();
        for (int i = 0; i < kTimers; ++i)
            TimerCounterManager::instance().CreateNewTimer(now, now.AddSeconds(60.0 * (i + 1)));
        // Rows differ so that the text is not one repeated record: item 0 has -1 as its third
        // number, item 499 has 500 as its fourth, and the 97 ids come round again at item 97.
        for (int i = 0; i < kStoredItems; ++i)
            data.savedStoreItems.SaveRow({i, i, i - 1, i + 1, 1 + i % 20, "item_" + std::to_string(i % 97),
                                          EquipmentType::Store, StorageType::Storage, 0.5f + (i % 50) / 100.0f, false});
        for (int r = 0; r < kRooms; ++r) {
            // The number appears twice, so ids stay unique: room 12 is "Room12#012".
            const std::string id = "Room" + std::to_string(r) + "#0" + std::to_string(r);
            data.savedShelters.data.push_back({id, "room_def_" + std::to_string(r % 16), engine::DateTime::UtcNow().ToRoundTripString(),
                                               "0001-01-01T00:00:00.0000000", false, 1 + r % 5});
            // Three crafting and three garden rows per room, 120 of each in all. Their timer field
            // is the plain text "timer", not one of the timers made above.
            for (int j = 0; j < 3; ++j) {
                data.craftingSaveData.savedData.push_back({id, "item_" + std::to_string(j), "timer", false, true});
                data.gardenSaveData.data.push_back({j, true, "", false, false, true, id, "timer", "seed", false, 1, 10});
            }
        }
        GameManager::instance().isLoad = true;
        ExpeditionTutorial::SetExpeditionTutorialFinished();
        // The progress number is kept both in the settings store and in the record; both get the
        // same 9.
        engine::SettingsStore::SetInt(UserPreferences::SaveProgressKey, 9);
        data.saveProgress = 9;
        // Fetched once, so the cipher loops do not time it.
        key_ = UserPreferences::DESKey();
    }
    // The engine is reset before its folder goes. The error_code overload reports a failed removal
    // instead of throwing, which in a destructor would end the program.
    ~LargeGame() {
        engine::Runtime::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    const std::string& key() const { return key_; }
    std::string path() const { return engine::Files::Combine(folder_, "bench_Save.dat"); }

private:
    std::string folder_;
    std::string key_;
};

void BM_Serialise(benchmark::State& state) {
    LargeGame game;
    TimerCounterManager::instance().Save();
    const PlayerData& data = UserPreferences::instance().playerData;
    size_t bytes = 0;
    for (auto _ : state) {
        std::string json = engine::ToJson(data);
        bytes = json.size();
        benchmark::DoNotOptimize(json);
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}

void BM_Encipher(benchmark::State& state) {
    LargeGame game;
    TimerCounterManager::instance().Save();
    const std::string json = engine::ToJson(UserPreferences::instance().playerData);
    for (auto _ : state) benchmark::DoNotOptimize(DES::EncryptToBase64(json, game.key()));
}

void BM_Write(benchmark::State& state) {
    LargeGame game;
    TimerCounterManager::instance().Save();
    const std::string text = UserPreferences::Encode(UserPreferences::instance().playerData);
    // Every pass after the first replaces an existing file. Waiting on the disk shows in the wall
    // time, not in the CPU time.
    for (auto _ : state) engine::Files::WriteAllTextAtomic(game.path(), text);
    state.counters["file_bytes"] = static_cast<double>(text.size());
}

void BM_Read(benchmark::State& state) {
    LargeGame game;
    TimerCounterManager::instance().Save();
    engine::Files::WriteAllTextAtomic(game.path(), UserPreferences::Encode(UserPreferences::instance().playerData));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Files::ReadAllText(game.path()));
}

void BM_Decipher(benchmark::State& state) {
    LargeGame game;
    TimerCounterManager::instance().Save();
    const std::string text = UserPreferences::Encode(UserPreferences::instance().playerData);
    // Relies on Encode giving bare Base64 text under the same key, with nothing around it.
    for (auto _ : state) benchmark::DoNotOptimize(DES::DecryptFromBase64(text, game.key()));
}

void BM_Parse(benchmark::State& state) {
    LargeGame game;
    TimerCounterManager::instance().Save();
    const std::string json = engine::ToJson(UserPreferences::instance().playerData);
    // The figure includes destroying the parsed record.
    for (auto _ : state) benchmark::DoNotOptimize(engine::FromJson<PlayerData>(json));
}

// The nine save steps, the skills record, the file and the settings store, as the autosave runs them.
void BM_SaveData(benchmark::State& state) {
    LargeGame game;
    for (auto _ : state) {
        GameManager::instance().SaveData();
        // Keeps the log from growing over the passes; its small cost is inside the timed loop.
        engine::Debug::ClearEntries();
    }
}

// Three candidates, the newest accepted.
void BM_Load(benchmark::State& state) {
    LargeGame game;
    // Load needs a save on disk, so one is written before timing starts.
    GameManager::instance().SaveData();
    for (auto _ : state) {
        const SaveFileInfo info = UserPreferences::instance().Load({});
        benchmark::DoNotOptimize(info);
        engine::Debug::ClearEntries();
    }
}

BENCHMARK(BM_Serialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encipher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decipher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
