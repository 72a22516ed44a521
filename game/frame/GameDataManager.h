#pragma once
// The read-only registry of the data definitions: filled once at start-up from the seven root
// assets, it turns identifiers into definitions for every subsystem.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/frame/data/RootGameData.h"
#include "game/frame/data/ShelterData.h"

class GameDataManager : public Singleton<GameDataManager> {
public:
    const ItemsGameData* itemsGameData = nullptr;
    const OffersGameData* offersGameData = nullptr;
    const SheltersGameData* sheltersGameData = nullptr;
    const QuestGameData* questGameData = nullptr;
    const CommonGameData* commonGameData = nullptr;
    const InGameSettingsGameData* inGameSettingsGameData = nullptr;
    const LocationGameData* locationGameData = nullptr;

    std::unordered_map<std::string, const ItemData*> itemsByID;
    std::unordered_map<std::string, const OfferData*> offersByID;
    std::unordered_map<std::string, const QuestData*> questsByID;
    std::unordered_map<std::string, const LocationSettingsData*> locationsByID;
    std::map<SpecialItemType, const SpecialWeaponsSettings*> specialItemSettings;

    // Stores the seven assets and fills the tables: items, special weapon settings, offers, quests,
    // locations, each in array order. A duplicate key is logged and the first definition kept.
    void InitGameData(const ItemsGameData* items, const OffersGameData* offers, const SheltersGameData* shelters,
                      const QuestGameData* quests, const CommonGameData* common,
                      const InGameSettingsGameData* inGameSettings, const LocationGameData* locations);

    // Strict look-ups: a missing identifier logs an error and throws engine::KeyNotFoundException.
    const ItemData* GetItemDataById(const std::string& id) const;
    const OfferData* GetOfferDataById(const std::string& id) const;
    const QuestData* GetQuestDataById(const std::string& id) const;
    const LocationSettingsData* GetLocationSettingsDataByID(const std::string& id) const;
    const SpecialWeaponsSettings* GetSpecialItemSetting(SpecialItemType type) const;
    const ShelterData* GetShelterDataById(const std::string& id) const;
    // Soft look-ups: nullptr when absent.
    const ItemData* TryGetItemDataById(const std::string& id) const;
    const ShelterData* GetShelterData(ShelterType type) const;  // the first of that kind

    const std::vector<const ItemData*>& GetAllItems() const;
    std::vector<const ItemData*> GetCraftableItems() const;  // a new array each call
    const std::vector<const ShelterData*>& GetAllShelters() const;
    std::vector<const ShelterData*> GetSheltersForPlayerLvl(int lvl) const;  // requireLvL == lvl

    const PlayerStats* GetPlayerData() const;
    const PlayerUpgrade* GetPlayerUpgrade() const;
    const ExpeditionsSettings* GetExpeditionsSettings() const;
    const std::vector<const TerrainObstacleData*>& GetAllTerrainObstaclesData() const;
    // A new table depth -> obstacle; a repeated depth throws engine::ArgumentException.
    std::map<int, const TerrainObstacleData*> GetTerrainObstaclesHeightDict() const;
    const BuffSettings* GetBuffSettings() const;

    // The in-game settings read by other parts.
    const GameUiPanelsAddresses* GetGameUiPanelsAddresses() const;
    const IAPSettings* GetIAPSettings() const;

private:
    void RequireInit(const char* operation) const;
};
