/*
 * Filters one room's rows out of the player's job stores by the room id each row carries, holds
 * them as copies, and appends them to the stores on request. Take replaces whatever was held
 * before, while PutBack only adds: run against stores that still contain these rows, it would
 * leave them there twice. HoldsWork answers from the held copies, not from the stores.
 */
#include "game/shelter/SavedJobRows.h"

#include <algorithm>

#include "game/frame/PlayerData.h"

namespace {

template <class Row, class Field>
std::vector<Row> RowsOf(const std::vector<Row>& rows, Field Row::*roomField, const std::string& roomId) {
    std::vector<Row> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out), [&](const Row& r) { return r.*roomField == roomId; });
    return out;
}

template <class Row>
void Append(std::vector<Row>& to, const std::vector<Row>& rows) {
    to.insert(to.end(), rows.begin(), rows.end());
}

}  // namespace

void SavedJobRows::Take(const PlayerData& data, const std::string& roomId) {
    crafting = RowsOf(data.craftingSaveData.savedData, &CraftingItemModel::shelterId, roomId);
    disassembly = RowsOf(data.workshopDataStore.savedData, &DisassembleSaveModel::shelterId, roomId);
    repair = RowsOf(data.repairSaveData.data, &RepairItemModel::uniqueRoomId, roomId);
    distillery = RowsOf(data.distilarySaveData.data, &DistillerySlotSaveModel::uniqueRoomId, roomId);
    garden = RowsOf(data.gardenSaveData.data, &GardenSlotSaveModel::uniqueRoomId, roomId);
    offers = RowsOf(data.offersSaveData.data, &OffersSaveModel::shelterId, roomId);
}

void SavedJobRows::PutBack(PlayerData& data) const {
    Append(data.craftingSaveData.savedData, crafting);
    if (!crafting.empty()) data.craftingSaveData.isDecode = false;
    Append(data.workshopDataStore.savedData, disassembly);
    if (!disassembly.empty()) data.workshopDataStore.isDecode = false;
    Append(data.repairSaveData.data, repair);
    Append(data.distilarySaveData.data, distillery);
    Append(data.gardenSaveData.data, garden);
    Append(data.offersSaveData.data, offers);
}

// Rows in `offers` are not looked at, so a room holding nothing else answers false. A disassembly
// row counts by its mere presence; in the other four kinds a row whose work flag is off still
// counts until its isCollected is set.
bool SavedJobRows::HoldsWork() const {
    return std::any_of(crafting.begin(), crafting.end(), [](const auto& r) { return r.inAction || !r.isCollected; }) ||
           !disassembly.empty() ||
           std::any_of(repair.begin(), repair.end(), [](const auto& r) { return r.isRepair || !r.isCollected; }) ||
           std::any_of(distillery.begin(), distillery.end(), [](const auto& r) { return r.isDistillary || !r.isCollected; }) ||
           std::any_of(garden.begin(), garden.end(), [](const auto& r) { return r.isPlant || !r.isCollected; });
}
