#pragma once
// The saved job rows of one room whose production has not been built yet: the room takes its rows
// out of the six job stores when it starts and writes them back unchanged at every save, since the
// save empties those stores and lets every room write its rows again. So no job, bed, slot or
// trade of a saved room is lost while its production code is missing.
#include <string>
#include <vector>

#include "game/frame/CraftingDataStore.h"
#include "game/frame/DistilleryDataStore.h"
#include "game/frame/GardenSaveDataStore.h"
#include "game/frame/OffersDataStore.h"
#include "game/frame/RepairDataStore.h"
#include "game/frame/WorkshopDataStore.h"

struct PlayerData;

struct SavedJobRows {
    std::vector<CraftingItemModel> crafting;
    std::vector<DisassembleSaveModel> disassembly;
    std::vector<RepairItemModel> repair;
    std::vector<DistillerySlotSaveModel> distillery;
    std::vector<GardenSlotSaveModel> garden;
    std::vector<OffersSaveModel> offers;

    // Copies of the room's rows, in store order.
    void Take(const PlayerData& data, const std::string& roomId);
    // Appends the rows to the stores; stores that gain rows are marked as not yet decoded, so that
    // the next load decodes them.
    void PutBack(PlayerData& data) const;
    // A job is running or waits to be collected, or an item is under repair: removing the room now
    // would lose it.
    bool HoldsWork() const;
};
