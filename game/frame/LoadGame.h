#pragma once
// The loading scene's one component: the whole start-up as one routine. It fills the data registry,
// loads the save, waits for the privacy consent and the remote configuration, initialises every
// manager in a fixed order, loads "MainGameScene" additively while showing the percentage,
// activates it at 90 % and finally starts the scripted first expedition or marks it done.
#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/SaveFileInfo.h"
#include "game/services/RODOInfoPanelController.h"

struct ItemsGameData;
struct OffersGameData;
struct SheltersGameData;
struct QuestGameData;
struct CommonGameData;
struct InGameSettingsGameData;
struct LocationGameData;
struct CheatsGameData;
struct AllAudio;
struct IAPSettings;
struct InformationsInGame;
struct SkillsSettings;

class LoadGame : public engine::Component {
public:
    static constexpr const char* CorruptedSaveText = "The save file has been corrupted! We load the last working file";

    // Set by the scene builder.
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Text> errorText;
    bool mainGameSceneIsRun = false;
    const ItemsGameData* itemsGameData = nullptr;
    const OffersGameData* offersGameData = nullptr;
    const SheltersGameData* sheltersGameData = nullptr;
    const QuestGameData* questGameData = nullptr;
    const CommonGameData* commonGameData = nullptr;
    const InGameSettingsGameData* inGameSettingsGameData = nullptr;
    const LocationGameData* locationGameData = nullptr;
    const CheatsGameData* cheatsGameData = nullptr;
    const AllAudio* audio = nullptr;
    const IAPSettings* iapSettings = nullptr;
    const InformationsInGame* informationInGameSettings = nullptr;
    const SkillsSettings* skillsSettings = nullptr;

    std::string rodo_UI_Addreess;
    engine::AssetHandle rodo_UI_Handle;
    engine::Ref<RODOInfoPanelController> rodo_UI_Referencess;

    void Start() override;

    // Called once per save file that fails.
    void OnSaveFileError(const SaveFileInfo& info);
    // The whole number floor(value × 100), without a percent sign.
    void UpdateProgressBar(float value);
    void ShowRodo();

private:
    engine::Routine Loading();
    bool HasEveryReference(std::string* missing) const;
};
