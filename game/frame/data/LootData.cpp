/*
 * Builds a new loot box on each call, owned by the caller; its sound and item stay borrowed
 * pointers.
 */
#include "game/frame/data/LootData.h"

std::unique_ptr<::LootBoxData> LootResourceExtendedData::GetLootBoxData() const {
    auto box = std::make_unique<::LootBoxData>();
    // A null resource gives a box without drop rows that still has chance 1.
    if (ResourceLootData) {
        box->lootBox_Prefab = ResourceLootData->LootResourcesPrefab;
        box->sound_click_LootBox = ResourceLootData->SoundClickLootBox;
        box->dropItems.push_back(LocationItemData{ResourceLootData->Resource, MinDropAmount, MaxDropAmount});
    }
    box->chanceToDrop = 1;
    return box;
}
