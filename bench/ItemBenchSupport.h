#pragma once
// What the item and survivor benchmarks share: the game data loaded into the data manager, items
// by id, a storage cell filled by hand, and the survivor with his bars and equipment screen.
#include "engine/runtime/Runtime.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/items/EquipmentManager.h"
#include "game/items/SlotItem.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/items/EquipmentScreen.h"
#include "game/scenes/items/SlotItemTemplate.h"
#include "game/scenes/main/HudBuilder.h"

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

// The survivor's manager and the item hub made ready on their own, with the HUD and the equipment
// screen they show; the caller has reset the runtime and sized the screen.
inline EquipmentManager& StartSurvivorWithScreens() {
    game::RegisterSlotItemTemplate();
    LoadGameData();
    PlayerManager& player = PlayerManager::instance();
    player.InitPlayerManager();
    game::BuildHud();
    game::BuildEquipmentScreen();
    EquipmentManager& hub = EquipmentManager::instance();
    hub.OnMainSceneRun();
    player.OnMainSceneRun();
    while (!hub.isReady || !player.isReady) engine::Runtime::Step(1.0 / 60);
    GameManager::instance().isLoad = true;
    return hub;
}

}  // namespace bench_support
