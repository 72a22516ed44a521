/*
 * Computes what a room offers at a given level from its base values and upgrade rows. Row i counts
 * from level i + 2 on, so a level-1 room has passed no row.
 */
#include "game/frame/data/ShelterKinds.h"

std::vector<const ItemData*> CraftingShelterData::RefreshCraftList(int roomLvl) const {
    std::vector<const ItemData*> list;
    for (const ItemData* item : craftingItems) {
        // The marks are written into the shared item definitions, so a later call for another room
        // or level overwrites them.
        item->requiredRoomLvl = 0;
        item->requiredRoomLvlReach = true;
        list.push_back(item);
    }
    for (int i = 0; i < UpgradeRowCount(); ++i) {
        for (const ItemData* item : CraftingRow(i)->newItems) {
            item->requiredRoomLvl = i + 2;
            // At room level 3, rows 0 and 1 are reached and row 2 is listed as locked, with
            // required level 4.
            item->requiredRoomLvlReach = i < roomLvl - 1;
            list.push_back(item);
        }
    }
    return list;
}

float RestShelterData::RestoreTimeAtLevel(int64_t timeToFullRestoreEnergySleepOffline, int level) const {
    float time = static_cast<float>(timeToFullRestoreEnergySleepOffline);
    // With a base of 28800 and rows of 600 and 900, level 3 gives 27300.
    for (int i = 0; i + 2 <= level && i < UpgradeRowCount(); ++i) time -= upgradesSettings.rows[i].timeToRestoreEnergyLessBy;
    return time;
}

int DistilleryUpgradeRow::MaxSkillLevel(SpecialItemType skill) const {
    for (const SkillLabUpgrade& entry : skillLabUpgrades)
        if (entry.specialItemType == skill) return entry.maxLevel;
    // Tells a skill without an entry apart from one whose maximum is 0.
    return -1;
}

float RadioStationShelterData::OfferRefreshTimeAtLevel(int level) const {
    float time = timerToResetOffer;
    // Level 2 subtracts row 0 only; levels beyond the last row change nothing more.
    for (int i = 0; i + 2 <= level && i < UpgradeRowCount(); ++i) time -= upgradesSettings.rows[i].reduceOffersRefreshTimeBy;
    return time;
}

int PowerGenerationShelterData::RoomSpaceAtLevel(int level) const {
    // At level 1 the sum is 0 and the base count stands alone.
    return addSlotsToShelterCount +
           upgradesSettings.SumPassedRows<int>(level, [](const PowerGeneratorUpgradeRow& r) { return r.addSpaceCount; });
}
