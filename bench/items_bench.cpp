// The item hub at a full shelter: 500 occupied storage cells over the three sections, a full
// backpack and a hand cell, all made from the game's own cell template and containers.
//   BM_UpdateInformationAboutStoredItems  the recount of every held item
//   BM_ConsumeTenRows                     a consumption of 10 rows and the hub frame that applies it
//   BM_AgeingTick                         the 5-second tick over hands, storage and backpack
//   BM_SaveAndLoadContainers              writing the three containers' rows and loading them back
//   BM_HubFrameWithoutWork                a frame of the hub with nothing queued
// Targets on this machine: each under 100 us; the idle frame under 2 us.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ItemBenchSupport.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/items/ItemContainers.h"
#include "game/scenes/items/SlotItemTemplate.h"

namespace {

using bench_support::Fill;
using bench_support::Item;

// Builds the shelter once; every benchmark reuses it.
EquipmentManager& Shelter() {
    static EquipmentManager* hub = [] {
        engine::Runtime::Reset();
        game::RegisterSlotItemTemplate();
        bench_support::LoadGameData();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Equipment");
        game::ui::ScreenCanvas(root, 0);
        game::BuildItemContainers(game::ui::Fill("Area", root->transform()));
        EquipmentManager& h = EquipmentManager::instance();
        h.OnMainSceneRun();
        while (!h.isReady) engine::Runtime::Step(1.0 / 60);

        const char* materials[] = {"wood", "nails", "scrap_metal", "cloth", "rope", "plastic", "herbs", "sugar"};
        const char* weapons[] = {"knife", "machete", "revolver", "shotgun", "leather_jacket"};
        const char* food[] = {"apple", "bread", "potato", "tomato", "raw_meat", "canned_beans"};
        const struct {
            StorageType section;
            int cells;
        } sections[] = {{StorageType::Storage, 200}, {StorageType::Weapon, 150}, {StorageType::Fridge, 150}};
        for (const auto& s : sections) {
            h.AddNewSlots(s.section, s.cells);
            h.UnlockSlots(s.section, s.cells);
        }
        StorageController& storage = *h.storageController;
        int i = 0;
        for (const auto& cell : storage.GetStorageSlots()) {
            Fill(cell.get(), Item(materials[i % 8]), 5 + i % 20, 1);
            ++i;
        }
        for (const auto& cell : storage.GetWeaponSlots()) {
            Fill(cell.get(), Item(weapons[i % 5]), 1, 0.5f + static_cast<float>(i % 5) * 0.1f);
            ++i;
        }
        for (const auto& cell : storage.GetFridgeSlots()) {
            Fill(cell.get(), Item(food[i % 6]), 2 + i % 8, 0.9f);
            ++i;
        }
        // Food in the general section and the backpack ages with the tick.
        for (int k = 0; k < 40; ++k) Fill(storage.GetStorageSlots()[static_cast<size_t>(k)].get(), Item("apple"), 6, 0.9f);
        h.backPackController->SetNewBackpack(
            dynamic_cast<const BackpackItemData*>(GameDataManager::instance().GetItemDataById("military_backpack")));
        for (const auto& cell : h.backPackController->GetSlots()) Fill(cell.get(), Item(food[(i++) % 6]), 3, 0.8f);
        Fill(h.onHandController->GetSlots()[0].get(), Item("bandage"), 4, 1);
        return &h;
    }();
    return *hub;
}

void BM_UpdateInformationAboutStoredItems(benchmark::State& state) {
    EquipmentManager& hub = Shelter();
    for (auto _ : state) {
        hub.UpdateInformationAboutStoredItems();
        benchmark::DoNotOptimize(hub.GetItemsCount("wood"));
    }
}

void BM_ConsumeTenRows(benchmark::State& state) {
    EquipmentManager& hub = Shelter();
    const char* ids[] = {"wood", "nails", "scrap_metal", "cloth", "rope", "plastic", "herbs", "sugar", "bread", "potato"};
    std::vector<ItemCraftingMaterials> rows;
    for (const char* id : ids) rows.push_back({Item(id), 2, StorageType::Storage});
    std::vector<std::pair<SlotItem*, int>> taken;
    for (auto _ : state) {
        hub.RemoveItemsFromEquipment(rows, true);
        state.PauseTiming();
        taken.clear();
        std::queue<engine::Ref<SlotItem>> cells = hub.itemsToRemove;
        std::queue<int> counts = hub.itemsToRemoveCount;
        while (!cells.empty()) {
            taken.emplace_back(cells.front().get(), counts.front());
            cells.pop();
            counts.pop();
        }
        state.ResumeTiming();
        hub.Update();  // the frame that applies the removals and runs the compaction passes
        state.PauseTiming();
        for (auto& [cell, count] : taken) {
            if (cell->free) Fill(cell, Item(ids[0]), count, 1);
            else cell->AddItem(count);
        }
        state.ResumeTiming();
    }
}

void BM_AgeingTick(benchmark::State& state) {
    EquipmentManager& hub = Shelter();
    for (auto _ : state) {
        hub.storedItemActionsTimer = EquipmentManager::StoredItemActionsSeconds;
        hub.Update();
    }
}

void BM_SaveAndLoadContainers(benchmark::State& state) {
    EquipmentManager& hub = Shelter();
    for (auto _ : state) {
        hub.SaveStorage();
        hub.SaveBacpack();
        hub.SaveOnHand();
        hub.LoadStorage();
        hub.LoadBackpack();
        hub.LoadOnHand();
    }
}

void BM_HubFrameWithoutWork(benchmark::State& state) {
    EquipmentManager& hub = Shelter();
    for (auto _ : state) {
        hub.storedItemActionsTimer = 0;
        hub.Update();
    }
}

}  // namespace

BENCHMARK(BM_UpdateInformationAboutStoredItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConsumeTenRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AgeingTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAndLoadContainers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrameWithoutWork)->Unit(benchmark::kNanosecond);
