#pragma once
// The base of every room of the shelter. It owns what all rooms share: the room's identity (its
// unique id and definition), its level, the building and upgrading progress measured against the
// start times kept in the save (the save row is the only persistent state; progress is recomputed
// from it), the skips by gems and by rewarded advertisement, the tap that opens the room's action
// popup, the links to the rooms above and below and to the walking graph, and the hooks through
// which a room kind restores, saves and shows its own work.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/frame/data/ShelterData.h"
#include "game/player/NodeIdleSetting.h"
#include "game/player/NodeSystem.h"
#include "game/shelter/IShelter.h"

class BuildEffectAnim;
class QuickCraftButton;
class ShelterObject_UI;
class ShelterUpgrade_UI;
struct ShelterSaveDataStore;

namespace engine {
struct PointerEventData;
}

class Shelter : public engine::Component, public IShelter {
public:
    std::string uniqId;
    float lootTimer = 0;
    float openAfterSec = 0;
    bool canTakeLoot = false;
    bool autoLoot = false;
    int currentLvl = 1;
    float actualUpgradeProgress = 0;
    int upgradeTimeInSec = 0;
    bool isUpgrade = true;  // true while NO upgrade runs
    float actualBuildProgress = 0;
    int buildTimeInSec = 0;
    bool isBuild = false;
    std::string shelterName;
    engine::Ref<ShelterObject_UI> shelterObject_UI;
    const ::ShelterData* ShelterData = nullptr;
    engine::Ref<NodeSystem> nodeSystem;
    engine::Ref<Shelter> topNeighber;
    engine::Ref<Shelter> downNeighber;
    int myDeep = 0;
    engine::Vector3 lastMousePos;
    float maouseChangeDistance = 0;
    engine::Ref<engine::Transform> elevatorLeftDoor;
    engine::Ref<engine::Transform> elevatorRightDoor;
    bool isToCollect = false;
    bool activActionAnim = false;
    std::vector<NodeIdleSetting> idleSettings;
    bool inWork = false;
    engine::Ref<BuildEffectAnim> buildEffectAnim;
    engine::Ref<engine::GameObject> tutorialArrow;
    engine::Ref<QuickCraftButton> quickCraftButton;

    // --- the room interface -------------------------------------------------------------------
    void TryGetLoot() override;
    void UpdateLootTimer() override;
    void Upgrade(bool skipUpgradeTime) override;
    void SetStats(const ::ShelterData* data) override;
    void SetShelterUiObject(ShelterObject_UI* ui) override;
    void SetUpBuildTimerIfNeed(const engine::DateTime& buildTime, bool buildAnim) override;
    void SkipBuildShelter() override;
    void SkipUpgradeShelter() override;
    void SkipUpgradeShelterForAd() override;
    void SkipBuildShelterForAd() override;
    const std::string& GetShelterName() const override { return shelterName; }
    void SaveShelter() override {}
    void SetToCollect(bool value) override { isToCollect = value; }
    // The base has no upgrade rows; every kind answers from its definition's rows.
    int GetUpgradePremiumPrice(int) override { return 0; }
    int GetCurrentLvl() const override { return currentLvl; }
    int GetUpgradePrice(int) override { return 0; }
    int GetUpgradeTime(int) override { return 0; }
    int GetRequiredUpgradeLvl(int) override { return 0; }
    int GetRoomMaxLvl() override { return 0; }
    void DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) override { (void)upgradeUI; }

    // --- the room's own hooks -----------------------------------------------------------------
    virtual void RefreshDisplay() {}
    virtual void SetupStart() {}
    virtual void AfterShelterManagerReady() {}
    virtual void OnQuickCraftButtonClick() { ShelterAction(); }
    // Build and upgrade state again from the stored start times.
    virtual void RefreshTimers();
    virtual bool CanDestroyShelter() { return true; }
    // Unlinks the room from the walking graph and has the room manager remove it; true when the
    // room is gone. A room already removed answers true and changes nothing.
    virtual bool DestroyShelter();
    virtual void ShelterAction();
    virtual void OnEndUse() {}
    virtual void LoadShelter() {}
    // Runs whenever the room becomes operational: at the end of building, after a gem skip, and
    // when a built room starts after loading.
    virtual void ActionAfterBuild();
    virtual void OnRoomStartNewWork();
    virtual void OnRoomEndWork();
    virtual void WhenEndUpgrade() { RefreshDisplay(); }

    // --- accessors and set-up -----------------------------------------------------------------
    void Init(const ::ShelterData* data) { ShelterData = data; }
    const ::ShelterData* GetShelterData() const { return ShelterData; }
    const std::string& GetShelterDataId() const;
    const std::string& GetUniqueId() const { return uniqId; }
    ShelterType GetType() const { return ShelterData ? ShelterData->type : ShelterType::Other; }
    engine::Transform* GetElevatorLeftDoor() const { return elevatorLeftDoor.get(); }
    engine::Transform* GetElevatorRightDoor() const { return elevatorRightDoor.get(); }
    void SetUniqId(const std::string& id) { uniqId = id; }
    void UpdateUpgradeTime() { upgradeTimeInSec = GetUpgradeTime(currentLvl - 1); }
    // Takes the walking graph from the room's children, registers it and links it with the room
    // above through their elevator nodes.
    void PreapreNodeSystem();
    void SetUpUpgradeTimerIfNeed(const engine::DateTime& upgradeTime);
    void EndUpgrade();
    // The room is being removed or is gone.
    bool IsDestroyed() const { return destroyed_; }
    // Whether the room's build ended in an earlier run, before that run's last save: its build was
    // announced then and is not announced again.
    bool BuiltInEarlierRun() const { return builtInEarlierRun_; }

    void Start() override;
    void Update() override;

protected:
    static ShelterSaveDataStore& SavedShelters();
    // The base's per-frame build and upgrade progress.
    void BuildAndUpgradeStep(float deltaTime);

private:
    void OnPress(const engine::PointerEventData& e);
    void OnRelease(const engine::PointerEventData& e);
    void OnClick();
    void FinishBuild(bool withEffect);
    void StartEffect();
    static bool BuildAnnouncedBefore(const engine::DateTime& end);

    bool destroyed_ = false;
    bool builtInEarlierRun_ = false;
};
