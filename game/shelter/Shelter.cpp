/*
 * Drives a room's build and upgrade from start times in the save. The two set-up methods turn a
 * start time into elapsed seconds, Update adds the frame time to them, and passing the full
 * duration finishes the work through FinishBuild or EndUpgrade. A skip either finishes at once or
 * moves the saved start back and runs the set-up again. SetStats has to fill the durations before
 * Start, because with a duration of 0 a build still running would count as ended. Taps select the
 * room only when neither a build nor an upgrade is pending.
 */
#include "game/shelter/Shelter.h"

#include <cmath>
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventTrigger.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerShelterMovement.h"
#include "game/quests/QuestActions.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shelter/BuildEffectAnim.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/SheltersManager.h"

namespace {

// The survivor's walking, once the scene holds it.
PlayerShelterMovement* Walker() {
    // The scene is searched at each call and the first match taken, so callers must be ready for
    // null.
    const auto found = engine::Runtime::FindObjectsOfType<PlayerShelterMovement>();
    return found.empty() ? nullptr : found.front();
}

// `start` + `seconds`; the latest time when that lies beyond the calendar (a damaged save).
engine::DateTime EndOf(const engine::DateTime& start, int seconds) {
    // The limit is tested by subtracting the span from MaxTicks, because adding it to a late start
    // first could overflow. A result below tick 0 is raised to 0. A start of MinValue, which this
    // class stores for finished work, gives an end long past.
    const int64_t span = static_cast<int64_t>(seconds) * engine::DateTime::TicksPerSecond;
    if (start.UtcTicks() > engine::DateTime::MaxTicks - span) return engine::DateTime::MaxValue();
    return engine::DateTime::FromUtcTicks(std::max<int64_t>(0, start.UtcTicks() + span));
}

// Whole seconds from now to `end`, truncated toward zero.
float WholeSecondsLeft(const engine::DateTime& end) {
    // With 59.8 seconds left this gives 59, so the elapsed time derived from it runs up to one
    // second ahead of the real one.
    return std::trunc(static_cast<float>((end - engine::DateTime::UtcNow()).TotalSeconds()));
}

// Without settings the skip is 0 seconds, and an advertisement then leaves the start time where it
// was.
int SkipTimeForAd() {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? settings->skipTimeForAdValue : 0;
}

}  // namespace

ShelterSaveDataStore& Shelter::SavedShelters() { return UserPreferences::instance().playerData.savedShelters; }

const std::string& Shelter::GetShelterDataId() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string none;
    return ShelterData ? ShelterData->Id : none;
}

void Shelter::SetShelterUiObject(ShelterObject_UI* ui) { shelterObject_UI = ui; }

void Shelter::SetStats(const ::ShelterData* data) {
    ShelterData = data;
    buildTimeInSec = data ? data->buildTimeSec : 0;
    shelterName = data ? data->shelterName : std::string();
    // Levels count from 1 and upgrade rows from 0: a room at level 1 reads row 0. ShelterData must
    // be assigned before this call, since the getter in ShelterKind may have to cast it to find
    // its rows.
    upgradeTimeInSec = GetUpgradeTime(currentLvl - 1);
}

// --- start and frames ---------------------------------------------------------------------------

void Shelter::Start() {
    auto* trigger = gameObject()->GetOrAddComponent<engine::EventTrigger>();
    trigger->AddListener(engine::EventTriggerType::PointerDown, [this](engine::PointerEventData& e) { OnPress(e); });
    trigger->AddListener(engine::EventTriggerType::PointerUp, [this](engine::PointerEventData& e) { OnRelease(e); });
    trigger->AddListener(engine::EventTriggerType::PointerClick, [this](engine::PointerEventData&) { OnClick(); });
    // The build goes first, because the upgrade set-up completes an ended upgrade only when
    // isBuild is already true. If the build has ended, ActionAfterBuild runs from here, before
    // SetupStart, so an override of it can't rely on what SetupStart prepares.
    SetUpBuildTimerIfNeed(SavedShelters().GetStartBuildTime(uniqId), false);
    SetUpUpgradeTimerIfNeed(SavedShelters().GetStartUpgradeTime(uniqId));
    SetupStart();
}

void Shelter::Update() { BuildAndUpgradeStep(engine::Time::deltaTime()); }

void Shelter::BuildAndUpgradeStep(float deltaTime) {
    if (!isBuild) {
        actualBuildProgress += deltaTime;
        // A duration of 0 counts as complete instead of dividing by zero. For 60 seconds with 45
        // elapsed the fraction is 0.75 and 15 seconds remain on the display.
        const float fraction = buildTimeInSec > 0 ? actualBuildProgress / static_cast<float>(buildTimeInSec) : 1.0f;
        if (ShelterObject_UI* ui = shelterObject_UI.get()) {
            ui->DisplayBuildProgress(fraction, static_cast<float>(buildTimeInSec) - actualBuildProgress);
            ui->DisplaySpeedUpBuildPrice(fraction);
        }
        if (actualBuildProgress > static_cast<float>(buildTimeInSec)) {
            engine::Debug::Log("Wybudowano Room");
            FinishBuild(true);
        }
    }
    if (!isUpgrade) {
        actualUpgradeProgress += deltaTime;
        const float fraction =
            upgradeTimeInSec > 0 ? actualUpgradeProgress / static_cast<float>(upgradeTimeInSec) : 1.0f;
        if (ShelterObject_UI* ui = shelterObject_UI.get()) {
            ui->DisplayUpgradeProgress(fraction, static_cast<float>(upgradeTimeInSec) - actualUpgradeProgress);
            ui->DisplaySpeedUpUpgradePrice(fraction);
        }
        if (actualUpgradeProgress > static_cast<float>(upgradeTimeInSec)) EndUpgrade();
    }
}

void Shelter::FinishBuild(bool withEffect) {
    // Set before ActionAfterBuild, so that overrides and quest listeners called from there see a
    // built room. Nothing is saved here; a caller that ends a build early has to change the stored
    // start time itself.
    isBuild = true;
    ActionAfterBuild();
    if (withEffect) StartEffect();
    if (ShelterObject_UI* ui = shelterObject_UI.get()) ui->EnableUiAfterBuild();
}

void Shelter::StartEffect() {
    if (BuildEffectAnim* effect = buildEffectAnim.get()) effect->StartAnim();
}

// --- build and upgrade state --------------------------------------------------------------------

bool Shelter::BuildAnnouncedBefore(const engine::DateTime& end) {
    // Without a logout time the build counts as not yet announced. An end exactly at the logout
    // time counts as announced.
    const PlayerSaveData& saved = UserPreferences::instance().playerData.playerSaveData;
    return saved.HasLogoutTime() && end <= saved.GetLogoutTime();
}

void Shelter::SetUpBuildTimerIfNeed(const engine::DateTime& buildTime, bool buildAnim) {
    const engine::DateTime end = EndOf(buildTime, buildTimeInSec);
    // There are three cases. An end still ahead resumes the build, an end in the past finishes it
    // if isBuild is still false, and a room already built only gets its labels refreshed, so
    // calling this again doesn't repeat the build actions.
    if (end > engine::DateTime::UtcNow()) {
        // For a build of 100 seconds started 30 seconds ago, 70 are left and progress resumes at
        // 30.
        actualBuildProgress = static_cast<float>(buildTimeInSec) - WholeSecondsLeft(end);
        if (ShelterObject_UI* ui = shelterObject_UI.get()) ui->EnableUiWhenBuild();
        isBuild = false;
    } else if (!isBuild) {
        // A build that ended before the last save of an earlier run was announced in that run.
        builtInEarlierRun_ = BuildAnnouncedBefore(end);
        // The flag is up only during this call: ActionAfterBuild, which runs inside it, reads the
        // flag to leave out the quest event and the analytics.
        FinishBuild(buildAnim);
        builtInEarlierRun_ = false;
    }
    if (ShelterObject_UI* ui = shelterObject_UI.get()) ui->DisplayDataFor(ShelterData);
}

void Shelter::SetUpUpgradeTimerIfNeed(const engine::DateTime& upgradeTime) {
    const engine::DateTime end = EndOf(upgradeTime, upgradeTimeInSec);
    if (end > engine::DateTime::UtcNow()) {
        actualUpgradeProgress = static_cast<float>(upgradeTimeInSec) - WholeSecondsLeft(end);
        if (ShelterObject_UI* ui = shelterObject_UI.get()) ui->EnableUIWhenUpgrade();
        isUpgrade = false;
    } else if (isBuild) {
        // A past end alone doesn't prove that an upgrade ran, since the start of a finished one is
        // reset to MinValue. The flag in the save row decides, and without it each load would add
        // a level.
        if (ShelterObject_UI* ui = shelterObject_UI.get()) ui->EnableUiAfterBuild();
        // An upgrade that ended while the game was closed completes now.
        if (SavedShelters().IsUpgrade(uniqId)) EndUpgrade();
    }
    if (ShelterObject_UI* ui = shelterObject_UI.get()) ui->DisplayDataFor(ShelterData);
}

void Shelter::RefreshTimers() {
    // Same order as in Start and for the same reason, but a build found to have ended here plays
    // its effect.
    SetUpBuildTimerIfNeed(SavedShelters().GetStartBuildTime(uniqId), true);
    SetUpUpgradeTimerIfNeed(SavedShelters().GetStartUpgradeTime(uniqId));
}

void Shelter::ActionAfterBuild() {
    SheltersManager& manager = SheltersManager::instance();
    if (manager.buildSheltersCount == 0) manager.buildSheltersCount = 1;
    if (!builtInEarlierRun_) {
        QuestActions::OnBuildUpgraded.Invoke(ShelterData, currentLvl);
        GameAnalyticsManager::instance().SendBuildRoomeEvent(ShelterData);
    }
    manager.RefreshCraftingSheltersDisplay();
}

void Shelter::Upgrade(bool skipUpgradeTime) {
    // A skipped upgrade never marks the save row as running; the level rises within this call.
    if (skipUpgradeTime) {
        EndUpgrade();
        return;
    }
    isUpgrade = false;
    ShelterSaveDataStore& rows = SavedShelters();
    rows.SetStartUpgradeTime(uniqId, engine::DateTime::UtcNow());
    // The saved flag has the opposite sense of the member isUpgrade: in the row, true means that
    // an upgrade runs.
    rows.SetIsUpgrade(uniqId, true);
    const engine::DateTime start = rows.GetStartUpgradeTime(uniqId);
    // Start and flag are saved before the timer is set up, so the upgrade goes on if the game
    // closes. With a duration of 0 the set-up below finds the end reached and, in a built room,
    // completes the upgrade at once.
    UserPreferences::instance().Save();
    if (PlayerShelterMovement* walker = Walker()) walker->CheckWhenShelterUpgrade(this);
    SetUpUpgradeTimerIfNeed(start);
}

// Each call adds a level whether or not an upgrade runs, so checking that is up to the caller.
void Shelter::EndUpgrade() {
    engine::Debug::Log("End upgrade");
    StartEffect();
    isUpgrade = true;
    isBuild = true;
    if (ShelterObject_UI* ui = shelterObject_UI.get()) ui->EnableUiAfterBuild();
    currentLvl += 1;
    ShelterSaveDataStore& rows = SavedShelters();
    rows.SetLvL(uniqId, currentLvl);
    // The start and the flag are cleared in the same save that stores the new level. Were they
    // left behind, the next set-up would take the upgrade for one that had just ended and raise
    // the level again.
    rows.SetStartUpgradeTime(uniqId, engine::DateTime::MinValue());
    rows.SetIsUpgrade(uniqId, false);
    UserPreferences::instance().Save();
    QuestActions::OnBuildUpgraded.Invoke(ShelterData, currentLvl);
    if (PlayerShelterMovement* walker = Walker()) walker->CheckWhenShelterEndUpgrade(this);
    // The hook comes last, so a room kind refreshes itself with the new level already stored.
    WhenEndUpgrade();
}

// --- skips --------------------------------------------------------------------------------------

void Shelter::SkipBuildShelter() {
    if (isBuild) return;  // a second skip of a build already done would make the room operational twice
    engine::Debug::Log("Wybudowano Room");
    FinishBuild(true);
    // MinValue moves the end into the past. With the old start kept, RefreshTimers or the next
    // load would put the room back under construction.
    SavedShelters().SetBuildTime(uniqId, engine::DateTime::MinValue());
    UserPreferences::instance().Save();
}

void Shelter::SkipUpgradeShelter() {
    if (isUpgrade) return;  // no upgrade runs: nothing to finish, and no free level
    EndUpgrade();
}

void Shelter::SkipBuildShelterForAd() {
    // The advertisement may end after the build did: then there is nothing to shorten.
    if (isBuild) return;
    // With a skip of 600 seconds, a build of 900 started 400 seconds ago now counts as started
    // 1000 seconds ago, so the set-up below finishes it.
    const engine::DateTime start = SavedShelters().GetStartBuildTime(uniqId).AddSeconds(-SkipTimeForAd());
    SavedShelters().SetBuildTime(uniqId, start);
    UserPreferences::instance().Save();
    SetUpBuildTimerIfNeed(start, true);
}

void Shelter::SkipUpgradeShelterForAd() {
    if (isUpgrade) return;
    const engine::DateTime start = SavedShelters().GetStartUpgradeTime(uniqId).AddSeconds(-SkipTimeForAd());
    SavedShelters().SetStartUpgradeTime(uniqId, start);
    UserPreferences::instance().Save();
    // If the shift puts the end into the past, the saved flag is still set and this call leads to
    // EndUpgrade.
    SetUpUpgradeTimerIfNeed(start);
}

// --- the room's actions -------------------------------------------------------------------------

void Shelter::ShelterAction() {
    PlayerManager::instance().ChangeShelter(this, ShelterData);
    if (ShelterData && ShelterData->audioData) AudioManager::instance().PlaySound(ShelterData->audioData);
}

void Shelter::OnRoomStartNewWork() {
    // Repeated starts are ignored, so the walker gets the room once until OnRoomEndWork clears the
    // flag.
    if (inWork) return;
    inWork = true;
    if (PlayerShelterMovement* walker = Walker()) walker->AddRoomToAction(this);
}

void Shelter::OnRoomEndWork() {
    if (!inWork) return;
    inWork = false;
    if (PlayerShelterMovement* walker = Walker()) walker->RemoveRoomFromAction(this);
}

bool Shelter::DestroyShelter() {
    if (destroyed_) return true;
    // Raised before anything is removed, so a call that arrives while the removal is under way
    // returns at once.
    destroyed_ = true;
    if (Shelter* above = topNeighber.get(); above && nodeSystem) nodeSystem->RemoveConnectWithOtherNodeSystem(above->nodeSystem);
    SheltersManager& manager = SheltersManager::instance();
    // The graph is taken out of the walking paths before the manager removes the room that it
    // belongs to.
    if (nodeSystem) manager.sheltersWalkingPathsController.RemoveNodeSystem(nodeSystem);
    manager.DestroyShelter(this, uniqId);
    return true;
}

void Shelter::PreapreNodeSystem() {
    nodeSystem = GetComponentInChildren<NodeSystem>(true);
    NodeSystem* graph = nodeSystem.get();
    if (!graph) return;
    graph->myShelter = this;
    graph->Refresh();
    SheltersManager::instance().sheltersWalkingPathsController.AddNewNodeSystem(graph);
    // The lower room makes the link, so the room above must have its graph prepared first; if it
    // has none yet, no link is made here.
    if (Shelter* above = topNeighber.get(); above && above->nodeSystem) graph->ConnectWithOtherNodeSystem(above->nodeSystem);
}

// --- taps ---------------------------------------------------------------------------------------

void Shelter::OnPress(const engine::PointerEventData& e) { lastMousePos = engine::Vector3(e.position); }

void Shelter::OnRelease(const engine::PointerEventData& e) {
    maouseChangeDistance = engine::Vector3::Distance(lastMousePos, engine::Vector3(e.position));
}

void Shelter::OnClick() {
    const GameSettings* settings = GameSettings::Instance();
    // The click relies on the distance measured in OnRelease, which has to run before it. Without
    // settings the limit is 0, and since no distance lies below 0, taps then select nothing.
    const float sensitivity = settings ? settings->clickOnShelterSensitiv : 0;
    if (GameManager::instance().IsCameraScroll() || !isBuild || !isUpgrade || maouseChangeDistance >= sensitivity) return;
    SheltersManager::instance().SelectShelter(this);
}

// --- leftover loot ------------------------------------------------------------------------------

void Shelter::TryGetLoot() {
    engine::Debug::Log("Try get loot");
    const auto& items = GameDataManager::instance().GetAllItems();
    if (!items.empty()) EquipmentManager::instance().AddToStorage(items.front(), 1, false);
    if (canTakeLoot) engine::Debug::Log("Take Loot");
}

void Shelter::UpdateLootTimer() {
    lootTimer += engine::Time::deltaTime();
    if (lootTimer <= openAfterSec) return;
    canTakeLoot = true;
    if (autoLoot) TryGetLoot();
}
