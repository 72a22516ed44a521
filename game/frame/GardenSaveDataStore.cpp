/*
 * Turns the garden beds of one room into flat rows and back, leaving the fields common to slots to
 * the SlotRows helpers. Saving only appends, so ResetData has to come before a full rewrite;
 * otherwise old rows stay beside the new ones, and on reading the later row of an index replaces
 * the earlier.
 */
#include "game/frame/GardenSaveDataStore.h"

#include "engine/core/Debug.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/SlotRows.h"
#include "game/frame/data/ItemData.h"

void GardenSaveDataStore::SaveDardenSlots(const InShelterSlotsTable& slots, const std::string& roomId) {
    for (const auto& [index, slot] : slots) {
        GardenSlotSaveModel row = SlotRowFrom(index, *slot, roomId, &GardenSlotSaveModel::isPlant);
        row.isCollectedOneTime = slot->isCollectedOneTime;
        if (slot->itemData) row.itemId = slot->itemData->Id;
        data.push_back(row);
    }
}

bool GardenSaveDataStore::GetGardenSlotsFor(const std::string& roomId, InShelterSlotsTable& out) const {
    out.clear();
    bool any = false;
    for (const auto& row : data) {
        if (row.uniqueRoomId != roomId) continue;
        any = true;
        auto slot = SlotFromRow(row, &GardenSlotSaveModel::isPlant);
        slot->isCollectedOneTime = row.isCollectedOneTime;
        if (!row.isCollected || row.isPlant) {
            slot->itemData = GameDataManager::instance().TryGetItemDataById(row.itemId);
            if (!slot->itemData)
                engine::Debug::LogError("Saved garden bed " + std::to_string(row.index) + " of room " + roomId +
                                        " names an unknown seed '" + row.itemId + "'");
        }
        out[row.index] = slot;
    }
    // False means that no row names this room, and out is then empty.
    return any;
}
