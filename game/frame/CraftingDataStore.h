#pragma once
// Crafting jobs of the crafting rooms (workshop, clothing and gunsmith workshops, kitchen, pharmacy).
// The rows are rewritten at every save; at start they are decoded once into a table of job lists by
// room, and each room keeps and changes the list it is handed.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"
#include "game/shelter/InShelterCraftingData.h"

struct ItemData;

struct CraftingItemModel {
    std::string shelterId;
    std::string itemId;
    std::string timerId;
    bool isCollected = false;
    bool inAction = false;
};
HOLDOUT_JSON(CraftingItemModel, shelterId, itemId, timerId, isCollected, inAction)

using CraftingJobList = std::shared_ptr<std::vector<InShelterCraftingData>>;

struct CraftingDataStore {
    std::vector<CraftingItemModel> savedData;
    bool isDecode = false;
    std::unordered_map<std::string, CraftingJobList> data;  // room identifier -> its jobs (not saved)

    void ResetData() { savedData.clear(); }
    // `index` is not stored.
    void SaveCraftingData(const InShelterCraftingData& job, int index, const std::string& roomId);
    // Once per decode state: the saved rows become jobs in a fresh table. A row whose item the data no
    // longer holds is left out with an error line.
    void DecodeSavedData();
    // The room's very list (true), or a new empty list that is not entered in the table (false).
    bool GetCraftingDataFor(const std::string& roomId, CraftingJobList& out);

    // Kept for the rooms that call them; they look the item up among room identifiers, so they
    // never find anything, and no caller relies on an effect.
    void RemoveCraftingItem(const ItemData& item);
    bool IsCrafting(const ItemData& item) const;
    void SetCraftTime(const ItemData& item, float time) {}
};
HOLDOUT_JSON(CraftingDataStore, savedData, isDecode)
