/*
 * Groups the game's definitions by area into root objects that only point at them. The roots hold
 * plain const pointers and never free their targets, so the definitions must outlive every root
 * that names them. Lists start empty and single links start null, so a root has to be filled
 * before anything follows its pointers.
 */
#pragma once
// The root definitions handed to the data registry at start.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/BuffSettings.h"
#include "game/frame/data/ExpeditionsSettings.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/OfferData.h"
#include "game/frame/data/PlayerStats.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/frame/data/QuestData.h"
#include "game/frame/data/ShelterData.h"
#include "game/frame/data/ShopOffers.h"
#include "game/frame/data/SpecialWeaponsSettings.h"
#include "game/frame/data/TerrainObstacleData.h"

struct ItemsGameData : BaseScriptableObject {
    std::string path;
    std::vector<const ItemData*> items;
    std::vector<const SpecialWeaponsSettings*> specialWeaponsSettings;
};

struct SheltersGameData : BaseScriptableObject {
    std::string path;
    std::vector<const ShelterData*> shelters;
};

struct LocationGameData : BaseScriptableObject {
    // Null until linked, unlike the list below, which is merely empty when nothing was added.
    const BuffSettings* roomBuffSetings = nullptr;
    std::string path;
    std::vector<const LocationSettingsData*> locations;
};

struct OffersGameData : BaseScriptableObject {
    std::string path;
    std::vector<const OfferData*> offers;
};

struct QuestGameData : BaseScriptableObject {
    std::string path;
    std::vector<const QuestData*> quests;
};

struct CommonGameData : BaseScriptableObject {
    // The same PlayerStats whose remote-configuration values are mutable: a change made through
    // this const pointer is seen by every other holder of the object.
    const PlayerStats* playerData = nullptr;
    std::vector<const TerrainObstacleData*> terrainObstacles;
    const TerrainObstacleSettings* terrainObstacleSettings = nullptr;
    const ExpeditionsSettings* expeditionsSettings = nullptr;
    const PlayerUpgrade* playerUpgrade = nullptr;
};

// Asset addresses of panels loaded on demand.
struct GameUiPanelsAddresses : BaseScriptableObject {
    // ReadPanels asks for all three addresses as required texts.
    std::string levelupUI;
    std::string lootingUI;
    std::string rodo_info;
};

struct InGameSettingsGameData : BaseScriptableObject {
    const GameUiPanelsAddresses* gameUiPanelsAddresses = nullptr;
    const IAPSettings* iAPSettings = nullptr;
};
