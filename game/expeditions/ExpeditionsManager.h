#pragma once
// Trips per location, the map, expedition buffs and the expedition part of the save.
//
// Built so far: the start-up (main-scene action and `isReady`), the trip table with its save and
// load, and the trip tally read when the application loses and regains focus. Still to come with the
// expeditions issue: the map (whose registration the main-scene action will wait for, and whose
// button gives the last location's position), travel, locations, fights and quests.
#include <string>
#include <vector>

#include "game/expeditions/AcquiredEquipmentInExpedition.h"
#include "game/frame/ExpeditionsSaveDataStore.h"
#include "game/frame/Singleton.h"

class LocationController;
struct LocationSettingsData;
class SlotItem;

class ExpeditionsManager : public Singleton<ExpeditionsManager> {
public:
    struct LocationTrips {
        std::string locationId;
        int tripCount = 0;
        int nextLootPos = 0;
        bool hasRisk = false;
        float risk = -1;
    };

    bool isReady = false;
    ::AcquiredEquipmentInExpedition AcquiredEquipmentInExpedition;
    int DeathCounter = 0;
    // Trips by location, in the order first made; quest rows by quest as saved.
    std::vector<LocationTrips> trips;
    std::vector<QuestSaveModel> locationQuests;
    int lastLocation = 0;

    void InitExpeditionsManager();
    // Step 5 of the game manager's save: one location row per location with trips.
    void SaveExpeditionData();
    void LoadExpeditionData();
    // The item details of a cell of the location screen; the location screen comes with the
    // expeditions issue.
    void OpenItemDetails(SlotItem* slot) { (void)slot; }
    // Closes the world map panel, which comes with the expeditions issue.
    void CloseMapUI() {}
    // Opens (true) or closes the world map panel, which comes with the expeditions issue.
    void OpenMap(bool value) { (void)value; }
    // The trip to a location; travel comes with the expeditions issue.
    void StartTrip(const LocationSettingsData* location) { (void)location; }
    // Trips made to the location, clamped to [0, its number of expedition rooms].
    int GetClampTripCount(const LocationSettingsData* location) const;
    // The travel map's stat display, which comes with the expeditions issue.
    void UpdateDisplayStats(float energy, float maximumEnergy, float health, float maximumHealth, float food) {
        (void)energy, (void)maximumEnergy, (void)health, (void)maximumHealth, (void)food;
    }
    // The ammunition-capacity buff of the running expedition; buffs come with the expeditions issue.
    int TryGetCurrentAmmoCapacityBuffChange() const { return 0; }
    // The survivor walks or fights on the location; the walker comes with the expeditions issue.
    bool IsSurvivorWalkingOnLocation() const { return false; }
    bool IsSurvivorFightingOnLocation() const { return false; }
    // Returns to exploring after the found items are handled, refreshes the location's equipment
    // cells, and retreats to the shelter; the location comes with the expeditions issue.
    void CheckLeaveLocation() {}
    void RefreshLocationEquipment() {}
    void RetreatFromLocation() {}
    // The controller of the location being played; none while the survivor is in the shelter (and
    // always none until the locations come with the expeditions issue).
    LocationController* actualLocationController = nullptr;
};
