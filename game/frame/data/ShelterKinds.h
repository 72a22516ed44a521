#pragma once
// The sixteen room kinds: each definition class, its settings and its row class.
#include <vector>

#include "game/frame/data/ItemData.h"
#include "game/frame/data/ItemEnums.h"
#include "game/frame/data/OfferData.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/frame/data/ShelterData.h"

// Rows of the rooms that craft: items added to the craft list from room level index + 2.
struct CraftingUpgradeRow : ShelterUpgradeRow {
    std::vector<const ItemData*> newItems;
};
struct SpaceUpgradeRow : ShelterUpgradeRow {
    int addSpaceCount = 0;
};

// Garden 0
struct GardenUpgradeRow : SpaceUpgradeRow {};  // addSpaceCount: garden slots added
struct GardenUpgradeSettings : UpgradeSettingsOf<GardenUpgradeRow> {};
struct GardenShelterData : ShelterDataWith<GardenUpgradeSettings> {
    std::vector<const ItemData*> itemsToPlant;  // the seeds offered
    std::vector<SlotsData> slotsData;
};

// Kitchen 1, GunsmithWorkshop 3, Pharmacy 5, ClothingWorkshop 12, Workshop 13
struct KitchenUpgradeRow : CraftingUpgradeRow {};
struct KitchenUpgradeSettings : UpgradeSettingsOf<KitchenUpgradeRow> {};
struct GunsmithUpgradeRow : CraftingUpgradeRow {};
struct GunsmithUpgradeSettings : UpgradeSettingsOf<GunsmithUpgradeRow> {};
struct PharmacyUpgradeRow : CraftingUpgradeRow {};
struct PharmacyUpgradeSettings : UpgradeSettingsOf<PharmacyUpgradeRow> {};
struct ClothingUpgradeRow : CraftingUpgradeRow {};
struct ClothingUpgradeSettings : UpgradeSettingsOf<ClothingUpgradeRow> {};
struct WorkshopUgradeRow : CraftingUpgradeRow {};
struct WorkshopUpgradeSettings : UpgradeSettingsOf<WorkshopUgradeRow> {};

// The part the crafting rooms share: items craftable from level 1, then each row's new items.
struct CraftingShelterData : ShelterData {
    std::vector<const ItemData*> craftingItems;

    // The craft list of a room at `roomLvl`, in order: `craftingItems`, then the `newItems` of each
    // row. Writes the run-time room levels of every listed item: 0 and reached for `craftingItems`,
    // index + 2 and (index < roomLvl - 1) for the items of row index.
    std::vector<const ItemData*> RefreshCraftList(int roomLvl) const;
    virtual const CraftingUpgradeRow* CraftingRow(int index) const = 0;
};

template <class Settings>
struct CraftingShelterDataWith : CraftingShelterData {
    Settings upgradesSettings;

    int UpgradeRowCount() const override { return static_cast<int>(upgradesSettings.rows.size()); }
    const ShelterUpgradeRow* UpgradeRow(int index) const override { return upgradesSettings.RowAt(index); }
    const CraftingUpgradeRow* CraftingRow(int index) const override { return upgradesSettings.RowAt(index); }
};

struct KitchenShelterData : CraftingShelterDataWith<KitchenUpgradeSettings> {};
struct GunsmithWorkshopData : CraftingShelterDataWith<GunsmithUpgradeSettings> {};
struct PharmacyShelterData : CraftingShelterDataWith<PharmacyUpgradeSettings> {};
struct ClothingWorkshopShelterData : CraftingShelterDataWith<ClothingUpgradeSettings> {};
struct WorkshopShelterData : CraftingShelterDataWith<WorkshopUpgradeSettings> {};

// Gym 2
struct GymUpgradeRow : ShelterUpgradeRow {};
struct GymUpgradeSettings : UpgradeSettingsOf<GymUpgradeRow> {};
struct GymShelterData : ShelterDataWith<GymUpgradeSettings> {
    const PlayerUpgrade* playerUpgradeSettings = nullptr;  // not read: the gym takes the common trainings
};

// Bedroom 4
struct BedroomUpgradeRow : ShelterUpgradeRow {
    float timeToRestoreEnergyLessBy = 0;  // seconds taken off the full-sleep time
};
struct BedroomUpgradeSettings : UpgradeSettingsOf<BedroomUpgradeRow> {};
struct RestShelterData : ShelterDataWith<BedroomUpgradeSettings> {
    float timeToFullRestoreEnergy = 0;

    // Full-sleep seconds at `level`: the survivor's level-1 time minus the reductions of the passed rows.
    float RestoreTimeAtLevel(int64_t timeToFullRestoreEnergySleepOffline, int level) const;
};

// Fridge 6, Storage 7, WeaponStorage 14: a storage section's slots.
struct FridgeUpgradeRow : SpaceUpgradeRow {};
struct FridgeUpgradeSettings : UpgradeSettingsOf<FridgeUpgradeRow> {};
struct StorageUpgradeRow : SpaceUpgradeRow {};
struct StorageUpgradeSettings : UpgradeSettingsOf<StorageUpgradeRow> {};
struct WeaponStorageUpgradeRow : SpaceUpgradeRow {};
struct WeaponStorageUpgradeSettings : UpgradeSettingsOf<WeaponStorageUpgradeRow> {};

template <class Settings>
struct StorageSectionShelterData : ShelterDataWith<Settings> {
    int startStorageSize = 10;

    // Section slots at `level`: the start size plus the passed rows' `addSpaceCount`.
    int CapacityAtLevel(int level) const {
        return startStorageSize + this->upgradesSettings.template SumPassedRows<int>(
                                      level, [](const SpaceUpgradeRow& r) { return r.addSpaceCount; });
    }
    // Section slots at the top level: every row added.
    int MaxCapacity() const {
        return startStorageSize +
               this->upgradesSettings.template SumAllRows<int>([](const SpaceUpgradeRow& r) { return r.addSpaceCount; });
    }
    // The section the room's slots belong to.
    virtual StorageType Section() const = 0;
};

struct FridgeShelterData : StorageSectionShelterData<FridgeUpgradeSettings> {
    StorageType Section() const override { return StorageType::Fridge; }
};
struct StorageShelterData : StorageSectionShelterData<StorageUpgradeSettings> {
    StorageType Section() const override { return StorageType::Storage; }
};
struct WeaponStorageShelterData : StorageSectionShelterData<WeaponStorageUpgradeSettings> {
    StorageType Section() const override { return StorageType::Weapon; }
};

// Distillery 8: also the skill lab.
struct SkillLabUpgrade {
    SpecialItemType specialItemType = SpecialItemType::None;
    int maxLevel = 0;
};
struct DistilleryUpgradeRow : SpaceUpgradeRow {  // addSpaceCount is not read
    using SkillLabUpgrade = ::SkillLabUpgrade;
    std::vector<SkillLabUpgrade> skillLabUpgrades;

    // The skill's level limit in this row; -1 when the row has no entry for it.
    int MaxSkillLevel(SpecialItemType skill) const;
};
struct DistilleryUpgradeSettings : UpgradeSettingsOf<DistilleryUpgradeRow> {};
struct DistilleryShelterData : ShelterDataWith<DistilleryUpgradeSettings> {
    const ItemData* returnItem = nullptr;  // the one drink it makes; its timeToCraft is the job time
    std::vector<SlotsData> slotsData;

    // Its rows also give the skill lab's limits at each level, so it tops out one level earlier.
    int GetRoomMaxLvl() const override { return UpgradeRowCount() - 1; }
};

// RepairWorkshop 9
struct RepairWorkshopUpgradeRow : SpaceUpgradeRow {};  // addSpaceCount: repair slots added
struct RepairWorkshopUpgradeSettings : UpgradeSettingsOf<RepairWorkshopUpgradeRow> {};
struct RepairShelterData : ShelterDataWith<RepairWorkshopUpgradeSettings> {
    std::vector<SlotsData> slotsData;
};

// RadioStation 10
struct RadioStationUpgradeRow : ShelterUpgradeRow {
    std::vector<const OfferData*> newOffers;
    float reduceOffersRefreshTimeBy = 0;
};
struct RadioStationUpgradeSettings : UpgradeSettingsOf<RadioStationUpgradeRow> {};
struct RadioStationShelterData : ShelterDataWith<RadioStationUpgradeSettings> {
    float timerToResetOffer = 0;  // seconds between offer renewals
    std::vector<const OfferData*> offers;

    // Renewal seconds at `level`: the base time minus the reductions of the passed rows.
    float OfferRefreshTimeAtLevel(int level) const;
};

// PowerGenerator 11
struct PowerGeneratorUpgradeRow : SpaceUpgradeRow {};  // addSpaceCount: rooms added to the limit
struct PowerGeneratorUpgradesSettings : UpgradeSettingsOf<PowerGeneratorUpgradeRow> {};
struct PowerGenerationShelterData : ShelterDataWith<PowerGeneratorUpgradesSettings> {
    int addSlotsToShelterCount = 0;  // rooms a generator adds at level 1

    // Rooms one generator adds at `level`.
    int RoomSpaceAtLevel(int level) const;
};

// Other 15 is a plain ShelterData.
