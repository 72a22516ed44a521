/*
 * Flattens disassembly jobs into rows that refer to items by id, and turns the rows back into job
 * lists per room when a room first asks. Saving a job clears the decoded mark, so the next request
 * rebuilds the lists from the rows.
 */
#include "game/frame/WorkshopDataStore.h"

#include "engine/core/Debug.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/ItemData.h"

void WorkshopDataStore::SaveDisassembleData(const InShelterDisassembleData& job, const std::string& roomId) {
    isDecode = false;
    savedData.push_back({roomId, job.inAction, job.count, job.collectedSlots, job.timerId,
                         job.itemData ? job.itemData->Id : std::string()});
}

void WorkshopDataStore::DecodeSavedData() {
    if (isDecode) return;
    isDecode = true;
    data.clear();  // as for crafting: a second decode never doubles the lists rooms already hold
    for (const auto& row : savedData) {
        const ItemData* item = GameDataManager::instance().TryGetItemDataById(row.itmedId);
        if (!item) {
            engine::Debug::LogError("Saved disassembly job of room " + row.shelterId + " names an unknown item '" +
                                    row.itmedId + "' and is dropped");
            continue;
        }
        DisassembleJobList& list = data[row.shelterId];
        // The first row of a room creates its list; further rows of that room join it in saved
        // order.
        if (!list) list = std::make_shared<std::vector<InShelterDisassembleData>>();
        InShelterDisassembleData job;
        job.itemData = item;
        job.timerId = row.timerId;
        job.collectedSlots = row.collectedSlots;
        job.inAction = row.inAction;
        list->push_back(std::move(job));
    }
}

bool WorkshopDataStore::GetDisassembleData(const std::string& roomId, DisassembleJobList& out) {
    DecodeSavedData();
    const auto it = data.find(roomId);
    if (it != data.end()) {
        out = it->second;
        return true;
    }
    // A room without jobs gets a new empty list, not entered in the map, so `out` is never null.
    out = std::make_shared<std::vector<InShelterDisassembleData>>();
    return false;
}
