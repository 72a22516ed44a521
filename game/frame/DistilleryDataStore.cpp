/*
 * The slots of all rooms share one list of rows, each tagged with its room. Saving appends, so
 * ResetData must come before a full save.
 */
#include "game/frame/DistilleryDataStore.h"

#include "game/frame/SlotRows.h"

void DistilleryDataStore::SaveDistillarySlots(const InShelterSlotsTable& slots, const std::string& roomId) {
    // The member pointer tells the shared row helper which field holds the running flag.
    for (const auto& [index, slot] : slots)
        data.push_back(SlotRowFrom(index, *slot, roomId, &DistillerySlotSaveModel::isDistillary));
}

bool DistilleryDataStore::GetDistillarySlotsFor(const std::string& roomId, InShelterSlotsTable& out) const {
    // Cleared first, so a room without rows yields an empty table along with false.
    out.clear();
    bool any = false;
    for (const auto& row : data) {
        if (row.uniqueRoomId != roomId) continue;
        any = true;
        out[row.index] = SlotFromRow(row, &DistillerySlotSaveModel::isDistillary);
    }
    return any;
}
