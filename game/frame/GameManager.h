#pragma once
// The centre of a running game. Started by the loading scene, it waits until every manager reports
// ready, loads all saved state into them in a fixed order and opens the game; from then on it saves
// on a 360-second autosave and whenever the application loses focus, is paused or quits (once the
// game is loaded and the first expedition is finished). It also runs the daily-reward clock and the
// actions registered for the moment the main scene starts.
//
// Still to come with later issues: the settings panel it holds for others.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Ref.h"
#include "game/expeditions/SkillsModel.h"
#include "game/frame/GameCameraController.h"
#include "game/frame/Singleton.h"
#include "game/items/ItemCountTable.h"
#include "game/quests/DailyCalendar_UI.h"

struct CheatsGameData;
struct InformationsInGame;
struct SkillsSettings;

class DeathPanel_UI;
class LocationDeathPanelUI;
class LoseResourcesPanelUI;

class GameManager : public Singleton<GameManager> {
public:
    static constexpr const char* SkillsSavePrefsKey = "SKILLS_DATA_KEY";
    static constexpr float AutoSaveSeconds = 360;

    std::unique_ptr<SkillsModel> skillsModel;
    std::vector<std::function<void()>> onMainSceneRun;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<GameCameraController> gameCameraController;
    engine::Ref<engine::Camera> expeditionsCamera;
    engine::Ref<DailyCalendar_UI> dailyCalendar_UI;
    engine::Ref<DeathPanel_UI> deathPanel_UI;
    engine::Ref<LoseResourcesPanelUI> loseResourcesPanelUI;
    engine::Ref<LocationDeathPanelUI> locationDeathPanelUI;
    const InformationsInGame* informations = nullptr;
    const SkillsSettings* skillsSettings = nullptr;
    const CheatsGameData* cheatsGameData = nullptr;
    double SecondsToNextReward = 0;
    bool isLoad = false;
    float autoSaveTimer = 0;
    // Why the last save of this run failed; empty when it succeeded or none was made.
    std::string lastSaveError;

    // Stores the three, makes sure the data registry exists and starts the readiness wait.
    void InitGameManager(const CheatsGameData* cheats, const InformationsInGame* info, const SkillsSettings* skills);
    void RegisterOnMainSceneRun(std::function<void()> action);
    // Keeps the main camera, then runs the registered actions in registration order.
    void OnMainSceneRun();
    // Saves everything; skipped before the game is loaded and during the first expedition.
    void SaveData();
    // Whether SaveData would save now: the game is loaded and the first expedition finished.
    bool SavingAllowed() const;
    void TryUnloadLoadindScene();
    void RegisterDailyCalendatUi(DailyCalendar_UI* calendar) { dailyCalendar_UI = calendar; }
    void RegisterDeathPanel(DeathPanel_UI* panel);
    void RegisterLocationDeathPanel(LocationDeathPanelUI* panel);
    void LoseResourcesPanel(LoseResourcesPanelUI* panel);
    // Opens the settings panel, which comes with the settings issue.
    void OpenSettingsPanel() {}

    // The shelter camera registers itself with its controller when the main scene builds it.
    void RegisterGameCamera(GameCameraController* controller);
    // The shelter camera; when none is live, the current main camera and its controller.
    engine::Camera* GetGameCamera();
    void SetGameCameraEdges(float top, float bottom);
    void SetCameraPosY(float y);
    bool IsCameraScroll() const { return gameCameraController && gameCameraController->isScroll; }
    void ActivGameCamera();
    void DeactivGameCamera();
    void SetExpeditionCamera(engine::Camera* camera) { expeditionsCamera = camera; }
    engine::Camera* GetExpeditionCamera() const { return expeditionsCamera.get(); }
    // Rooms call these and rely on nothing.
    void ActivPlayerStaticMovement() {}
    void DeactivPlayerStaticMovement() {}
    void RefreshPlayerStaticMovement() {}

    void LoadData();
    void CheckGameCheats();
    void AddProgressToDailyReward();
    void StartDailyRewardTimer();
    void SetSecondsToNextReward();

    // The three debug options.
    static void DebugAddXP();
    static void DebugAddMoney();
    static void DebugAddGems();

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine ManagersReady();
    void WhenManagersReady();
    void RegisterDebugOptions();

    bool debugOptionsRegistered_ = false;
    // The trip's found items taken out of the backpack when focus was lost, put back on regaining
    // it: exactly what was taken, once.
    ItemCountTable foundItemsTakenOut_;
    bool foundItemsOut_ = false;
};
