#pragma once
// Beds of the gardens. The rows are rewritten at every save.
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/shelter/InShelterSlotsData.h"

struct GardenSlotSaveModel {
    int index = 0;
    bool isUnlock = false;
    std::string startCraftingTime;  // never written or read
    bool isDrity = false;           // never written or read
    bool isCollected = false;
    bool isPlant = false;  // something grows
    std::string uniqueRoomId;
    std::string timerId;
    std::string itemId;  // the planted seed's Id
    bool isCollectedOneTime = false;
    int lvlRequired = 0;
    int premiumPrice = 0;
};
HOLDOUT_JSON(GardenSlotSaveModel, index, isUnlock, startCraftingTime, isDrity, isCollected, isPlant, uniqueRoomId,
             timerId, itemId, isCollectedOneTime, lvlRequired, premiumPrice)

struct GardenSaveDataStore {
    std::vector<GardenSlotSaveModel> data;

    void ResetData() { data.clear(); }
    void SaveDardenSlots(const InShelterSlotsTable& slots, const std::string& roomId);
    // A new table of the room's beds; the seed is looked up when a bed is planted or not collected
    // (a seed the data no longer holds leaves the bed without one, with an error line).
    bool GetGardenSlotsFor(const std::string& roomId, InShelterSlotsTable& out) const;
};
HOLDOUT_JSON(GardenSaveDataStore, data)
