/*
 * Brings the game up, keeps it saved and advances the daily reward. InitGameManager starts a
 * coroutine that waits for the managers one after another, then loads the stored state and sets
 * isLoad; until then SaveData returns at once, so state not yet loaded is not written over a save.
 * Update, loss of focus, pause and quit all lead to the same SaveData, which runs the managers'
 * save steps, then writes the save file, moving a progress count as it goes. Losing focus also
 * takes the expedition's found items out of the backpack before saving, and regaining it puts them
 * back.
 */
#include "game/frame/GameManager.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/frontend/Session.h"
#include "engine/json/Json.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Scene.h"
#include "engine/sdk/DebugOptions.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationDeathPanelUI.h"
#include "game/expeditions/LoseResourcesPanelUI.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/CheatsGameData.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/DeathPanel_UI.h"
#include "game/player/PlayerManager.h"
#include "game/quests/DailyCalendar_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/quests/QuestsController.h"
#include "game/services/AdsManager.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/SheltersManager.h"
#include "game/shop/Purchaser.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }

const char* BoolText(bool value) { return value ? "True" : "False"; }

void CollectDailyRewardsInfoOnShop() {
    if (IAP_UI* shop = Purchaser::instance().ui.get()) shop->CollectDailyRewardsInfo(false);
}

}  // namespace

void GameManager::InitGameManager(const CheatsGameData* cheats, const InformationsInGame* info,
                                  const SkillsSettings* skills) {
    cheatsGameData = cheats;
    informations = info;
    skillsSettings = skills;
    (void)GameDataManager::instance();
    RegisterDebugOptions();
    // Started last because the routine reads the cheats and skills pointers once its waits are
    // over.
    StartCoroutine(ManagersReady());
}

void GameManager::RegisterDeathPanel(DeathPanel_UI* panel) { deathPanel_UI = panel; }
void GameManager::RegisterLocationDeathPanel(LocationDeathPanelUI* panel) { locationDeathPanelUI = panel; }
void GameManager::LoseResourcesPanel(LoseResourcesPanelUI* panel) { loseResourcesPanelUI = panel; }

void GameManager::RegisterOnMainSceneRun(std::function<void()> action) { onMainSceneRun.push_back(std::move(action)); }

void GameManager::OnMainSceneRun() {
    // The main scene is built after this call, so the camera found here is the shelter camera only
    // when it carries the shelter's controller; the controller registers itself when it is built.
    if (engine::Camera* main = engine::Camera::main(); main && main->GetComponent<GameCameraController>()) {
        gameCamera = main;
        gameCameraController = main->GetComponent<GameCameraController>();
    }
    // A copy: an action may register further actions, which wait for a later start.
    const auto actions = onMainSceneRun;
    // Walking the copy also keeps the iterators valid when an action registers another and the
    // vector grows. The list is not emptied afterwards, so the same actions run again at each
    // later start of the main scene.
    for (const auto& action : actions)
        if (action) action();
}

engine::Routine GameManager::ManagersReady() {
    AdsManager::instance().InitService([] { engine::Debug::Log("ADS MANAGER READY"); });
    // The managers may become ready in any order: one that is early is found ready when its turn
    // comes, and one that never reports ready holds the start at its line. The ads service above
    // is started but not waited for.
    co_await engine::Until([] { return TimerCounterManager::instance().isReady; });
    engine::Debug::Log("TimerCounterManager is Ready");
    co_await engine::Until([] { return EquipmentManager::instance().isReady; });
    engine::Debug::Log("EquipmentManager is Ready");
    co_await engine::Until([] { return SheltersManager::instance().isReady; });
    engine::Debug::Log("SheltersManager is Ready");
    co_await engine::Until([] { return ExpeditionsManager::instance().isReady; });
    engine::Debug::Log("ExpeditionsManager is Ready");
    co_await engine::Until([] { return PlayerManager::instance().isReady; });
    engine::Debug::Log("PlayerManager is Ready");
    co_await engine::Until([] { return RoomMechnicsManager::instance().isReady; });
    engine::Debug::Log("RoomMechnicsManager is Ready");
    co_await engine::Until([] { return Purchaser::instance().isReady; });
    engine::Debug::Log("PurchaserManger is Ready");
    WhenManagersReady();
}

void GameManager::WhenManagersReady() {
    engine::Time::setTargetFrameRate(60);
    // Comes before the steps below because they read or change the state it loads, such as the
    // skills model and the reward progress.
    LoadData();
    CheckGameCheats();
    AudioManager& audio = AudioManager::instance();
    if (Data().music && audio.allAudio) audio.PlayMusic(audio.allAudio->shelter_sounds, true);
    // On a first run this stamps the reward time with the present moment, so the day count taken
    // further down is about 0 and the same start does not add a second step.
    if (Data().firstRun) AddProgressToDailyReward();
    if (SheltersTowerController* tower = SheltersManager::instance().sheltersTowerController.get())
        tower->DisplayHouseModelAfterComic();
    if (ExpeditionTutorial::IsTutorialFinished()) TryUnloadLoadindScene();

    PlayerManager& player = PlayerManager::instance();
    player.RefreshArmorInfo();
    player.RefreshTrainingUpgradesData();
    player.LoadPlayerData();
    player.CheckRocoveryPack();
    SheltersManager::instance().ActionAfterInitalizeGameManager();

    // One step at most per start, however many days have passed.
    const engine::DateTime now = engine::DateTime::Now();
    const double days = (now - Data().playerSaveData.GetDailtRewardTime()).TotalDays();
    // The days are fractional: 23 hours give 0.96 and no step, 47 hours give 1.96 and one step.
    // fabs lets a stored time lying a day or more ahead of the clock count too, and the new stamp
    // then brings it back to now. The last step taken here goes from 29 to 30.
    if (std::fabs(days) >= 1 && Data().dailyRewardsProgress < 30) {
        CollectDailyRewardsInfoOnShop();
        Data().dailyRewardsProgress += 1;
        Data().playerSaveData.SetDailtRewardTime(now);
        if (ExpeditionTutorial::IsTutorialFinished() && dailyCalendar_UI) dailyCalendar_UI->Open();
    }

    player.CheckBeginnerPack();
    SheltersManager::instance().RefreshCraftingSheltersDisplay();
    // Opens the gate in SavingAllowed. Nothing in this method suspends, so no autosave can fall
    // between the load and this line.
    isLoad = true;
    StartDailyRewardTimer();
}

void GameManager::LoadData() {
    QuestsController::instance().Load();
    TimerCounterManager::instance().Load();
    EquipmentManager& equipment = EquipmentManager::instance();
    equipment.LoadStorage();
    equipment.LoadRecipes();
    equipment.LoadBackpack();
    equipment.LoadOnHand();
    ExpeditionsManager::instance().LoadExpeditionData();
    PlayerManager::instance().upgradesController.LoadData();
    Data().craftingSaveData.DecodeSavedData();
    Purchaser::instance().CheckDailyOfferTimer();

    // Stays empty when there is no record or it cannot be parsed, and SkillsModel is then built
    // without stored data. The text is parsed into a separate object that is moved here only on
    // success, so a half-read record is not passed on.
    std::optional<SkillsDataContainer> container;
    if (engine::SettingsStore::HasKey(SkillsSavePrefsKey)) {
        const std::string text = engine::SettingsStore::GetString(SkillsSavePrefsKey);
        SkillsDataContainer parsed;
        std::string error;
        if (engine::TryFromJson(text, parsed, &error)) container = std::move(parsed);
        else engine::Debug::LogError(std::string("The stored skills record is unreadable and starts fresh: ") + error);
    }
    skillsModel = std::make_unique<SkillsModel>(skillsSettings, std::move(container));
}

void GameManager::CheckGameCheats() {
    if (!cheatsGameData || !cheatsGameData->cheatsSettings.enableCheats || !Data().firstRun) return;
    EquipmentManager& equipment = EquipmentManager::instance();
    // Each row is added to the storage and again to the backpack, so a row with count 5 asks for 5
    // in each, 10 in all.
    for (const auto& row : cheatsGameData->startItemsCheat.items) {
        equipment.AddToStorage(row.item, row.count, false);
        equipment.AddToBackpack(row.item, row.count, 1.0f, true);
    }
    for (const auto& row : cheatsGameData->startRecipesCheat.recipes)
        if (row.recipe) equipment.AddRecipe(row.recipe->Id, row.count);
}

void GameManager::AddProgressToDailyReward() {
    const engine::DateTime now = engine::DateTime::Now();
    Data().playerSaveData.SetLogoutTime(now);
    CollectDailyRewardsInfoOnShop();
    Data().dailyRewardsProgress += 1;
    Data().playerSaveData.SetDailtRewardTime(now);
    if (ExpeditionTutorial::IsTutorialFinished() && dailyCalendar_UI) dailyCalendar_UI->Open();
}

void GameManager::StartDailyRewardTimer() {
    // Real time, so the game's time scale does not slow the calendar; it dies with this object.
    engine::Tweens::DelayedCall(1.0f, [this] { SetSecondsToNextReward(); }, true).SetLoops(-1).SetLink(this);
}

void GameManager::SetSecondsToNextReward() {
    const engine::DateTime now = engine::DateTime::Now();
    // 86400 is a day in seconds. A stamp 86390 seconds old leaves 10 and returns below; one 90000
    // seconds old leaves -3600, so a step is added and the stamp becomes now. The field keeps the
    // -3600 until the next tick, which finds about 86399. The limit is 1 rather than 0 because the
    // timer ticks once a second.
    SecondsToNextReward = 86400.0 - (now - Data().playerSaveData.GetDailtRewardTime()).TotalSeconds();
    if (SecondsToNextReward > 1) return;
    CollectDailyRewardsInfoOnShop();
    Data().dailyRewardsProgress += 1;
    Data().playerSaveData.SetDailtRewardTime(now);
}

bool GameManager::SavingAllowed() const { return isLoad && ExpeditionTutorial::IsTutorialFinished(); }

void GameManager::SaveData() {
    if (!SavingAllowed()) return;
    engine::Debug::Log("Init saving ========");
    int n = 0;
    PlayerManager& player = PlayerManager::instance();
    EquipmentManager& equipment = EquipmentManager::instance();
    // The number of steps is part of the save's contract: whoever adds or removes one must also
    // change the 9 assigned further down and the count that the next start expects.
    const std::function<void()> steps[] = {
        [&] { player.SavePlayerStats(); },
        [&] { equipment.SaveStorage(); },
        [&] { equipment.SaveBacpack(); },
        [&] { equipment.SaveRecipes(); },
        [&] { equipment.SaveOnHand(); },
        [] { ExpeditionsManager::instance().SaveExpeditionData(); },
        [] { TimerCounterManager::instance().Save(); },
        [] { SheltersManager::instance().SaveSheltersData(); },
        [&] { player.upgradesController.SaveData(); },
    };
    // The store reports failure by its return value; throwing makes it end the save in the same
    // catch as a failed step.
    auto flushSettings = [] {
        if (!engine::SettingsStore::Save()) throw engine::IOException("The settings store could not be written.");
    };
    try {
        for (const auto& step : steps) {
            step();
            engine::Debug::Log("saving" + std::to_string(n));
            // Holds the index of the step just completed, so it runs from 0 to 8 in the loop and
            // reaches 9 only after the file and the quests are saved. If the fourth step throws,
            // the count stays at 2.
            engine::SettingsStore::SetInt(UserPreferences::SaveProgressKey, n);
            ++n;
        }
        if (skillsModel) engine::SettingsStore::SetString(SkillsSavePrefsKey, engine::ToJson(skillsModel->GetDataContainer()));
        // On disk before the file is written: a count below 9 tells the next start that a save
        // was under way, so that it takes the newest whole record rather than the one the index
        // names (a kill may come after the file and before its index or the final count).
        flushSettings();
        // The file carries the count this save is about to record, so that a complete save is
        // accepted at the next start.
        Data().saveProgress = static_cast<int>(std::size(steps));
        UserPreferences::instance().SaveToFile();
        QuestsController::instance().Save();
        engine::SettingsStore::SetInt(UserPreferences::SaveProgressKey, n);
        engine::Debug::Log("saving final" + std::to_string(n));
        Data().saveProgress = 9;
        flushSettings();
        // Reached only after the second flush, so an earlier error stays until a save has gone
        // through whole. A call turned away at the gate leaves it unchanged as well, and
        // OnApplicationQuit reports whatever is still here.
        lastSaveError.clear();
    } catch (const std::exception& e) {
        // The save ends here; "SaveProgres" keeps the last step that completed.
        engine::Debug::LogError("Saving stopped after step " + std::to_string(n - 1));
        engine::Debug::LogException(e);
        lastSaveError = e.what();
    }
}

void GameManager::TryUnloadLoadindScene() {
    engine::Debug::Log("UNLOAD LOADING");
    if (engine::SceneManager::GetSceneByName("Loading")) engine::SceneManager::UnloadSceneAsync("Loading");
}

void GameManager::RegisterGameCamera(GameCameraController* controller) {
    gameCameraController = controller;
    gameCamera = controller ? controller->GetComponent<engine::Camera>() : nullptr;
}

engine::Camera* GameManager::GetGameCamera() {
    if (!gameCamera) {
        // Camera and controller are replaced together, so the pair belongs to one object. A main
        // camera without the controller leaves the controller null, and the edge and height calls
        // below then do nothing.
        gameCamera = engine::Camera::main();
        gameCameraController = gameCamera ? gameCamera->GetComponent<GameCameraController>() : nullptr;
    }
    return gameCamera.get();
}

void GameManager::SetGameCameraEdges(float top, float bottom) {
    if (gameCameraController) gameCameraController->SetGameCameraEdges(top, bottom);
}

void GameManager::SetCameraPosY(float y) {
    if (gameCameraController) gameCameraController->SetPositionY(y);
}

// Found again when needed: a hidden camera is no longer the main camera, so it is kept, not looked up.
void GameManager::ActivGameCamera() {
    if (engine::Camera* camera = GetGameCamera()) camera->gameObject()->SetActive(true);
}

void GameManager::DeactivGameCamera() {
    if (engine::Camera* camera = GetGameCamera()) camera->gameObject()->SetActive(false);
}

void GameManager::DebugAddXP() { PlayerManager::instance().AddXP(1000); }
void GameManager::DebugAddMoney() { PlayerCurrency::AddMoney(10000); }
void GameManager::DebugAddGems() { PlayerCurrency::AddGems(1000); }

void GameManager::RegisterDebugOptions() {
    // Keeps a second InitGameManager from adding the options twice. They are registered with this
    // object as owner, which is how OnDestroy removes them.
    if (debugOptionsRegistered_) return;
    debugOptionsRegistered_ = true;
    engine::DebugOptions::AddAction("GameManager", "AddXP", [] { DebugAddXP(); }, this);
    engine::DebugOptions::AddAction("GameManager", "AddMoney", [] { DebugAddMoney(); }, this);
    engine::DebugOptions::AddAction("GameManager", "AddGems", [] { DebugAddGems(); }, this);
}

void GameManager::OnDestroy() { engine::DebugOptions::RemoveOwner(this); }

void GameManager::Update() {
    autoSaveTimer += engine::Time::deltaTime();
    if (autoSaveTimer > AutoSaveSeconds) {
        // Reset before the save and whatever its outcome, so a save that is refused or fails is
        // tried again only after another 360 seconds, unless focus loss, pause or quit comes
        // first.
        autoSaveTimer = 0;
        SaveData();
    }
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    auto& found = ExpeditionsManager::instance().AcquiredEquipmentInExpedition.FoundItems;
    if (!hasFocus) {
        // Focus may be reported lost twice in a row; without the flag the second call would
        // overwrite the record of what was taken and those items could not be put back. The
        // removal comes before SaveData, so the backpack is saved without them.
        if (!foundItemsOut_) {
            foundItemsTakenOut_ = EquipmentManager::instance().RemoveItemsFromBackPack(found, true);
            foundItemsOut_ = true;
            ExpeditionsManager::instance().KeepFoundItemsAway(foundItemsTakenOut_);
        }
        // The flag and the logout time are set before the save so that they are in place when the
        // file is written.
        Data().firstRun = false;
        Data().playerSaveData.SetLogoutTime(engine::DateTime::Now());
        SaveData();
    } else {
        // The flag makes a focus gain with no loss before it, as may come at the start, add
        // nothing to the backpack.
        if (foundItemsOut_) EquipmentManager::instance().AddItemsToBackpack(foundItemsTakenOut_, true);
        foundItemsTakenOut_.clear();
        ExpeditionsManager::instance().KeepFoundItemsAway({});
        foundItemsOut_ = false;
        engine::Debug::Log("RefreshTimers");
        TimerCounterManager::instance().RefreshAllTimers();
        SheltersManager::instance().RefreshSheltersTimers();
        const PlayerSaveData& saved = Data().playerSaveData;
        // HasLogoutTime is asked first, so an unset time is not used in the subtraction. An
        // absence of 20 seconds is passed over, one of 31 is handed on.
        if (saved.HasLogoutTime() && (engine::DateTime::Now() - saved.GetLogoutTime()).TotalSeconds() > 30)
            PlayerManager::instance().CheckSleepAppFocus();
    }
    engine::Debug::Log(std::string("Aplication Focus ") + BoolText(hasFocus));
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        Data().firstRun = false;
        SaveData();
        // Cancelling before sending leaves no earlier notification pending beside the new one. The
        // found items and the logout time are not touched here; only the focus handler deals with
        // them.
        PlayerManager::instance().CancelAllNotifications();
        PlayerManager::instance().SendSleepNotifi();
    } else {
        PlayerManager::instance().CancelAllNotifications();
    }
    engine::Debug::Log(std::string("Aplication Pause ") + BoolText(paused));
}

void GameManager::OnApplicationQuit() {
    engine::Debug::Log("Aplication Quit");
    Data().firstRun = false;
    SaveData();
    PlayerManager::instance().CancelAllNotifications();
    PlayerManager::instance().SendSleepNotifi();
    // A run that ends with its progress unsaved (a full disk, say) must not look like a clean exit.
    if (!lastSaveError.empty()) engine::Session::Fail(1, "The game could not be saved: " + lastSaveError);
}
