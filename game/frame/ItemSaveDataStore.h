#pragma once
// Saved rows of the item containers: storage, backpack and hands. Each container decides which
// indexes it fills and how it reads them back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/frame/data/ItemEnums.h"

enum class EquipmentType : int32_t {
    OnHand = 0,
    Backpack = 1,
    Store = 2,
};

struct ItemSaveDataModel {
    int selfIndex = 0;
    int sibilingIndex = 0;
    int leftNeigberIndex = 0;
    int rightNeighberIndex = 0;
    int count = 0;
    std::string itemDataId;
    EquipmentType equipmentType = EquipmentType::OnHand;
    StorageType storeType = StorageType::Storage;
    float condition = 0;
    bool isRepair = false;
};
HOLDOUT_JSON(ItemSaveDataModel, selfIndex, sibilingIndex, leftNeigberIndex, rightNeighberIndex, count, itemDataId,
             equipmentType, storeType, condition, isRepair)

struct ItemSaveDataStore {
    std::vector<ItemSaveDataModel> data;

    void Clear() { data.clear(); }
    void SaveRow(const ItemSaveDataModel& row) { data.push_back(row); }
    void SaveRow(ItemSaveDataModel&& row) { data.push_back(std::move(row)); }
    const std::vector<ItemSaveDataModel>& GetData() const { return data; }
};
HOLDOUT_JSON(ItemSaveDataStore, data)

struct ItemSaveBackpackStore : ItemSaveDataStore {
    std::string actualBackpack;  // item Id of the backpack in use
    std::string lastBackpack;    // item Id of the one before it
};
HOLDOUT_JSON_DERIVED(ItemSaveBackpackStore, ItemSaveDataStore, actualBackpack, lastBackpack)

struct ItemSaveDataOnHand {
    std::vector<ItemSaveDataModel> slotsData;
    std::optional<ItemSaveDataModel> armorData;   // written as null when unset
    std::optional<ItemSaveDataModel> weaponData;

    void Clear() {
        slotsData.clear();
        armorData.reset();
        weaponData.reset();
    }
    void SaveRow(const ItemSaveDataModel& row) { slotsData.push_back(row); }
    void SaveArmor(const ItemSaveDataModel& row) { armorData = row; }
    void SaveWeapon(const ItemSaveDataModel& row) { weaponData = row; }
    const std::vector<ItemSaveDataModel>& GetSlotsData() const { return slotsData; }
    // nullptr for no item: unset, or an empty record as other writers put it.
    const ItemSaveDataModel* GetArmor() const;
    const ItemSaveDataModel* GetWeapon() const;
};
HOLDOUT_JSON(ItemSaveDataOnHand, slotsData, armorData, weaponData)
