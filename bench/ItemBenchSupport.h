#pragma once
// What the item and survivor benchmarks share: the game data loaded into the data manager, items
// by id, and a storage cell filled by hand.
#include "game/frame/GameDataManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/items/SlotItem.h"

namespace bench_support {

inline void LoadGameData() {
    const GameDataBundle& data = GameDataLoader::Get();
    GameDataManager::instance().InitGameData(&data.itemsGameData, &data.offersGameData, &data.sheltersGameData,
                                             &data.questGameData, &data.commonGameData, &data.inGameSettingsGameData,
                                             &data.locationGameData);
}

inline const ItemData* Item(const char* id) { return GameDataManager::instance().GetItemDataById(id); }

inline void Fill(SlotItem* cell, const ItemData* item, int count, float condition) {
    cell->free = false;
    cell->holdItem = item;
    cell->SetItemsCount(count);
    cell->itemCondition = condition;
    cell->Refresh();
}

}  // namespace bench_support
