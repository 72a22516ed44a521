#pragma once
// The built rooms, one row per room in build order, edited in place while playing. Rows of the other
// room stores find their room by the identifier made here.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

struct ShelterData;

struct ShelterSaveModel {
    std::string uniqueID;       // the room's identifier, "Garden#157"
    std::string shelterDataId;  // the room definition's Id
    std::string startBuildTime;    // time text, universal time
    std::string startUpgradeTime;  // time text
    bool isUpgrade = false;
    int lvl = 0;
};
HOLDOUT_JSON(ShelterSaveModel, uniqueID, shelterDataId, startBuildTime, startUpgradeTime, isUpgrade, lvl)

struct ShelterSaveDataStore {
    std::vector<ShelterSaveModel> data;

    // Appends a row for a room just bought: building from now (universal time), no upgrade yet,
    // level 0. Returns its new identifier.
    std::string SaveShelter(const ShelterData& shelterData);
    // "<shelterName>#<rooms of that name><day of month><second>", both of the current universal time;
    // the count is raised while the identifier is taken, so the result names no existing row.
    std::string GenerateNextId(const ShelterData& shelterData) const;

    // The first row with that identifier; the earliest representable time when there is none.
    engine::DateTime GetStartBuildTime(const std::string& id) const;
    engine::DateTime GetStartUpgradeTime(const std::string& id) const;
    // These three change every row with that identifier.
    void SetBuildTime(const std::string& id, const engine::DateTime& time);
    void SetStartUpgradeTime(const std::string& id, const engine::DateTime& time);
    void SetLvL(const std::string& id, int lvl);
    // These two use the first row with that identifier.
    void SetIsUpgrade(const std::string& id, bool value);
    bool IsUpgrade(const std::string& id) const;
    void RemoveShelter(const std::string& id);
    const std::vector<ShelterSaveModel>& GetShelters() const { return data; }

private:
    const ShelterSaveModel* First(const std::string& id) const;
};
HOLDOUT_JSON(ShelterSaveDataStore, data)
