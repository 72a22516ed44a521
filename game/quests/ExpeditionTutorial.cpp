/*
 * Drives the first expedition as a chain of coroutines. MainRoutine prepares the items and the
 * player, starts the trip and waits for the location and the comic; StartTutorial then runs a
 * table of steps one after another. The steps show arrows, lock or free buttons and wait frame by
 * frame for a click, a number of hits or a state of the location. Listeners on the static events
 * feed these waits through clicked_ and hits_, which the steps share and reset before use.
 * LoadComic supplies the comic, and ReleaseComic gives it back at the end or in OnDestroy.
 */
#include "game/quests/ExpeditionTutorial.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/skills/SkillButton.h"
#include "game/expeditions/skills/SkillController.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/BackPackController.h"
#include "game/items/EquipmentManager.h"
#include "game/items/OnHandController.h"
#include "game/items/YouFoundController.h"
#include "game/player/PlayerManager.h"
#include "game/quests/ComicAnimator.h"
#include "game/quests/Tutorial.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersTowerController.h"

namespace {

// The lists outlive every component; a runtime reset destroys their listeners without callbacks.
const bool kResetRegistered = [] {
    // The lambda is called on the spot to initialise the constant, so the hook is registered
    // during static initialisation without anyone having to call it. An event added to the class
    // needs its own line here, or its listeners would survive a reset.
    engine::Runtime::AddResetHook([] {
        ExpeditionTutorial::OnExpeditionTutorialFinished.Clear();
        ExpeditionTutorial::OnExploreClicked.Clear();
        ExpeditionTutorial::OnFightClicked.Clear();
        ExpeditionTutorial::OnSkillButtonClicked.Clear();
        ExpeditionTutorial::OnDoDamage.Clear();
        ExpeditionTutorial::OnLootboxClicked.Clear();
        ExpeditionTutorial::OnComicEnd.Clear();
        ExpeditionTutorial::OnTakeAllClicked.Clear();
    });
    return true;
}();

void EmptyBackpack() {
    if (!EquipmentManager::HasInstance()) return;
    if (BackPackController* backpack = EquipmentManager::instance().backPackController.get()) backpack->RemoveAllItems();
}

void SendProgress(const char* id) { GameAnalyticsManager::instance().SendTutorialProgressEvent(id); }

}  // namespace

// A key that was never stored reads as 0, which means not finished; StoreFinish writes 1.
bool ExpeditionTutorial::IsTutorialFinished() { return engine::SettingsStore::GetInt(TutorialKey, 0) > 0; }

void ExpeditionTutorial::SetExpeditionTutorialFinished() {
    if (EquipmentManager::HasInstance()) {
        EmptyBackpack();
        if (OnHandController* hands = EquipmentManager::instance().onHandController.get()) hands->RemoveAllItems();
    }
    // The listeners run before the finish is stored, so a listener that asks IsTutorialFinished
    // still gets the earlier answer.
    if (OnExpeditionTutorialFinished.HasListeners()) OnExpeditionTutorialFinished.Invoke();
    StoreFinish();
}

// Flushed at once: a finish the next start did not see would send the player through it again.
void ExpeditionTutorial::StoreFinish() {
    engine::SettingsStore::SetInt(TutorialKey, 1);
    engine::SettingsStore::Save();
}

// MainRoutine polls the handle kept here until it has succeeded, and ReleaseComic releases it.
engine::AssetHandle ExpeditionTutorial::LoadComic() {
    comicAssetReferenceHandle = engine::Addressables::LoadAssetAsync(comicAnimator);
    return comicAssetReferenceHandle;
}

void ExpeditionTutorial::InitTutorial() {
    // OnDestroy reads this flag, so that a component that never ran the tutorial leaves the
    // shelter and the comic alone.
    didTutorialRun = true;
    StartCoroutine(MainRoutine());
}

// --- the current location -----------------------------------------------------------------------

LocationController* ExpeditionTutorial::Location() {
    // Null while there is no expeditions manager or no current location. The steps ask again after
    // a wait instead of keeping the pointer, since the location may have changed in between.
    return ExpeditionsManager::HasInstance() ? ExpeditionsManager::instance().actualLocationController.get() : nullptr;
}

Location_UI* ExpeditionTutorial::Panel() {
    LocationController* location = Location();
    return location ? location->location_UI.get() : nullptr;
}

void ExpeditionTutorial::SetInteractable(engine::GameObject* object, bool value) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->interactable = value;
}

void ExpeditionTutorial::ShowArrow(engine::GameObject* arrow, bool value) {
    if (arrow) arrow->SetActive(value);
}

void ExpeditionTutorial::HideAllArrows() {
    if (Tutorial::HideAllArrow.HasListeners()) Tutorial::HideAllArrow.Invoke();
}

// Changes only whether the buttons react; ammunition is set separately through SetAmmo.
void ExpeditionTutorial::DisableSkillButtons() {
    Location_UI* panel = Panel();
    SkillsPanel_UI* skills = panel ? panel->skillPanel.get() : nullptr;
    if (!skills) return;
    for (const engine::Ref<SkillButton>& button : skills->skillButtons)
        if (button && button->Button) button->Button->interactable = false;
}

// Frees the first button of the given type and leaves the others as they are, so after
// DisableSkillButtons it is the single skill on offer. Without a panel it returns silently; the
// error is for a panel that lacks the button.
void ExpeditionTutorial::EnableSkillButton(SpecialItemType type) {
    Location_UI* panel = Panel();
    SkillsPanel_UI* skills = panel ? panel->skillPanel.get() : nullptr;
    if (!skills) return;
    for (const engine::Ref<SkillButton>& button : skills->skillButtons) {
        if (!button || button->specialItemType != type) continue;
        if (button->Button) button->Button->interactable = true;
        button->OnSkillUseFinished();
        return;
    }
    engine::Debug::LogError(fmt::format("The tutorial location has no {0} button", static_cast<int>(type)));
}

// The location's skill controller is the one its buttons talk to.
SkillController* ExpeditionTutorial::Skills() {
    Location_UI* panel = Panel();
    if (SkillsPanel_UI* skills = panel ? panel->skillPanel.get() : nullptr)
        for (const engine::Ref<SkillButton>& button : skills->skillButtons)
            if (button && button->skillController) return button->skillController.get();
    // Reached when there is no panel or when none of its buttons holds a controller.
    return engine::Runtime::FindObjectOfType<SkillController>(true);
}

void ExpeditionTutorial::SetAmmo(SpecialItemType type, int ammo) {
    if (SkillController* skills = Skills()) skills->SetAmmo(type, ammo);
}

void ExpeditionTutorial::SetSkillNoCooldown(SpecialItemType type) {
    if (SkillController* skills = Skills()) skills->SetSkillNoCooldown(type);
}

void ExpeditionTutorial::SetFoundLeaveButtonInteractable(bool value) {
    if (!EquipmentManager::HasInstance()) return;
    if (YouFoundController* found = EquipmentManager::instance().youFoundController.get())
        if (found->LeaveButton) found->LeaveButton->interactable = value;
}

void ExpeditionTutorial::SetTakeAllArrow(bool value) {
    if (!EquipmentManager::HasInstance()) return;
    if (YouFoundController* found = EquipmentManager::instance().youFoundController.get())
        ShowArrow(found->TakeAllArrow.get(), value);
}

// --- the main routine -----------------------------------------------------------------------------

engine::Routine ExpeditionTutorial::MainRoutine() {
    UserPreferences::instance().playerData.HasFinishedTutorial = false;
    // The saved state is loaded into the item hub when the managers are ready, after this routine
    // has started: the hands are filled once it is in, or the load would replace them.
    while (!GameManager::instance().isLoad) co_await engine::EndOfFrame();
    EquipmentManager& hub = EquipmentManager::instance();
    EmptyBackpack();
    for (const ItemCraftingMaterials& entry : _initialItems) {
        if (!entry.item) continue;
        // A weapon or armour goes into its equipped cell, where the fight takes it from; the
        // item it may push out is dropped.
        if (entry.item->type == ItemType::Weapon || entry.item->type == ItemType::Armor) {
            // These three only receive what AddToOnHand reports about the item pushed out; nothing
            // reads them afterwards.
            const ItemData* pushedOut = nullptr;
            float pushedCondition = 1;
            int pushedCount = 0;
            hub.AddToOnHand(entry.item, entry.count, 1.0f, pushedOut, pushedCondition, pushedCount);
        } else {
            hub.AddToOnHand(entry.item, entry.count, 1.0f);
        }
    }
    hub.RefreshAllEquipment();

    PlayerManager& player = PlayerManager::instance();
    player.SetHunger(1.0f);
    player.SetEnergy(1.0f);
    player.SetHealth(1.0f);

    ExpeditionsManager& expeditions = ExpeditionsManager::instance();
    if (!TutorialLocation) engine::Debug::LogError("The first expedition has no location: the game waits on the loading screen");
    expeditions.StartTutorialTrip(TutorialLocation);
    // The load operation may not exist yet in the first frames after the trip is started, so it is
    // tested before its progress is read. A progress of 0.9 keeps waiting; 1.0 ends the loop.
    while (!expeditions.asyncLocationLoad || expeditions.asyncLocationLoad->progress() < 1.0f)
        co_await engine::EndOfFrame();

    GameManager::instance().TryUnloadLoadindScene();
    HideAllArrows();

    // The comic is awaited before the first step, so that its asset is already loaded when the
    // script reaches it after the loot box.
    while (comicAssetReferenceHandle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::Log(fmt::format("Loading comic: {0}", comicAssetReferenceHandle.PercentComplete()));
        co_await engine::EndOfFrame();
    }

    const engine::RoutineHandle steps = StartCoroutine(StartTutorial());
    co_await steps;
}

engine::Routine ExpeditionTutorial::StartTutorial() {
    struct Step {
        engine::Routine (ExpeditionTutorial::*run)();
        const char* progressId;
    };
    // The rows run from top to bottom, and the order matters: the stun step expects the fight that
    // the bash step leaves running, and the rewards come after that fight has ended.
    static constexpr Step kSteps[] = {
        {&ExpeditionTutorial::UntilFirstEnemyEncounter, "expedition-1-enemyEncountered"},
        {&ExpeditionTutorial::BashSkillTutorial, "expedition-2-bash"},
        {&ExpeditionTutorial::StunSkillTutorial, "expedition-3-stun"},
        {&ExpeditionTutorial::ClaimRewards, "expedition-4-rewards"},
        {&ExpeditionTutorial::GoToNextRoom, "expedition-5-room"},
        {&ExpeditionTutorial::ClaimLootbox, "expedition-6-lootbox"},
        {&ExpeditionTutorial::DisplayComicAndWaitForEnd, "expedition-6-comicEnd"},
    };
    for (const Step& step : kSteps) {
        // The found-items panel may be left again once the loot box is open, before the comic.
        if (step.run == &ExpeditionTutorial::DisplayComicAndWaitForEnd) SetFoundLeaveButtonInteractable(true);
        // The step is awaited before its id is sent, so an event stands for a completed step and
        // not for one just begun.
        const engine::RoutineHandle running = StartCoroutine((this->*step.run)());
        co_await running;
        SendProgress(step.progressId);
    }

    if (Location_UI* panel = Panel()) panel->Retreat();
    // What the player picked up is not carried home. SetExpeditionTutorialFinished empties the
    // backpack again, together with the hands.
    EmptyBackpack();
    if (SheltersManager::HasInstance())
        if (SheltersTowerController* tower = SheltersManager::instance().sheltersTowerController.get())
            tower->DisplayHouseModelAfterComic();
    SetExpeditionTutorialFinished();
    // Started without an await: the comic may still be visible here, and releasing it now would
    // take it off the screen.
    StartCoroutine(ReleaseComicWhenHidden());
}

// --- the steps ------------------------------------------------------------------------------------

engine::Routine ExpeditionTutorial::UntilFirstEnemyEncounter() {
    if (Location_UI* panel = Panel()) {
        SetInteractable(panel->RetreatButtonInExplore.get(), false);
        ShowArrow(panel->arrowTutorial_Explore.get(), true);
        ShowArrow(panel->arrowTutorial_Fight.get(), true);
    }
    // With no ammunition for these five skills the first fight begins on plain attacks; the next
    // two steps hand out one bash and one flashbang.
    SetAmmo(SpecialItemType::Bash, 0);
    SetAmmo(SpecialItemType::Flashbang, 0);
    SetAmmo(SpecialItemType::Granade, 0);
    SetAmmo(SpecialItemType::Molotov, 0);
    SetAmmo(SpecialItemType::Medkit, 0);

    // Several steps share this flag. Left at true by an earlier step, it would end the wait below
    // in its first check.
    clicked_ = false;
    OnExploreClicked.Add([this] { clicked_ = true; }, this);
    while (!clicked_) co_await engine::EndOfFrame();
    OnExploreClicked.Clear();
    HideAllArrows();
    if (Location_UI* panel = Panel()) SetInteractable(panel->RetreatButtonInExplore.get(), true);
}

// Lets the player land three hits, pauses the fight to offer the bash, and waits for three more
// hits after that. Retreat is locked throughout, so that the fight cannot be left halfway through
// the lesson.
engine::Routine ExpeditionTutorial::BashSkillTutorial() {
    if (Location_UI* panel = Panel()) {
        SetInteractable(panel->RetreatButtonInFight.get(), false);
        ShowArrow(panel->arrowTutorial_Fight.get(), true);
    }
    DisableSkillButtons();

    hits_ = 0;
    // Each damage event counts as one, and the count is compared once per frame. Two events in the
    // same frame can take it from 2 to 4, which is why the loop tests for less than 3 and not for
    // equality.
    OnDoDamage.Add([this] { ++hits_; }, this);
    while (hits_ < 3) co_await engine::EndOfFrame();
    OnDoDamage.Clear();

    // The fight stands still while the bash is offered, so the player can take any time to find
    // the button.
    ExpeditionsManager::instance().PauseFight(true);
    EnableSkillButton(SpecialItemType::Bash);
    SetAmmo(SpecialItemType::Bash, 1);
    SetSkillNoCooldown(SpecialItemType::Bash);
    Location_UI* panel = Panel();
    if (panel && !panel->SkillsTutorialArrows.empty()) ShowArrow(panel->SkillsTutorialArrows[0].get(), true);
    OnSkillButtonClicked.Add([this](SpecialItemType type) {
        // Clicks on other skills are ignored, and the fight stays paused until the bash itself is
        // chosen.
        if (type != SpecialItemType::Bash) return;
        // The click comes in a later frame, so the panel is looked up again and not captured from
        // the step.
        Location_UI* current = Panel();
        if (current && !current->SkillsTutorialArrows.empty()) ShowArrow(current->SkillsTutorialArrows[0].get(), false);
        SetAmmo(SpecialItemType::Bash, 0);
        OnSkillButtonClicked.Clear();
        ExpeditionsManager::instance().PauseFight(false);
        DisableSkillButtons();
    }, this);

    // Counted again from the moment the bash is offered.
    hits_ = 0;
    // hits_ was set back to 0 first: the three hits of the first wait would otherwise satisfy this
    // one immediately.
    OnDoDamage.Add([this] { ++hits_; }, this);
    while (hits_ < 3) co_await engine::EndOfFrame();
    OnDoDamage.Clear();
    if (Location_UI* current = Panel()) SetInteractable(current->RetreatButtonInFight.get(), true);
    HideAllArrows();
}

// Follows the pattern of the bash step with the flashbang, but pauses at once and then waits for
// the end of the fight instead of counting hits.
engine::Routine ExpeditionTutorial::StunSkillTutorial() {
    ExpeditionsManager::instance().PauseFight(true);
    EnableSkillButton(SpecialItemType::Flashbang);
    SetAmmo(SpecialItemType::Flashbang, 1);
    SetSkillNoCooldown(SpecialItemType::Flashbang);
    Location_UI* panel = Panel();
    // The flashbang's arrow is at index 3, so the list must hold at least four entries; a shorter
    // one just leaves the arrow out.
    if (panel && panel->SkillsTutorialArrows.size() > 3) ShowArrow(panel->SkillsTutorialArrows[3].get(), true);
    OnSkillButtonClicked.Add([this](SpecialItemType type) {
        if (type != SpecialItemType::Flashbang) return;
        Location_UI* current = Panel();
        if (current && current->SkillsTutorialArrows.size() > 3) ShowArrow(current->SkillsTutorialArrows[3].get(), false);
        SetAmmo(SpecialItemType::Flashbang, 0);
        OnSkillButtonClicked.Clear();
        ExpeditionsManager::instance().PauseFight(false);
        DisableSkillButtons();
    }, this);

    // Location and fight are looked up anew in each frame. A missing one does not count as a
    // finished fight; the wait continues until IsFightFinished says so.
    while (true) {
        LocationController* location = Location();
        const FightController* fight = location ? location->fightController.get() : nullptr;
        if (fight && fight->IsFightFinished()) break;
        co_await engine::EndOfFrame();
    }
    if (Location_UI* current = Panel()) SetInteractable(current->RetreatButtonInFight.get(), true);
    HideAllArrows();
}

engine::Routine ExpeditionTutorial::ClaimRewards() {
    if (Location_UI* panel = Panel()) ShowArrow(panel->ClaimWinPanelArrow.get(), true);
    // With leaving locked, taking everything is the way on. The button stays locked through the
    // next steps until StartTutorial frees it before the comic.
    SetFoundLeaveButtonInteractable(false);
    SetTakeAllArrow(true);
    clicked_ = false;
    OnTakeAllClicked.Add([this] { clicked_ = true; }, this);
    while (!clicked_) co_await engine::EndOfFrame();
    // Only this component's listener is removed; others on the list stay.
    OnTakeAllClicked.RemoveOwner(this);
    HideAllArrows();
}

engine::Routine ExpeditionTutorial::GoToNextRoom() {
    if (Location_UI* panel = Panel()) {
        // It stays locked: the script takes the survivor home by itself.
        SetInteractable(panel->RetreatButtonInExplore.get(), false);
        ShowArrow(panel->arrowTutorial_Explore.get(), true);
    }
    clicked_ = false;
    // The same event as in the first step, which cleared the list when it ended, so a new listener
    // is needed here.
    OnExploreClicked.Add([this] { clicked_ = true; }, this);
    while (!clicked_) co_await engine::EndOfFrame();
    OnExploreClicked.Clear();
    HideAllArrows();
}

engine::Routine ExpeditionTutorial::ClaimLootbox() {
    while (true) {
        LocationController* location = Location();
        const LocationPlayerMove* walker = location ? location->locationPlayerMove.get() : nullptr;
        // A location without a walker counts as arrived, so the step cannot get stuck on it. The
        // arrow appears only when the walk is over.
        if (!walker || !walker->isMove) break;
        co_await engine::EndOfFrame();
    }
    if (Location_UI* panel = Panel()) ShowArrow(panel->arrowTutorialLootbox.get(), true);
    clicked_ = false;
    OnLootboxClicked.Add([this] { clicked_ = true; }, this);
    while (!clicked_) co_await engine::EndOfFrame();
    OnLootboxClicked.Clear();
    HideAllArrows();
}

engine::Routine ExpeditionTutorial::DisplayComicAndWaitForEnd() {
    while (!comicAssetReferenceHandle.IsDone()) co_await engine::EndOfFrame();
    clicked_ = false;
    // The listener is in place before the comic is created and started, so its end cannot be
    // missed however early it comes.
    OnComicEnd.Add([this] { clicked_ = true; }, this);
    // The creation may complete after this component has been destroyed. The callback therefore
    // holds a Ref it can test, not a bare pointer.
    engine::Ref<ExpeditionTutorial> self(this);
    engine::Addressables::InstantiateAsync(comicAnimator).OnCompleted([self](const engine::AssetHandle& made) {
        if (!self) return;
        engine::GameObject* object = made.InstantiatedObject();
        if (!object) {
            engine::Debug::LogError("The comic could not be created: " + made.OperationException());
            return;
        }
        // Setting this reference is what releases the wait loop below.
        self->comicAnimatorReference = object->GetComponent<ComicAnimator>();
    });
    // The new comic prepares itself (and hides) in its first frame; it is started after that.
    while (!comicAnimatorReference) co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    if (ComicAnimator* comic = comicAnimatorReference.get()) comic->StartComic();
    while (!clicked_) co_await engine::EndOfFrame();
    OnComicEnd.RemoveOwner(this);
    HideAllArrows();
}

// --- the end --------------------------------------------------------------------------------------

engine::Routine ExpeditionTutorial::ReleaseComicWhenHidden() {
    while (comicAnimatorReference && comicAnimatorReference->gameObject()->activeSelf()) co_await engine::EndOfFrame();
    ReleaseComic();
}

// Both the end of the script and OnDestroy can lead here. The reference is cleared after the first
// pass, so a second call finds no instance to release, and the asset handle is released only while
// it is valid. The instance goes before the asset it was made from.
void ExpeditionTutorial::ReleaseComic() {
    if (ComicAnimator* comic = comicAnimatorReference.get()) {
        // ReleaseInstance answers false for an object it does not manage, which then has to be
        // destroyed directly.
        if (!engine::Addressables::ReleaseInstance(comic->gameObject())) engine::Object::Destroy(comic->gameObject());
    }
    comicAnimatorReference = nullptr;
    if (comicAssetReferenceHandle.IsValid()) engine::Addressables::Release(comicAssetReferenceHandle);
}

void ExpeditionTutorial::OnDestroy() {
    // The listeners capture this, and the static lists outlive the component; one left behind
    // would be called on a destroyed object.
    OnExploreClicked.RemoveOwner(this);
    OnSkillButtonClicked.RemoveOwner(this);
    OnDoDamage.RemoveOwner(this);
    OnLootboxClicked.RemoveOwner(this);
    OnComicEnd.RemoveOwner(this);
    OnTakeAllClicked.RemoveOwner(this);
    // From here on it covers a tutorial that ran, including one broken off halfway: the house
    // model is shown again and the comic is released without waiting for it to hide.
    if (!didTutorialRun) return;
    if (SheltersManager::HasInstance())
        if (SheltersTowerController* tower = SheltersManager::instance().sheltersTowerController.get())
            tower->DisplayHouseModelAfterComic();
    ReleaseComic();
}
