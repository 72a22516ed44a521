#include "game/frame/DistilleryDataStore.h"

void DistilleryDataStore::SaveDistillarySlots(const InShelterSlotsTable& slots, const std::string& roomId) {
    for (const auto& [index, slot] : slots) {
        DistillerySlotSaveModel row;
        row.index = index;
        row.isUnlock = slot->isUnlock;
        row.isCollected = slot->isCollected;
        row.uniqueRoomId = roomId;
        row.timerId = slot->timerId;
        row.isDistillary = slot->inAction;
        row.lvlRequired = slot->requiredLvl;
        row.premiumPrice = slot->premiumPrice;
        data.push_back(row);
    }
}

bool DistilleryDataStore::GetDistillarySlotsFor(const std::string& roomId, InShelterSlotsTable& out) const {
    out.clear();
    bool any = false;
    for (const auto& row : data) {
        if (row.uniqueRoomId != roomId) continue;
        any = true;
        auto slot = std::make_shared<InShelterSlotsData>();
        slot->index = row.index;
        slot->isUnlock = row.isUnlock;
        slot->isCollected = row.isCollected;
        slot->timerId = row.timerId;
        slot->inAction = row.isDistillary;
        slot->requiredLvl = row.lvlRequired;
        slot->premiumPrice = row.premiumPrice;
        out[row.index] = slot;
    }
    return any;
}
