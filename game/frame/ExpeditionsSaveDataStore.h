#pragma once
// Per-location trips and the location quests.
#include <string>
#include <vector>

#include "engine/json/Json.h"

struct LocationSaveModel {
    std::string uniqueID;  // location definition Id
    int tripCount = 0;
    int nextLootPos = 0;
    float expeditionRisk = -1;  // -1: no stored risk
};
HOLDOUT_JSON(LocationSaveModel, uniqueID, tripCount, nextLootPos, expeditionRisk)

struct QuestSaveModel {
    std::string locationUniqId;
    std::string questId;
    bool isComplete = false;
};
HOLDOUT_JSON(QuestSaveModel, locationUniqId, questId, isComplete)

// A found item taken out of the backpack while the game was away (focus lost mid-trip), kept in the
// save so that a process killed before focus returned still gives it back at the next start.
struct FoundItemAwayRow {
    std::string itemId;
    int count = 0;
};
HOLDOUT_JSON(FoundItemAwayRow, itemId, count)

struct ExpeditionsSaveDataStore {
    std::vector<LocationSaveModel> locationData;
    std::vector<QuestSaveModel> questData;
    int lastLocation = 0;  // the last visited location's position on the map
    std::vector<FoundItemAwayRow> foundItemsAway;

    // Empties the location rows only; quest rows are never cleared.
    void Clear() { locationData.clear(); }
    void SaveLocationRow(const LocationSaveModel& row) { locationData.push_back(row); }
    const std::vector<LocationSaveModel>& GetLocationData() const { return locationData; }

    // Every row of the same quest takes the new location and state; a new quest is appended.
    void SaveQuestRow(const QuestSaveModel& row) {
        bool matched = false;
        for (auto& r : questData) {
            if (r.questId != row.questId) continue;
            r.locationUniqId = row.locationUniqId;
            r.isComplete = row.isComplete;
            matched = true;
        }
        if (!matched) questData.push_back(row);
    }
    const std::vector<QuestSaveModel>& GetQuestData() const { return questData; }

    // The scripted first expedition resets the trip display; risks and loot positions stay.
    void ClearDataTutorial() {
        for (auto& r : locationData) r.tripCount = 0;
    }
    void SaveLastLocationPosIndex(int index) { lastLocation = index; }
    int GetLastLocationPos() const { return lastLocation; }
};
HOLDOUT_JSON(ExpeditionsSaveDataStore, locationData, questData, lastLocation, foundItemsAway)
