#pragma once
// One location of the map with its room sequence, risk, loot and enemies. Its display name is the
// asset's `name`, which is also the suffix of its analytics visit event.
#include <string>
#include <vector>

#include "game/frame/data/AudioData.h"
#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/EnemyData.h"
#include "game/frame/data/ExpeditionEnums.h"
#include "game/frame/data/LootData.h"
#include "game/frame/data/QuestData.h"

struct LocationSettingsData : BaseScriptableObject {
    LocationLVLDificulty locationLVLDificulty = LocationLVLDificulty::Low;
    std::string darkIcon;
    std::string normalIcon;
    std::vector<const LocationSettingsData*> locationsNeedToUnlock;
    const AudioData* locationAudioData = nullptr;
    const AudioData* footstepsAudioData = nullptr;
    float totalLostEnergy = 0;
    float totalLostHunger = 0;
    bool applayRiskWhenLocationEnd = false;
    float startRiskValue = 0;
    float increaseRiskAfterKillEnemy = 0;
    float increaseRiskWhenNoFindEnemy = 0;
    std::string seneName;
    std::string centerPartAR;
    std::string loopPartAr;
    int totalPickUpItems = 0;
    float distanceBetweenSpawnItems = 1;
    std::vector<const LootBoxData*> locationLootNormal;
    std::vector<const LootBoxData*> locationLootPremium;
    int startPremiumLootPos = 0;
    int iterratoionPremiumLootPosValue = 0;
    std::vector<LootBoxExtendedData> locationLootWithProbability;
    std::vector<LootResourceExtendedData> lootResources;
    float distanceBetweenSpawnEnemys = 1;
    int minEnemySpawnCount = 0;
    int maxEnemySpawnCount = 0;
    std::vector<LocationEnemyData> locationEnemys;
    std::vector<EnemysExpeditionPosition> bosess;
    std::vector<const QuestData*> locationQuests;
    std::vector<std::string> buffNpcPrefabs;
    std::vector<Enums::ExpeditionRoom> ExpeditionRooms;

    int GetMaxTripCount() const { return static_cast<int>(ExpeditionRooms.size()); }
    // "LOW", "MEDIUM", "HARD"; "" for any other value.
    std::string GetLocationLvlDificultyName() const;
};
