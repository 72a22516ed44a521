#pragma once
// The steps the location's exit windows share on the way home.
class LocationController;

class ExpeditionHome {
public:
    // A survivor who died is respawned without a stat change. One who walks home alive (a finished
    // location, a retreat) is not: a respawn would count as a death's and start the recovery offer.
    static void Respawn();
    // Leaves the location: unloads it, closes the map, refreshes the stored-items totals.
    static void EndVisit(LocationController* location);
    static void OpenGemShop();
};
