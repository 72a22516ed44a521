/*
 * Switches the location screen between its layouts for exploring, fighting, winning, dying and the
 * quest, buff and choice panels, and handles the buttons on it. Most layout methods note their
 * name in actualSetup, from which LastSetup later rebuilds a matching screen. The
 * exploreAfterFight and fightRetreatClicked flags keep retreat and fight clicks from acting twice,
 * and the button methods reset them. During a run the hand slots are shown as copies;
 * SetEquipmentSlots makes them, and Retreat hands them to the main equipment before it unloads the
 * location.
 */
#include "game/expeditions/Location_UI.h"

#include <cmath>

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/LoseResourcesPanelUI.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/Notifications_UI.h"
#include "game/expeditions/choice/ChoiceRoomPanelController.h"
#include "game/expeditions/quests/QuestPanel_UI.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/SingletonScriptableObject.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Equipment_UI.h"
#include "game/items/ItemDetails_UI.h"
#include "game/items/SlotItem.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shelter/SheltersManager.h"

namespace {

ExpeditionsManager& Manager() { return ExpeditionsManager::instance(); }
// Null when there is no current location, so callers check the result before using it.
LocationController* Run() { return Manager().actualLocationController.get(); }

}  // namespace

void Location_UI::Show(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

// SetInfo switches the explore buttons on again, so the screen starts in the explore layout.
void Location_UI::Start() {
    DeactivButtons();
    SetInfo();
    SetEquipmentSlots();
    if (winPanel_UI) winPanel_UI->Close();
}

// Also resets the screen to the explore layout, and does so before the location check; with no
// current location only the texts and the picture stay as they were.
void Location_UI::SetInfo() {
    ActivEploreButtons();
    ExploreSetup();
    acutalLocation = Manager().actualLocation;
    if (!acutalLocation) return;
    if (locationName) locationName->text = acutalLocation->name;
    if (locationImage) {
        locationImage->sprite = engine::Sprites::Get(acutalLocation->normalIcon);
        locationImage->SetNativeSize();
    }
    const int t = Manager().GetTripCount(acutalLocation->Id);
    const int rooms = acutalLocation->GetMaxTripCount();
    if (tripsCount) {
        // With 5 rooms, a count of 3 shows "3/5", and 5 or more shows "COMPLETED".
        tripsCount->text = t < rooms ? fmt::format("{0}/{1}", t, rooms) : "COMPLETED";
        tripsCount->setEnabled(true);
    }
    if (exploreButoon) exploreButoon->gameObject()->SetActive(true);
}

// Counts one more room as explored, then redraws through SetInfo, which also brings back the
// explore layout.
void Location_UI::AddToTrip() {
    if (acutalLocation)
        Manager().AddToTripCount(1, acutalLocation->GetMaxTripCount(), acutalLocation->Id, true);
    SetInfo();
}

void Location_UI::DisplayRisk(float value) {
    // Rounds down and stays within 0 to 100: 0.257 shows 25% and 1.2 shows 100%.
    const int n = std::clamp(static_cast<int>(std::floor(value * 100)), 0, 100);
    if (riskText) riskText->text = fmt::format("{0}% Risk", n);
}

// --- layouts --------------------------------------------------------------------------------------

void Location_UI::CloseSidePanels() {
    CloseRoomPanels();
    if (winPanel_UI) winPanel_UI->Close();
}

// Leaves the win panel alone; CloseSidePanels is the variant that closes it too.
void Location_UI::CloseRoomPanels() {
    if (questPanel_UI) questPanel_UI->ClosePanel();
    Show(buffPanel_UI.get(), false);
    Show(choicePanel_UI.get(), false);
}

// The retreat button is not in this list, so each caller hides it separately.
void Location_UI::HideObjectsWhenNpcISVisible() {
    for (engine::GameObject* part : {header.get(), slotsObject.get(), fightSlots.get(), exploreSlots.get()})
        Show(part, false);
    if (SkillsPanel_UI* skills = skillPanel.get()) skills->Hide();
}

void Location_UI::SetupQuestPanel(const QuestData* quest) {
    HideObjectsWhenNpcISVisible();
    if (questPanel_UI) {
        // The panel gets its quest before it opens.
        questPanel_UI->Init(quest);
        questPanel_UI->OpenPanel();
    }
    Show(RetreatButtonInExplore.get(), false);
    actualSetup = "QuestPanelSetup";
}

void Location_UI::ShowBuffPanel() {
    HideObjectsWhenNpcISVisible();
    Show(buffPanel_UI.get(), true);
    Show(RetreatButtonInExplore.get(), false);
    actualSetup = "BuffPanelSetup";
}

void Location_UI::ShowChoiceRoomPanel(IRandomChoiceGenerator* generator) {
    HideObjectsWhenNpcISVisible();
    Show(RetreatButtonInExplore.get(), false);
    Show(choicePanel_UI.get(), true);
    // The controller is looked up on the panel object; without one the panel still opens, but no
    // loot is added.
    if (auto* choice = choicePanel_UI ? choicePanel_UI->GetComponent<ChoiceRoomPanelController>() : nullptr)
        choice->AddLoots(generator);
    actualSetup = "ChoicePanelSetup";
}

// The base layout that the others return to. It closes the quest, buff, choice and win panels, so
// nothing has to be closed before calling it.
void Location_UI::ExploreSetup() {
    Show(RetreatButtonInExplore.get(), true);
    Show(header.get(), true);
    Show(slotsObject.get(), true);
    Show(fightSlots.get(), false);
    Show(exploreSlots.get(), false);
    if (SkillsPanel_UI* skills = skillPanel.get()) {
        skills->Show();
        // Skills stay visible while exploring but are locked until a fight.
        skills->LockWhenNotFighting(true);
    }
    Show(exploreButtons.get(), true);
    CloseSidePanels();
    actualSetup = "ExploreSetup";
}

void Location_UI::FightSetup() {
    for (engine::GameObject* part : {header.get(), slotsObject.get(), RetreatButtonInExplore.get(), fightSlots.get(),
                                     exploreSlots.get()})
        Show(part, false);
    if (SkillsPanel_UI* skills = skillPanel.get()) {
        skills->Show();
        // While the tutorial is running, the lock is left as it was and not opened here.
        if (ExpeditionTutorial::IsTutorialFinished()) skills->LockWhenNotFighting(false);
    }
    CloseSidePanels();
    actualSetup = "FightSetup";
}

// With a null enemy the layout still changes, but the win panel is given nothing to display.
void Location_UI::SetupWindPanel(const EnemyData* enemy) {
    CloseRoomPanels();
    for (engine::GameObject* part : {header.get(), slotsObject.get(), fightSlots.get(), exploreSlots.get()})
        Show(part, false);
    if (SkillsPanel_UI* skills = skillPanel.get()) skills->Hide();
    PlayerManager::instance().ActivPlayerFightUI(false);
    if (winPanel_UI && enemy) winPanel_UI->DisplayWinInfo(enemy->expFromRC, enemy->dropItems);
    // Blocks OnRetreatClick and OnRetreat after the win, until DeactivButtons clears it.
    exploreAfterFight = true;
    if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->DisplayStatsNormal();
    Show(RetreatButtonInExplore.get(), false);
    actualSetup = "WinSetup";
}

// Does not touch actualSetup, so the layout in use at the moment of death is still known and
// LastSetup can return to it.
void Location_UI::SetupDeathPanel() {
    for (engine::GameObject* part : {RetreatButtonInExplore.get(), header.get(), slotsObject.get(), fightSlots.get(),
                                     exploreSlots.get()})
        Show(part, false);
    CloseSidePanels();
    if (SkillsPanel_UI* skills = skillPanel.get()) skills->Hide();
    PlayerManager::instance().ActivPlayerFightUI(false);
    PlayerManager::instance().InitPlayerDeath(true);
}

void Location_UI::LastSetup() {
    // These names must match the strings the layout methods store. A win, quest, buff or choice
    // panel is not reopened; the screen goes to the explore layout instead. With any other value,
    // such as an empty one, nothing changes.
    if (actualSetup == "WinSetup" || actualSetup == "ExploreSetup" || actualSetup == "QuestPanelSetup" ||
        actualSetup == "BuffPanelSetup" || actualSetup == "ChoicePanelSetup") {
        ExploreSetup();
    } else if (actualSetup == "FightSetup") {
        FightSetup();
        // FightSetup does not move the player's stats, so they are put on top here.
        if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->DisplayStatsOnTop();
    }
}

void Location_UI::ShowLevelCompleted() {
    Show(_levelCompletedWindow.get(), true);
    Show(header.get(), false);
}

void Location_UI::SetupGoToEndPanel() {
    Show(header.get(), false);
    Show(slotsObject.get(), true);
}

// --- buttons --------------------------------------------------------------------------------------

void Location_UI::DeactivButtons() {
    // Clearing this lets the retreat button work again.
    exploreAfterFight = false;
    Show(exploreButtons.get(), false);
    Show(fightButtons.get(), false);
}

void Location_UI::ActivEploreButtons() {
    // Makes OnFightClick accept a click again for the next enemy.
    fightRetreatClicked = false;
    DeactivButtons();
    Show(exploreButtons.get(), true);
}

// Works out and shows what a retreat would cost: one item if the run names a slot that holds one,
// otherwise a share of the money. Nothing is taken here.
void Location_UI::ActivFightButtons() {
    DeactivButtons();
    fightRetreatClicked = false;
    LocationController* run = Run();
    itemToLostWhenRetreat = run ? run->GetItemDataToLostAfterRetreat() : nullptr;
    // The run may return no slot or an empty one; both lead to the money penalty.
    const bool withItem = itemToLostWhenRetreat && itemToLostWhenRetreat->holdItem;
    if (retreatLostItemIcon) {
        retreatLostItemIcon->gameObject()->SetActive(withItem);
        if (withItem) retreatLostItemIcon->sprite = engine::Sprites::Get(itemToLostWhenRetreat->holdItem->icon);
    }
    Show(moneyIcon.get(), !withItem);
    if (withItem) {
        if (retreatLostCountText) retreatLostCountText->text = "x1";
        // On this path lostCashValueWhenRetreat keeps its earlier value, so it only counts when no
        // item is at stake.
        return;
    }
    const GameSettings* settings = SingletonScriptableObject<GameSettings>::Instance();
    const float share = settings ? settings->reatreatPercentMoneyLost : 0.0f;
    // Rounded down: a share of 0.1 of 255 money is 25.5, which becomes 25 and is shown as "x25".
    // Without settings the share is 0.
    lostCashValueWhenRetreat = static_cast<int>(std::floor(share * static_cast<float>(PlayerCurrency::Money())));
    if (retreatLostCountText) retreatLostCountText->text = "x" + std::to_string(lostCashValueWhenRetreat);
}

void Location_UI::OnExploreClick() {
    // Raised before the check below, so the tutorial hears of the click even when exploring is
    // refused.
    if (ExpeditionTutorial::OnExploreClicked.HasListeners()) ExpeditionTutorial::OnExploreClicked.Invoke();
    LocationController* run = Run();
    // Refuses the click until the camera is centred on the survivor, unless a quest is running.
    if (!run || !run->locationPlayerMove || !run->locationPlayerMove->CanExplore()) return;
    if (exploreButoon) exploreButoon->interactable = true;
    Manager().StartExplore();
    DeactivButtons();
}

void Location_UI::OnFightClick() {
    // A second click on the same enemy would start the fight again; the flag is cleared when
    // either set of buttons is prepared anew.
    if (fightRetreatClicked) return;
    if (ExpeditionTutorial::OnFightClicked.HasListeners()) ExpeditionTutorial::OnFightClicked.Invoke();
    if (LocationController* run = Run()) run->StartFight();
    FightSetup();
    fightRetreatClicked = true;
}

// Only asks; the work is done in OnRetreat, which the popup receives as its second callback.
// Without a popup the click has no effect.
void Location_UI::OnRetreatClick() {
    if (exploreAfterFight) return;
    Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get();
    if (!popup) return;
    popup->OpenNotification("Do you really want to retreat? \n You will lost most of your resources.",
                            Notifications_UI::Callback(), [this] { OnRetreat(); });
}

void Location_UI::OnRetreat() {
    // Checked again because the state may have changed while the popup was open; it also keeps a
    // repeated confirmation from being counted twice.
    if (exploreAfterFight) return;
    PlayerData& data = UserPreferences::instance().playerData;
    data.fightRetreatCount += 1;
    GameAnalyticsManager::instance().SendFightRetreatCount(data.fightRetreatCount);
    // The retreat does not leave the location here; it opens the panel about the lost resources.
    if (LoseResourcesPanelUI* panel = GameManager::instance().loseResourcesPanelUI.get()) panel->Open();
    exploreAfterFight = true;
}

void Location_UI::TakeRetreatPunishment() { Manager().AddToTripCount(-1); }

void Location_UI::PlayClickAudio() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void Location_UI::PlayEndLocationConfetti() {
    if (confetti) confetti->Play();
}

// The flag is inverted: true hides the screen, false shows it.
void Location_UI::CloseLocationUI(bool value) { Show(panel.get(), !value); }

// --- leaving --------------------------------------------------------------------------------------

void Location_UI::Retreat() {
    // Comes before the unload, because the copies hold what the run has left in the hand slots.
    RefreshSlotsInMainEquipment();
    Manager().UnloadLocation();
    Manager().OpenMap(false);
    if (Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get()) screen->CloseEquipment();
    SheltersManager::instance().RefreshCraftingSheltersDisplay();
}

// Unlike Retreat, this does not write the hand copies back, so changes made to them during the run
// are not carried over here.
void Location_UI::RetreatAfterRespawn() {
    Manager().UnloadLocation();
    Manager().OpenMap(false);
    EquipmentManager::instance().UpdateInformationAboutStoredItems();
}

// --- the hand copies ------------------------------------------------------------------------------

void Location_UI::SetEquipmentSlots() {
    // Makes one copy per hand slot, in the order of the hand slots, which RefreshEquipmentSlots
    // relies on. Each call appends to slots, so a second call would add a second set.
    for (const engine::Ref<SlotItem>& hand : EquipmentManager::instance().GetOnHandSlots()) {
        engine::GameObject* object = engine::Templates::Instantiate(slotTemplate, slotsParent.get());
        SlotItemHoldItem* copy = object ? object->GetComponent<SlotItemHoldItem>() : nullptr;
        if (!copy || !hand) continue;
        copy->CloseAllRepairInfo();
        copy->locationSlot = true;
        copy->CopySlotFrom(*hand);
        copy->Refresh();
        copy->LockSlot(hand->isSlotLock);
        // Ties the copy to the hand slot it stands for.
        copy->originalSlotItem = hand.get();
        slots.push_back(copy);
    }
}

// Pairs copies and hand slots by index and stops at the shorter list. The copies are overwritten,
// so anything changed only in them is replaced by the content of the hand slot.
void Location_UI::RefreshEquipmentSlots() {
    const auto hands = EquipmentManager::instance().GetOnHandSlots();
    for (size_t i = 0; i < hands.size() && i < slots.size(); ++i) {
        if (!hands[i] || !slots[i]) continue;
        slots[i]->CopySlotFrom(*hands[i]);
        slots[i]->originalSlotItem = hands[i].get();
        slots[i]->Refresh();
    }
}

void Location_UI::RefreshSlotsInMainEquipment() {
    std::vector<SlotItemHoldItem*> copies;
    // Copies that no longer exist are left out, so the equipment manager gets no null pointers.
    for (const auto& slot : slots)
        if (slot) copies.push_back(slot.get());
    EquipmentManager::instance().AddItemListAndClearToOnHand(copies);
}

// Adds up all copies holding the item: stacks of 3 and 2 give 5, and an item not carried gives 0.
int Location_UI::GetItemCount(const std::string& id) const {
    int count = 0;
    for (const auto& slot : slots)
        if (slot && slot->holdItem && slot->holdItem->Id == id) count += slot->ItemsCount();
    return count;
}

// Takes a single piece from the first copy that holds the item and leaves other stacks alone.
// False means that no copy had any, so the caller must not treat the item as spent.
bool Location_UI::RemoveItem(const std::string& id) {
    for (const auto& slot : slots) {
        if (!slot || !slot->holdItem || slot->holdItem->Id != id || slot->ItemsCount() <= 0) continue;
        slot->RemoveItem(1, true);
        slot->Refresh();
        return true;
    }
    return false;
}

// Opens the details for an item lying in a slot, while OpenItemAdDeatils takes bare item data and
// needs no slot.
void Location_UI::OpenItemDetails(SlotItem* slot) {
    if (!itemDetails_UI || !slot) return;
    itemDetails_UI->SetPanel(slot, ItemHoldersTypes::OnHand, false);
    itemDetails_UI->OpenPanel();
}

void Location_UI::OpenItemAdDeatils(const ItemData* item) {
    if (!itemDetails_UI || !item) return;
    itemDetails_UI->SetPanel(item, ItemHoldersTypes::OnHand, 1.0f, true);
    itemDetails_UI->OpenPanel();
}
