#pragma once
// Loads every definition under <assets>/data once, resolves the references between them and checks
// them. Every problem is reported as "<file>: <entry>: <field>: <problem>".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/frame/data/AnimationData.h"
#include "game/frame/data/AudioData.h"
#include "game/frame/data/CheatsGameData.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/GardenPlantAsset.h"
#include "game/frame/data/InformationsInGame.h"
#include "game/frame/data/RootGameData.h"
#include "game/frame/data/SkillsSettings.h"

// A data file that cannot be used; the message names the file, the entry and the field.
class DataError : public engine::Exception {
public:
    using engine::Exception::Exception;
};

// Everything the loading scene hands out. The bundle owns every definition; addresses stay the same
// for as long as the bundle lives.
struct GameDataBundle {
    // The seven roots of the data registry.
    ItemsGameData itemsGameData;
    OffersGameData offersGameData;
    SheltersGameData sheltersGameData;
    QuestGameData questGameData;
    CommonGameData commonGameData;
    InGameSettingsGameData inGameSettingsGameData;
    LocationGameData locationGameData;

    // The other assets of the loading scene.
    const CheatsGameData* cheatsGameData = nullptr;
    const AllAudio* audio = nullptr;
    const IAPSettings* iapSettings = nullptr;  // the same asset as inGameSettingsGameData.iAPSettings
    const InformationsInGame* informationInGameSettings = nullptr;
    const SkillsSettings* skillsSettings = nullptr;
    GameSettings* gameSettings = nullptr;  // also the built-in resource "GameSettings"

    // Assets the scene builders place on their components.
    std::vector<const GardenPlantAsset*> gardenPlants;
    std::vector<const PlayerAnimationData*> playerAnimations;
    const ButtonAnimSettingData* buttonAnimSettings = nullptr;

    // Any definition by its kind's table and Id ("items", "rooms", "audio"...); nullptr when absent.
    const BaseScriptableObject* Find(const std::string& table, const std::string& id) const;
    template <class T>
    const T* FindAs(const std::string& table, const std::string& id) const {
        return dynamic_cast<const T*>(Find(table, id));
    }

    GameDataBundle();
    GameDataBundle(const GameDataBundle&) = delete;
    GameDataBundle& operator=(const GameDataBundle&) = delete;
    ~GameDataBundle();

    struct Storage;
    std::unique_ptr<Storage> storage;  // owns every definition and the look-up tables
};

class GameDataLoader {
public:
    // The shipped data, loaded and checked on first use from <Resources::AssetsPath()>/data.
    // Throws DataError with the first problem found.
    static const GameDataBundle& Get();
    // Every problem of the shipped data; empty when it is sound. For `holdout --check-data`.
    static std::vector<std::string> Check();

    // The same for any data folder (tests, fixtures).
    static std::unique_ptr<GameDataBundle> LoadFrom(const std::string& dataFolder);
    static std::vector<std::string> CheckFolder(const std::string& dataFolder);

    // Registers the built-in resource "GameSettings" with engine::Resources.
    static void RegisterResources();
    // Forgets the loaded data (the next Get() loads it again); also run by every runtime reset.
    static void Reset();
};
