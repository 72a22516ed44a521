/*
 * Runs the start-up as one routine that hands control back to the engine at each wait. Start
 * checks what the game cannot do without and then launches Loading, whose waits poll a condition
 * once per resumption. The order of the steps carries their dependencies: the data registry is
 * filled before the save is read, consent is settled before the managers are initialised, and the
 * managers are ready before the main scene loads. Save errors and the consent panel come back
 * through callbacks, which hold this component by Ref.
 */
#include "game/frame/LoadGame.h"

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/frontend/Session.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/sdk/Analytics.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/SheltersManager.h"
#include "game/shop/Purchaser.h"

namespace {
constexpr const char* MainSceneName = "MainGameScene";
}

// Stops at the first null pointer and puts its name in missing, which may itself be null when the
// caller needs only the answer.
bool LoadGame::HasEveryReference(std::string* missing) const {
    const std::pair<const void*, const char*> references[] = {
        {itemsGameData, "itemsGameData"},         {offersGameData, "offersGameData"},
        {sheltersGameData, "sheltersGameData"},   {questGameData, "questGameData"},
        {commonGameData, "commonGameData"},       {inGameSettingsGameData, "inGameSettingsGameData"},
        {locationGameData, "locationGameData"},   {cheatsGameData, "cheatsGameData"},
        {audio, "audio"},                         {iapSettings, "iapSettings"},
        {informationInGameSettings, "informationInGameSettings"}, {skillsSettings, "skillsSettings"},
    };
    for (const auto& [pointer, name] : references) {
        if (pointer) continue;
        if (missing) *missing = name;
        return false;
    }
    return true;
}

// Each failed check ends the session with its reason, and the routine starts only when all have
// passed. Loading can therefore hand the data pointers on without testing them again.
void LoadGame::Start() {
    const GameSettings* settings = GameSettings::Instance();
    if (!settings) {
        engine::Session::Fail(1, "The built-in resource GameSettings is missing; the game cannot start");
        return;
    }
    engine::Debug::Log(settings->debug ? "True" : "False");

    // Both would only fail later, in the middle of loading or saving: stop here with the reason.
    std::string problem;
    if (!HasEveryReference(&problem)) {
        engine::Session::Fail(1, "The loading scene has no " + problem + "; the game cannot start");
        return;
    }
    if (!GameConfig::CheckSaveCipherKey(&problem)) {
        engine::Session::Fail(1, problem);
        return;
    }
    StartCoroutine(Loading());
}

engine::Routine LoadGame::Loading() {
    // 1. Data and save.
    if (errorText) errorText->gameObject()->SetActive(false);
    GameAnalyticsManager::InitializeSdk();
    GameDataManager::instance().InitGameData(itemsGameData, offersGameData, sheltersGameData, questGameData,
                                             commonGameData, inGameSettingsGameData, locationGameData);
    engine::Ref<LoadGame> self(this);
    // The callback can switch the error text on, so the text is hidden before this call; hiding it
    // afterwards could wipe out the message. The callback tests its Ref because the component may
    // be gone by the time it is called.
    const SaveFileInfo info = UserPreferences::instance().Load([self](const SaveFileInfo& failed) {
        if (self) self->OnSaveFileError(failed);
    });
    if (!info.isError) engine::Debug::Log("#Load Save : " + info.filePath);
    // The SDK was started above, but records nothing until the player has agreed.
    engine::Analytics::SetConsent(UserPreferences::instance().playerData.rodoActepted);
    // The settings store may have been lost or moved aside while the save files were not: a record
    // that shows the first expedition finished must not send the player through it again.
    if (UserPreferences::instance().playerData.HasFinishedTutorial && !ExpeditionTutorial::IsTutorialFinished()) {
        engine::Debug::Log("The saved record shows the first expedition finished; marking it so again");
        // This has to come before step 6, which asks the same store whether the comic is needed,
        // and step 7, which asks it whether to start the scripted expedition.
        ExpeditionTutorial::StoreFinish();
    }

    // 2. The player data (always there: the save manager starts with the defaults).
    co_await engine::Until([] { return UserPreferences::HasInstance(); });

    // 3. Consent.
    if (!UserPreferences::instance().playerData.rodoActepted) ShowRodo();
    // ShowRodo only starts the loading of the panel and returns at once. The wait is on the saved
    // flag, not on the panel, so a player who agreed in an earlier session passes straight
    // through.
    co_await engine::Until([] { return UserPreferences::instance().playerData.rodoActepted; });

    // 4. Remote configuration: the defaults only.
    RemoteConfigManager::instance().TemporaryDisableRC();
    co_await engine::Until([] { return RemoteConfigManager::instance().IsInitialized; });

    // 5. The managers, in this order; each registers its main-scene action.
    TimerCounterManager::instance().InitTimerCounterManager();
    AudioManager::instance().allAudio = audio;
    GameManager::instance().InitGameManager(cheatsGameData, informationInGameSettings, skillsSettings);
    PlayerManager::instance().InitPlayerManager();
    EquipmentManager::instance().InitEquipmentManager();
    SheltersManager::instance().InitShelterManager();
    RoomMechnicsManager::instance().InitRoomMechnicsManager();
    ExpeditionsManager::instance().InitExpeditionsManager();
    Purchaser::instance().InitPurchaserManager(iapSettings);

    // 6. The main scene, after the comic when the first expedition is still ahead.
    const bool tutorialFinished = ExpeditionTutorial::IsTutorialFinished();
    if (!tutorialFinished) {
        // The scene load begins only after the comic's load is done. The loop gives up at least
        // one frame, even when the comic is ready at once.
        const engine::AssetHandle comic = ExpeditionTutorial::instance().LoadComic();
        do {
            co_await engine::EndOfFrame();
        } while (!comic.IsDone());
    }
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(MainSceneName, engine::LoadSceneMode::Additive);
    if (!load) co_return;  // the scene manager has logged why
    // Activation is held back until the loop below sees 0.9, so that it is released in the same
    // pass that tells the game manager about the main scene.
    load->allowSceneActivation = false;

    // 7. Progress, activation at 90 %, and the end.
    while (true) {
        // Tested before the bar is updated, so the pass that finds the load complete writes no
        // percentage. Only here is the main scene ready for InitTutorial.
        if (load->progress() >= 1) {
            if (ExpeditionTutorial::IsTutorialFinished()) UserPreferences::instance().playerData.HasFinishedTutorial = true;
            else ExpeditionTutorial::instance().InitTutorial();
            co_return;
        }
        UpdateProgressBar(load->progress());
        // Progress may stay between 0.9 and 1 for several frames. The flag limits this block to
        // one pass; without it OnMainSceneRun would be called again on each of them.
        if (load->progress() >= 0.9f && !mainGameSceneIsRun) {
            load->allowSceneActivation = true;
            GameManager::instance().OnMainSceneRun();
            mainGameSceneIsRun = true;
        }
        co_await engine::EndOfFrame();
    }
}

void LoadGame::OnSaveFileError(const SaveFileInfo& info) {
    if (!info.isError) return;
    engine::Debug::Log("#Load Wrong Save File : " + info.errorFilePath);
    engine::Debug::Log("#Load Error : " + info.errorText);
    // The failure is logged first, so it leaves a trace even in a scene without an error label.
    if (!errorText) return;
    errorText->gameObject()->SetActive(true);
    errorText->text = CorruptedSaveText;
}

void LoadGame::UpdateProgressBar(float value) {
    // A value of 0.456 shows 45: a percentage appears only once it has been fully reached.
    if (percentText) percentText->text = std::to_string(static_cast<int>(std::floor(value * 100.0f)));
}

void LoadGame::ShowRodo() {
    const GameUiPanelsAddresses* addresses = GameDataManager::instance().GetGameUiPanelsAddresses();
    rodo_UI_Addreess = addresses ? addresses->rodo_info : std::string();
    rodo_UI_Handle = engine::Addressables::LoadAssetAsync(rodo_UI_Addreess);
    engine::Ref<LoadGame> self(this);
    // The outer callback works from its own copy of the address, so it reads no member of a
    // component that may be gone when the load ends. The inner one tests self before it stores the
    // panel's controller.
    const std::string address = rodo_UI_Addreess;
    rodo_UI_Handle.OnCompleted([self, address](const engine::AssetHandle& loaded) {
        if (loaded.Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Debug::LogError("The consent panel '" + address + "' could not be loaded: " + loaded.OperationException());
            return;
        }
        engine::Addressables::InstantiateAsync(address).OnCompleted([self](const engine::AssetHandle& made) {
            if (!self) return;
            if (engine::GameObject* panel = made.InstantiatedObject())
                self->rodo_UI_Referencess = panel->GetComponent<RODOInfoPanelController>();
        });
    });
}
