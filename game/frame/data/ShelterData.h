#pragma once
// Room definitions: the part common to every room kind, and the upgrade rows. Row i describes the
// upgrade from room level i + 1 to i + 2 (rooms start at level 1); anything asked beyond the last
// row is 0. A room's top level is GetRoomMaxLvl() + 1: the upgrade is offered while the room's
// level is at most GetRoomMaxLvl().
#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/data/AudioData.h"
#include "game/frame/data/BaseScriptableObject.h"

enum class ShelterType : int32_t {
    Garden = 0,
    Kitchen = 1,
    Gym = 2,
    GunsmithWorkshop = 3,
    Bedroom = 4,
    Pharmacy = 5,
    Fridge = 6,
    Storage = 7,
    Distillery = 8,
    RepairWorkshop = 9,
    RadioStation = 10,
    PowerGenerator = 11,
    ClothingWorkshop = 12,
    Workshop = 13,
    WeaponStorage = 14,
    Other = 15,
};

const char* ToString(ShelterType value);

// The four fields every upgrade row carries after its kind-specific ones.
struct ShelterUpgradeRow {
    int skipPrice = 0;          // money price of the upgrade
    int skipPricePremium = 0;   // gems price of doing it at once
    int upgradeTime = 0;        // seconds
    int playerLvlRequired = 0;  // survivor level needed to start it
};

// The settings definition of a room kind: one field, its rows.
template <class Row>
struct UpgradeSettingsOf : BaseScriptableObject {
    std::vector<Row> rows;

    // Sum of `value(row)` over the rows a room at `level` has passed: rows 0 to level - 2.
    template <class T, class F>
    T SumPassedRows(int level, F value) const {
        T sum{};
        for (int i = 0; i + 2 <= level && i < static_cast<int>(rows.size()); ++i) sum += value(rows[i]);
        return sum;
    }
    // Sum over every row: the value at the top level.
    template <class T, class F>
    T SumAllRows(F value) const {
        T sum{};
        for (const Row& row : rows) sum += value(row);
        return sum;
    }
    // Row `index`, or nullptr beyond the rows.
    const Row* RowAt(int index) const {
        return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
    }
};

// One production slot of a garden, distillery or repair workshop.
struct SlotsData {
    int lvlRequired = 0;  // survivor level needed
    bool isPremium = false;
    int premiumPrice = 0;  // gems to unlock
};

struct ShelterData : BaseScriptableObject {
    ShelterType type = ShelterType::Other;
    std::string icon;         // sprite name, shown in the room shop
    std::string simple_icon;  // sprite name
    std::string shelterName;  // the room's display name
    std::string description;
    int totalCount = 0;       // most rooms of this kind
    int requireLvL = 0;       // survivor level needed to build
    int buildTimeSec = 0;
    int price = 0;            // money
    int speedUpBuildPrice = 0;  // gems
    int startLvl = 0;
    std::string roomPrefab;   // template placed into the tower
    const AudioData* audioData = nullptr;
    const AudioData* footStepsAudioData = nullptr;

    // The kind's upgrade rows seen through their common part.
    virtual int UpgradeRowCount() const { return 0; }
    virtual const ShelterUpgradeRow* UpgradeRow(int index) const { return nullptr; }

    // Row `lvl` (callers pass the room level - 1); 0 beyond the last row.
    int GetUpgradePrice(int lvl) const;
    int GetUpgradePremiumPrice(int lvl) const;
    int GetUpgradeTime(int lvl) const;
    int GetRequiredUpgradeLvl(int lvl) const;
    // The number of upgrade rows (the distillery: one less).
    virtual int GetRoomMaxLvl() const { return UpgradeRowCount(); }
    // The highest level a room of this kind reaches.
    int TopLevel() const { return GetRoomMaxLvl() + 1; }
};

// An older form of upgrade data that nothing reads.
struct ShelterUpgrade {
    int upgradeOnLvl = 0;
    int price = 0;
    int skipGemsPrice = 0;
    int upgradeTimeInSec = 0;
};
struct ShelterUpgradeSettings : BaseScriptableObject {
    const ShelterData* shelter = nullptr;
    std::vector<ShelterUpgrade> settings;
};

// A room kind with a settings definition of its own rows.
template <class Settings>
struct ShelterDataWith : ShelterData {
    Settings upgradesSettings;

    int UpgradeRowCount() const override { return static_cast<int>(upgradesSettings.rows.size()); }
    const ShelterUpgradeRow* UpgradeRow(int index) const override { return upgradesSettings.RowAt(index); }
};
