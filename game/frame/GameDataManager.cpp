/*
 * Turns identifiers into data definitions through tables built from the root assets. InitGameData
 * stores the asset pointers and fills the tables, and the other methods only read. Items, offers,
 * quests and locations are found by hash, shelters by a scan of their array, and the remaining
 * getters reach into a root asset behind RequireInit. A strict table look-up made before
 * InitGameData meets an empty table and fails as a missing identifier. No definition is copied or
 * owned: the results point at the assets' own entries, which must outlive their users.
 */
#include "game/frame/GameDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"

namespace {

// A failed strict look-up stops the caller's operation; the log keeps the identifier.
[[noreturn]] void Missing(const std::string& what, const std::string& id) {
    const std::string message = "GameDataManager: no " + what + " with the identifier '" + id + "'";
    engine::Debug::LogError(message);
    throw engine::KeyNotFoundException(message);
}

// The data check stops the start on a duplicate identifier; should one still arrive here, the
// first definition keeps the key and the game goes on.
template <class T>
void Index(std::unordered_map<std::string, const T*>& table, const std::vector<const T*>& entries, const char* what) {
    // emplace leaves an existing key alone and reports false. Given two entries with the Id "a",
    // the table keeps the first while the array still lists both, so GetAllItems can return an
    // entry that no look-up by identifier reaches.
    for (const T* entry : entries)
        if (!table.emplace(entry->Id, entry).second)
            engine::Debug::LogError(std::string("GameDataManager: duplicate ") + what + " identifier '" + entry->Id +
                                    "'; the first one is kept");
}

template <class T>
const T* Lookup(const std::unordered_map<std::string, const T*>& table, const std::string& id, const char* what) {
    const auto it = table.find(id);
    if (it == table.end()) Missing(what, id);
    return it->second;
}

}  // namespace

void GameDataManager::InitGameData(const ItemsGameData* items, const OffersGameData* offers,
                                   const SheltersGameData* shelters, const QuestGameData* quests,
                                   const CommonGameData* common, const InGameSettingsGameData* inGameSettings,
                                   const LocationGameData* locations) {
    itemsGameData = items;
    offersGameData = offers;
    sheltersGameData = shelters;
    questGameData = quests;
    commonGameData = common;
    inGameSettingsGameData = inGameSettings;
    locationGameData = locations;
    // Emptied so that a second call can bring other assets: emplace would otherwise keep the
    // pointers of the earlier ones.
    itemsByID.clear();
    offersByID.clear();
    questsByID.clear();
    locationsByID.clear();
    specialItemSettings.clear();

    // From here on the items, offers, quests and locations pointers are read through, so these
    // four must not be null.
    Index(itemsByID, itemsGameData->items, "item");
    for (const SpecialWeaponsSettings* s : itemsGameData->specialWeaponsSettings)
        if (!specialItemSettings.emplace(s->type, s).second)
            engine::Debug::LogError(std::string("GameDataManager: duplicate special-weapon settings of ") +
                                    ToString(s->type) + "; the first one is kept");
    Index(offersByID, offersGameData->offers, "offer");
    Index(questsByID, questGameData->quests, "quest");
    Index(locationsByID, locationGameData->locations, "location");
}

void GameDataManager::RequireInit(const char* operation) const {
    // The items pointer stands for all seven, since InitGameData sets them together.
    if (!itemsGameData) throw engine::Exception(std::string("GameDataManager.") + operation + " before InitGameData");
}

const ItemData* GameDataManager::GetItemDataById(const std::string& id) const { return Lookup(itemsByID, id, "item"); }

const ItemData* GameDataManager::TryGetItemDataById(const std::string& id) const {
    // An empty identifier counts as absent without a search, and without the error log a strict
    // look-up would write.
    if (id.empty()) return nullptr;
    const auto it = itemsByID.find(id);
    return it == itemsByID.end() ? nullptr : it->second;
}

const OfferData* GameDataManager::GetOfferDataById(const std::string& id) const { return Lookup(offersByID, id, "offer"); }

const QuestData* GameDataManager::GetQuestDataById(const std::string& id) const { return Lookup(questsByID, id, "quest"); }

const LocationSettingsData* GameDataManager::GetLocationSettingsDataByID(const std::string& id) const {
    return Lookup(locationsByID, id, "location");
}

const SpecialWeaponsSettings* GameDataManager::GetSpecialItemSetting(SpecialItemType type) const {
    const auto it = specialItemSettings.find(type);
    if (it == specialItemSettings.end()) Missing("special-weapon settings", ToString(type));
    return it->second;
}

const std::vector<const ItemData*>& GameDataManager::GetAllItems() const {
    RequireInit("GetAllItems");
    return itemsGameData->items;
}

std::vector<const ItemData*> GameDataManager::GetCraftableItems() const {
    std::vector<const ItemData*> craftable;
    for (const ItemData* item : GetAllItems())
        if (item->isCraftable) craftable.push_back(item);
    return craftable;
}

const std::vector<const ShelterData*>& GameDataManager::GetAllShelters() const {
    RequireInit("GetAllShelters");
    return sheltersGameData->shelters;
}

const ShelterData* GameDataManager::GetShelterData(ShelterType type) const {
    // The scan ends at the first match in array order, so with two shelters of one type the later
    // one is not returned here.
    for (const ShelterData* shelter : GetAllShelters())
        if (shelter->type == type) return shelter;
    return nullptr;
}

const ShelterData* GameDataManager::GetShelterDataById(const std::string& id) const {
    for (const ShelterData* shelter : GetAllShelters())
        if (shelter->Id == id) return shelter;
    // Missing is marked noreturn and throws, so the function needs no return after the loop.
    Missing("room", id);
}

std::vector<const ShelterData*> GameDataManager::GetSheltersForPlayerLvl(int lvl) const {
    std::vector<const ShelterData*> shelters;
    // Equal, not at most: for lvl 5 a shelter with requireLvL 4 is left out, and a level that no
    // shelter names gives an empty vector.
    for (const ShelterData* shelter : GetAllShelters())
        if (shelter->requireLvL == lvl) shelters.push_back(shelter);
    return shelters;
}

const PlayerStats* GameDataManager::GetPlayerData() const {
    RequireInit("GetPlayerData");
    return commonGameData->playerData;
}

const PlayerUpgrade* GameDataManager::GetPlayerUpgrade() const {
    RequireInit("GetPlayerUpgrade");
    return commonGameData->playerUpgrade;
}

const ExpeditionsSettings* GameDataManager::GetExpeditionsSettings() const {
    RequireInit("GetExpeditionsSettings");
    return commonGameData->expeditionsSettings;
}

const std::vector<const TerrainObstacleData*>& GameDataManager::GetAllTerrainObstaclesData() const {
    RequireInit("GetAllTerrainObstaclesData");
    return commonGameData->terrainObstacles;
}

std::map<int, const TerrainObstacleData*> GameDataManager::GetTerrainObstaclesHeightDict() const {
    RequireInit("GetTerrainObstaclesHeightDict");
    std::map<int, const TerrainObstacleData*> byHeight;
    // Without the settings asset there are no rows, and the caller gets an empty table rather than
    // an error.
    if (!commonGameData->terrainObstacleSettings) return byHeight;
    // Unlike in the identifier tables, a repeated key ends the call: with rows at 10, 20 and 10
    // the third emplace fails and the caller gets no table at all. The map is ordered, so a walk
    // over it goes from the smallest height up.
    for (const TerrainObstacleSettingRow& row : commonGameData->terrainObstacleSettings->settings)
        if (!byHeight.emplace(row.spawnHeight, row.terrainObstacle).second)
            throw engine::ArgumentException("GameDataManager: two terrain obstacles at the height " +
                                            std::to_string(row.spawnHeight));
    return byHeight;
}

const BuffSettings* GameDataManager::GetBuffSettings() const {
    RequireInit("GetBuffSettings");
    return locationGameData->roomBuffSetings;
}

const GameUiPanelsAddresses* GameDataManager::GetGameUiPanelsAddresses() const {
    RequireInit("GetGameUiPanelsAddresses");
    return inGameSettingsGameData->gameUiPanelsAddresses;
}

const IAPSettings* GameDataManager::GetIAPSettings() const {
    RequireInit("GetIAPSettings");
    return inGameSettingsGameData->iAPSettings;
}
