#pragma once
// The root record of the save file: everything the game keeps between runs except the few values in
// the settings store. The save manager owns the one live record; every subsystem changes its own
// fields in place and the next save writes the whole record. Field names are the JSON keys, in this
// order; times are time texts (TimeText.h) and an empty text means none.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "game/frame/CraftingDataStore.h"
#include "game/frame/DistilleryDataStore.h"
#include "game/frame/ExpeditionsSaveDataStore.h"
#include "game/frame/GardenSaveDataStore.h"
#include "game/frame/ItemSaveDataStore.h"
#include "game/frame/OffersDataStore.h"
#include "game/frame/RecipeSaveDataStore.h"
#include "game/frame/RepairDataStore.h"
#include "game/frame/ShelterSaveDataStore.h"
#include "game/frame/TimerSavaDataStore.h"
#include "game/frame/WorkshopDataStore.h"
#include "game/frame/data/PlayerUpgrade.h"

// One saved training upgrade.
struct UpgeadeSaveRow {
    PLayerUpgradeEnum upgrade = PLayerUpgradeEnum::Vigor;
    int upgradeLvL = 0;
    std::string timerID;
    bool inUpgrade = false;
};
HOLDOUT_JSON(UpgeadeSaveRow, upgrade, upgradeLvL, timerID, inUpgrade)

// The survivor's part of the save.
struct PlayerSaveData {
    float energyAmount = 0;
    float healthAmount = 0;
    float hungerAmount = 0;
    float preparednessAmount = 0;
    int lvl = 1;
    int64_t exp = 0;  // cumulative experience; 64 bits so that it cannot wrap
    std::string lastTimeLogout;
    std::string lastTimeDailyReward;
    bool isRecoveryPackageTaken = false;
    std::string recoveryPackageTimerId;
    bool recoveryPackageUsed = false;
    std::string shopRotatioTimerId;
    int actualShopRotationMoney = 0;
    int actualShopRotationGems = 0;
    bool isBeginnerPackageTaken = false;
    std::string lastTimeBeginnerPackageTaken;
    std::vector<int> claimedBeginnerPackage;
    int actualBeginnerPackage = 0;
    int buyPackageIndex = 0;
    bool isBeginnerPackageEnd = false;
    bool isSpecialPackageTaken = false;
    std::string beginnerPackageTimerId;
    int refillSleepCount = 0;
    int refillAdCount = 0;
    std::string refillAdTimer;
    std::vector<UpgeadeSaveRow> upgrades;
    bool isIntersitialReviveTaken = false;
    std::string intersitialReviveTimerId;

    void SaveLvLData(int level, int64_t experience) {
        lvl = level;
        exp = experience;
    }
    void SaveBasicParameters(float energy, float health, float hunger) {
        energyAmount = energy;
        healthAmount = health;
        hungerAmount = hunger;
    }
    void SavePrepardnes(float preparedness) { preparednessAmount = preparedness; }

    // Logs "Logout time " with the time and stores it. Reading gives the latest representable time
    // when none is stored.
    void SetLogoutTime(const engine::DateTime& time);
    engine::DateTime GetLogoutTime() const;
    bool HasLogoutTime() const { return !lastTimeLogout.empty(); }
    // Logs "Daily Reward time " with the time and stores it. Reading gives now when none is stored.
    void SetDailtRewardTime(const engine::DateTime& time);
    engine::DateTime GetDailtRewardTime() const;
    void SetLastTimeBeginnerPackageTaken(const engine::DateTime& time);
    engine::DateTime GetLastTimeBeginnerPackageTake() const;

    // The next beginner pack set that is not claimed yet, wrapping; false (nothing changed) when
    // there are no sets or every set is claimed.
    bool IncrementBeginnerPackageRotation();
    // Each advances by one, back to 0 at the number of offer sets of the shop settings.
    void IncrementShopRotationGems();
    void IncrementShopRotationMoney();
    bool IncrementShopRotation();  // gems then money; always true
    int GetActualShopRotationGems() const { return actualShopRotationGems; }
    int GetActualShopRotationMoney() const { return actualShopRotationMoney; }
    int GetBeginnerPackageRotation() const { return actualBeginnerPackage; }
    void ClaimBeginnerPackage(int index) { claimedBeginnerPackage.push_back(index); }
    void SaveUpgrade(const UpgeadeSaveRow& row) { upgrades.push_back(row); }
};
HOLDOUT_JSON(PlayerSaveData, energyAmount, healthAmount, hungerAmount, preparednessAmount, lvl, exp, lastTimeLogout,
             lastTimeDailyReward, isRecoveryPackageTaken, recoveryPackageTimerId, recoveryPackageUsed,
             shopRotatioTimerId, actualShopRotationMoney, actualShopRotationGems, isBeginnerPackageTaken,
             lastTimeBeginnerPackageTaken, claimedBeginnerPackage, actualBeginnerPackage, buyPackageIndex,
             isBeginnerPackageEnd, isSpecialPackageTaken, beginnerPackageTimerId, refillSleepCount, refillAdCount,
             refillAdTimer, upgrades, isIntersitialReviveTaken, intersitialReviveTimerId)

struct PlayerData {
    bool rodoActepted = false;
    int money = 500;
    int gems = 235;
    std::string saveDate;
    bool firstRun = true;
    bool sound = true;
    bool music = true;
    bool dailyReward = true;
    std::string dailyRewardTimerId;
    bool firstLocationInfo = false;
    int maxShelterDeep = 0;
    int saveProgress = 0;
    bool HasFinishedTutorial = false;
    bool HasCheckedTowerDefense = false;
    bool isDead = false;
    bool isDeadInLocation = false;
    bool isWithoutRewardedAdOn = true;
    int dailyRewardsProgress = 0;
    std::vector<int> claimedDailyRewards;
    PlayerSaveData playerSaveData;
    CraftingDataStore craftingSaveData;
    WorkshopDataStore workshopDataStore;
    ShelterSaveDataStore savedShelters;
    ItemSaveDataStore savedStoreItems;
    ItemSaveBackpackStore savedBackPackItems;
    ItemSaveDataOnHand savedOnHandItems;
    RecipeSaveDataStore savedRecipes;
    ExpeditionsSaveDataStore savedExpeditions;
    DistilleryDataStore distilarySaveData;
    RepairDataStore repairSaveData;
    TimerSavaDataStore savedTimers;
    OffersDataStore offersSaveData;
    GardenSaveDataStore gardenSaveData;
    int deathsCount = 0;
    int buyPackageCount = 0;
    int expeditionsCount = 0;
    int completeMissionsCount = 0;
    int watchAdCount = 0;
    int fightRetreatCount = 0;
    int adReviveCount = 0;
    int cashReviveCount = 0;
    int expandLootBoxCount = 0;
    int adRepairCount = 0;
    int adAddEnergyCount = 0;
};
HOLDOUT_JSON(PlayerData, rodoActepted, money, gems, saveDate, firstRun, sound, music, dailyReward, dailyRewardTimerId,
             firstLocationInfo, maxShelterDeep, saveProgress, HasFinishedTutorial, HasCheckedTowerDefense, isDead,
             isDeadInLocation, isWithoutRewardedAdOn, dailyRewardsProgress, claimedDailyRewards, playerSaveData,
             craftingSaveData, workshopDataStore, savedShelters, savedStoreItems, savedBackPackItems, savedOnHandItems,
             savedRecipes, savedExpeditions, distilarySaveData, repairSaveData, savedTimers, offersSaveData,
             gardenSaveData, deathsCount, buyPackageCount, expeditionsCount, completeMissionsCount, watchAdCount,
             fightRetreatCount, adReviveCount, cashReviveCount, expandLootBoxCount, adRepairCount, adAddEnergyCount)
