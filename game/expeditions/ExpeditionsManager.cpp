#include "game/expeditions/ExpeditionsManager.h"

#include <algorithm>

#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/LocationSettingsData.h"

void ExpeditionsManager::InitExpeditionsManager() {
    // The wait for the map comes with the map.
    GameManager::instance().RegisterOnMainSceneRun([this] { isReady = true; });
}

void ExpeditionsManager::SaveExpeditionData() {
    auto& store = UserPreferences::instance().playerData.savedExpeditions;
    store.Clear();
    for (const auto& location : trips)
        store.SaveLocationRow({location.locationId, location.tripCount, location.nextLootPos,
                               location.hasRisk ? location.risk : -1.0f});
    store.SaveLastLocationPosIndex(lastLocation);
}

void ExpeditionsManager::LoadExpeditionData() {
    const auto& store = UserPreferences::instance().playerData.savedExpeditions;
    trips.clear();
    for (const auto& row : store.GetLocationData()) {
        LocationTrips location;
        location.locationId = row.uniqueID;
        location.tripCount = row.tripCount;
        location.nextLootPos = row.nextLootPos;
        location.hasRisk = row.expeditionRisk >= 0;
        location.risk = row.expeditionRisk;
        trips.push_back(location);
    }
    locationQuests = store.GetQuestData();
    lastLocation = store.GetLastLocationPos();
}

int ExpeditionsManager::GetClampTripCount(const LocationSettingsData* location) const {
    if (!location) return 0;
    for (const auto& entry : trips)
        if (entry.locationId == location->Id) return std::clamp(entry.tripCount, 0, location->GetMaxTripCount());
    return 0;
}
