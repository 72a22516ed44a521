#pragma once
// Slots of the distilleries. The rows are rewritten at every save.
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/shelter/InShelterSlotsData.h"

struct DistillerySlotSaveModel {
    int index = 0;
    bool isUnlock = false;
    std::string startCraftingTime;  // never written or read
    bool isDrity = false;           // never written or read
    bool isCollected = false;
    bool isDistillary = false;  // a job is running
    std::string uniqueRoomId;
    std::string timerId;
    int lvlRequired = 0;
    int premiumPrice = 0;
};
HOLDOUT_JSON(DistillerySlotSaveModel, index, isUnlock, startCraftingTime, isDrity, isCollected, isDistillary,
             uniqueRoomId, timerId, lvlRequired, premiumPrice)

struct DistilleryDataStore {
    std::vector<DistillerySlotSaveModel> data;

    void ResetData() { data.clear(); }
    void SaveDistillarySlots(const InShelterSlotsTable& slots, const std::string& roomId);
    // A fresh table of the room's slots; a later row with the same index replaces the earlier one.
    bool GetDistillarySlotsFor(const std::string& roomId, InShelterSlotsTable& out) const;
};
HOLDOUT_JSON(DistilleryDataStore, data)
