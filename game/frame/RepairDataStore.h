#pragma once
// Slots of the repair workshops. The rows are rewritten at every save.
//
// Still to come with the repair workshop and the item cells: SaveRepairSlots(slots, roomId), which
// writes one row per slot with the held cell's container tag and position, and
// GetRepairSlotsFor(room, roomId, out slots), which finds the cells again through the item hub.
#include <string>
#include <vector>

#include "engine/json/Json.h"

struct RepairItemModel {
    int index = 0;
    bool isUnlock = false;
    bool isCollected = false;
    std::string uniqueRoomId;
    std::string timerId;
    bool isRepair = false;  // a repair is running
    int lvlRequired = 0;
    int premiumPrice = 0;
    std::string startRepairTime;  // never written or read
    bool isDrity = false;         // never written or read
    std::string repairItemId;     // never written or read
    std::string storageTag;       // container tag of the item under repair
    int itemStorageSelfIndex = 0; // its position there (5 the hands' weapon, 6 their armour)
};
HOLDOUT_JSON(RepairItemModel, index, isUnlock, isCollected, uniqueRoomId, timerId, isRepair, lvlRequired, premiumPrice,
             startRepairTime, isDrity, repairItemId, storageTag, itemStorageSelfIndex)

struct RepairDataStore {
    static constexpr const char* BACKPACKTAG = "EQ_backpack";
    static constexpr const char* STORAGETAG = "EQ_storage";
    static constexpr const char* ONHANDTAG = "EQ_onhand";
    static constexpr const char* YOUFOUNDTAG = "EQ_youfound";

    std::vector<RepairItemModel> data;

    void ResetData() { data.clear(); }
};
HOLDOUT_JSON(RepairDataStore, data)
