#pragma once
// The fields every saved room-slot row shares with the slot it stands for. Each row kind names its
// own flag for a running job (`isDistillary`, `isPlant`), passed as `busy`.
#include <memory>
#include <string>

#include "game/shelter/InShelterSlotsData.h"

template <class Row>
Row SlotRowFrom(int index, const InShelterSlotsData& slot, const std::string& roomId, bool Row::*busy) {
    Row row;
    row.index = index;
    row.isUnlock = slot.isUnlock;
    row.isCollected = slot.isCollected;
    row.uniqueRoomId = roomId;
    row.timerId = slot.timerId;
    row.*busy = slot.inAction;
    row.lvlRequired = slot.requiredLvl;
    row.premiumPrice = slot.premiumPrice;
    return row;
}

template <class Row>
std::shared_ptr<InShelterSlotsData> SlotFromRow(const Row& row, bool Row::*busy) {
    auto slot = std::make_shared<InShelterSlotsData>();
    slot->index = row.index;
    slot->isUnlock = row.isUnlock;
    slot->isCollected = row.isCollected;
    slot->timerId = row.timerId;
    slot->inAction = row.*busy;
    slot->requiredLvl = row.lvlRequired;
    slot->premiumPrice = row.premiumPrice;
    return slot;
}
