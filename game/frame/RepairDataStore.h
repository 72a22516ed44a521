#pragma once
// Slots of the repair workshops. The rows are rewritten at every save. A row names the item under
// repair by its cell: the container tag and the cell's position there (the hands' weapon and
// armour cells are 5 and 6), through which the item hub finds the cell again.
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/shelter/InShelterSlotsData.h"

class RepairWorkshopShelter;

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
    // One row per slot of the table, in the table's order.
    void SaveRepairSlots(const InShelterSlotsTable& slots, const std::string& roomId);
    // A new table of the room's slots with their cells found again; a running or uncollected repair
    // is tied back to the room. A later row with the same index replaces an earlier one. True when
    // any row belongs to the room.
    bool GetRepairSlotsFor(RepairWorkshopShelter* room, const std::string& roomId, InShelterSlotsTable& slots) const;
};
HOLDOUT_JSON(RepairDataStore, data)
