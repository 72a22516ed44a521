/*
 * Saving appends flat rows and marks the table as out of date; the next request for a room's jobs
 * rebuilds the table from the rows. ResetData has to come before a full save, or the new rows
 * would join the old ones.
 */
#include "game/frame/CraftingDataStore.h"

#include "engine/core/Debug.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/ItemData.h"

void CraftingDataStore::SaveCraftingData(const InShelterCraftingData& job, int index, const std::string& roomId) {
    isDecode = false;
    // The row holds the item's Id instead of the pointer, and decoding looks the item up again by
    // that Id.
    savedData.push_back({roomId, job.item ? job.item->Id : std::string(), job.timerId, job.isCollected, job.inAction});
}

void CraftingDataStore::DecodeSavedData() {
    if (isDecode) return;
    isDecode = true;
    // A second decode in one run (after a save) starts from a fresh table: the rooms set up earlier
    // keep the lists they hold, and no job enters a list twice.
    data.clear();
    for (const auto& row : savedData) {
        const ItemData* item = GameDataManager::instance().TryGetItemDataById(row.itemId);
        if (!item) {
            engine::Debug::LogError("Saved crafting job of room " + row.shelterId + " names an unknown item '" + row.itemId +
                                    "' and is dropped");
            continue;
        }
        CraftingJobList& list = data[row.shelterId];
        // The list is made at the first row with a known item, so a room whose rows are all
        // dropped has no entry and counts as not found.
        if (!list) list = std::make_shared<std::vector<InShelterCraftingData>>();
        list->push_back({row.inAction, row.isCollected, row.timerId, item});
    }
}

bool CraftingDataStore::GetCraftingDataFor(const std::string& roomId, CraftingJobList& out) {
    DecodeSavedData();
    const auto it = data.find(roomId);
    if (it != data.end()) {
        out = it->second;
        return true;
    }
    // The caller gets a usable list in this case too, but jobs added to it reach the rows only
    // through SaveCraftingData.
    out = std::make_shared<std::vector<InShelterCraftingData>>();
    return false;
}

void CraftingDataStore::RemoveCraftingItem(const ItemData& item) { data.erase(item.Id); }

bool CraftingDataStore::IsCrafting(const ItemData& item) const { return data.count(item.Id) > 0; }
