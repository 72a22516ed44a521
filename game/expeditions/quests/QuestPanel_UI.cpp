/*
 * Shows a quest with its needed and offered items and carries out the player's choice. There are
 * two ways to hand in: accept uses only what the hands and backpack hold, while get draws on the
 * item hub's wider stock and puts rewards into storage first. Both check for space, queue the
 * removal of the needed items, start a reward routine on the hub, then close the panel, save the
 * quest's state and let the location run carry on. The reward arrives later, once the hub has
 * worked through its queued removals.
 */
#include "game/expeditions/quests/QuestPanel_UI.h"

#include <map>

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/quests/ItemQuest_UI.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/Notifications_UI.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/QuestData.h"
#include "game/items/BackPackController.h"
#include "game/items/EquipmentManager.h"
#include "game/items/OnHandController.h"
#include "game/items/SlotItem.h"
#include "game/services/GameAnalyticsManager.h"

namespace {

EquipmentManager& Hub() { return EquipmentManager::instance(); }
LocationController* Run() { return ExpeditionsManager::instance().actualLocationController.get(); }

// Goes from the last child to the first, so the indexes still to come stay valid even if a child
// leaves the container at once.
void ClearRows(engine::Transform* container) {
    if (!container) return;
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::Destroy(container->GetChild(i)->gameObject());
}

void OutOfSpace(const std::string& text) {
    if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
        popup->OpenNotification("Out of space!", "", Notifications_UI::Callback(), text);
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------------

void QuestPanel_UI::Init(const QuestData* quest) {
    // The rows are cleared before the quest is checked, so passing null leaves empty lists and the
    // accept and get clicks do nothing.
    Clear();
    EquipmentManager& hub = Hub();
    hub.UpdateInformationAboutStoredItems();
    questData = quest;
    if (!quest) return;
    if (questTextDialog) questTextDialog->text = quest->questText;
    if (questTitle) questTitle->text = quest->questName;
    if (npcPortrait && !quest->npc_icon.empty()) npcPortrait->sprite = engine::Sprites::Get(quest->npc_icon);
    // Both start true and a requirement can only switch them off, so a quest that asks for nothing
    // can be handed in either way. If 5 are needed, GetItemsCount gives 7 and HeldOnLocation gives
    // 3, get is open and accept is locked.
    canGet = true;
    canAccept = true;
    for (const ItemCraftingMaterials& need : quest->requiredItems) {
        engine::GameObject* object = engine::Templates::Instantiate(rowTemplate, questNeedItemsContainer.get());
        auto* row = object ? object->GetComponent<ItemQuest_UI>() : nullptr;
        const int held = need.item ? hub.GetItemsCount(need.item->Id) : 0;
        if (held < need.count) canGet = false;
        if (!need.item || HeldOnLocation(need.item->Id) < need.count) canAccept = false;
        // Skipped only after both checks, so a missing row template cannot unlock a button.
        if (!row) continue;
        row->Init(need.item, held, need.count);
        row->SetTextColor(held < need.count ? deactivColor : activColor);
    }
    ActivAcceptButton(canAccept);
    ActivGetButton(canGet);
    for (const ItemCraftingMaterials& offer : quest->rewardItems) {
        engine::GameObject* object = engine::Templates::Instantiate(rowTemplate, questOfferItemsContainer.get());
        if (auto* row = object ? object->GetComponent<ItemQuest_UI>() : nullptr) row->Init(offer.item, offer.count);
    }
}

void QuestPanel_UI::Clear() {
    ClearRows(questNeedItemsContainer.get());
    ClearRows(questOfferItemsContainer.get());
}

// Adds up the units of all matching stacks: 4 in the backpack and hand cells with 2 and 1 give 7.
// Cells marked free are passed over even if they still name an item.
int QuestPanel_UI::HeldOnLocation(const std::string& itemId) {
    int units = Hub().GetItemCountFromBackpack(itemId);
    for (const engine::Ref<SlotItem>& cell : Hub().GetOnHandSlots())
        if (cell && !cell->free && cell->holdItem && cell->holdItem->Id == itemId) units += cell->ItemsCount();
    return units;
}

// Keeps the look and the clickability in step: the sprite, the button on the same object and the
// text colour all follow one value.
void QuestPanel_UI::SetButton(engine::Image* image, engine::Text* text, bool value, const std::string& activ,
                              const std::string& deactiv, engine::Color activText, engine::Color deactivText) {
    if (image) {
        image->sprite = engine::Sprites::Get(value ? activ : deactiv);
        if (auto* button = image->GetComponent<engine::Button>()) button->interactable = value;
    }
    if (text) text->color = value ? activText : deactivText;
}

void QuestPanel_UI::ActivAcceptButton(bool value) {
    SetButton(acceptButtonImage.get(), acceptButtonText.get(), value, activImage, deacticImage, activTextColor,
              deactivTextColor);
}

void QuestPanel_UI::ActivGetButton(bool value) {
    SetButton(getButtonImage.get(), getButtonText.get(), value, activImage, deacticImage, activTextColor,
              deactivTextColor);
}

void QuestPanel_UI::OpenPanel() {
    if (myPanel) myPanel->SetActive(true);
}

void QuestPanel_UI::ClosePanel() {
    if (myPanel) myPanel->SetActive(false);
}

// Also false when a parent of the panel is hidden, even if the panel itself is switched on.
bool QuestPanel_UI::IsOpen() const { return myPanel && myPanel->activeInHierarchy(); }

// --- the three buttons ----------------------------------------------------------------------------

void QuestPanel_UI::OnDenyClick() {
    // The refusal is recorded as not complete, and before Leave, so the state is saved by the time
    // the run checks its quests.
    SaveState(false);
    ClosePanel();
    Leave();
}

void QuestPanel_UI::OnAcceptClick() {
    if (!questData) return;
    // Only what the hands and the backpack hold is handed in here, so the reward waits until they
    // hold all of it.
    for (const ItemCraftingMaterials& need : questData->requiredItems)
        if (!need.item || HeldOnLocation(need.item->Id) < need.count) return;
    EquipmentManager& hub = Hub();
    const int backpackFree = hub.backPackController ? hub.backPackController->GetFreeSlotsCount() : 0;
    const int handsFree = hub.onHandController ? hub.onHandController->GetFreeSlotsCount() : 0;
    // Counts the cells free now plus those the hand-in will empty, and takes one cell per reward
    // row. With 1 free in the backpack, none on the hands and 1 about to be emptied, two rewards
    // fit and three do not.
    const int free = backpackFree + handsFree + hub.FreeSlotsAfterRemovePredictExpedition(questData->requiredItems);
    if (free < static_cast<int>(questData->rewardItems.size())) {
        OutOfSpace("No free space in the backpack!");
        return;
    }
    // Must come before the reward routine starts, because that routine waits for the removals
    // queued by then.
    hub.RemoveItemsFromEquipmentExpedition(questData->requiredItems);
    // Runs on the hub, so closing the panel on the next line does not cut the reward off.
    hub.StartRountine(AddItems(questData));
    ClosePanel();
    SaveState(true);
    Leave();
}

void QuestPanel_UI::OnGetClick() {
    // Relies on the result Init stored, where accept counts the items again at the click.
    if (!questData || !canGet) return;
    EquipmentManager& hub = Hub();
    // Counts reward rows per storage section, not units: two different rewards of the same section
    // need 2 places there, whatever their amounts.
    std::map<StorageType, int> need;
    for (const ItemCraftingMaterials& offer : questData->rewardItems)
        if (offer.item) ++need[offer.item->storageType];
    std::map<StorageType, int> freed = hub.FreeSlotsAfterRemovePredict(questData->requiredItems);
    for (const auto& [section, count] : need) {
        // Currency is not checked for free places.
        if (section == StorageType::Currency) continue;
        const int free = hub.GetFreeSlots(section);
        // Places emptied by the hand-in count as free: a section that needs 3, has 1 free and gets
        // 2 back passes. A section missing from the map reads as 0. The first section that fails
        // stops everything before any item is removed.
        if (free + freed[section] >= count) continue;
        if (free + freed[StorageType::Storage] >= count) continue;
        OutOfSpace("Get rid of something or upgrade existing <b>storage room</b>");
        return;
    }
    hub.RemoveItemsFromEquipment(questData->requiredItems, true);
    hub.StartRountine(AddItemsEverywhere(questData));
    ClosePanel();
    SaveState(true);
    Leave();
}

// A record names the location, the quest and the outcome, so without a quest or a current location
// nothing is saved.
void QuestPanel_UI::SaveState(bool complete) const {
    const LocationSettingsData* location = ExpeditionsManager::instance().actualLocation;
    if (!questData || !location) return;
    ExpeditionsManager::instance().SaveQuestData({location->Id, questData->Id, complete});
}

// Lets the run go on after any of the three choices. CheckLeaveLocation is called only when
// CheckQuests gives false and the run has spawnQuest set; the exploring layout and the end
// information follow either way.
void QuestPanel_UI::Leave() {
    LocationController* run = Run();
    if (!run) return;
    if (!run->CheckQuests() && run->spawnQuest) run->CheckLeaveLocation();
    if (run->location_UI) run->location_UI->ExploreSetup();
    run->TryDisplayEndInfo();
}

// --- the rewards ----------------------------------------------------------------------------------

engine::Routine QuestPanel_UI::WhenRemovalsApplied() {
    // Waits for the end of the frame even when nothing is queued, as with a quest that needs no
    // items.
    co_await engine::EndOfFrame();
    // The hand-in's removals are applied by the item hub on its next update: the reward goes in
    // after them, so the cells they empty can take it.
    const EquipmentManager& hub = Hub();
    while (!hub.itemsToRemove.empty() || !hub.itemsToRemove_Refresh.empty()) co_await engine::NextFrame();
}

// Each step takes what the one before could not place: of 10 units, if the backpack takes 6 and
// the hands 3, the last 1 goes to PutWhereItFits. The quest comes in as an argument, so showing
// another quest in the panel meanwhile does not change this reward.
engine::Routine QuestPanel_UI::AddItems(const QuestData* quest) {
    EquipmentManager& hub = Hub();
    const engine::RoutineHandle wait = hub.StartRountine(WhenRemovalsApplied());
    co_await wait;
    for (const ItemCraftingMaterials& offer : quest->rewardItems) {
        int rest = hub.AddToBackpack(offer.item, offer.count, 1.0f, true);
        if (rest > 0) rest = hub.AddToOnHand(offer.item, rest, 1.0f);
        PutWhereItFits(offer.item, rest);
    }
    QuestRewarded(quest);
}

// Tries storage, then the backpack. The hands come last and are logged as an error, since
// OnGetClick has already checked for space and this step is not expected to be reached.
engine::Routine QuestPanel_UI::AddItemsEverywhere(const QuestData* quest) {
    EquipmentManager& hub = Hub();
    const engine::RoutineHandle wait = hub.StartRountine(WhenRemovalsApplied());
    co_await wait;
    for (const ItemCraftingMaterials& offer : quest->rewardItems) {
        int rest = hub.AddToStorage(offer.item, offer.count, true);
        if (rest > 0) rest = hub.AddToBackpack(offer.item, rest, 1.0f, true);
        if (rest > 0) {
            engine::Debug::LogError("Add to on hand, this should not happened");
            rest = hub.AddToOnHand(offer.item, rest, 1.0f);
        }
        PutWhereItFits(offer.item, rest);
    }
    QuestRewarded(quest);
}

// Called for every reward row; with nothing left over it returns without touching the run, so
// exploring stops only when something did not fit.
void QuestPanel_UI::PutWhereItFits(const ItemData* item, int rest) {
    if (rest <= 0 || !item) return;
    // What fits nowhere waits in the found-items area, as finds that fit nowhere do, and the
    // looting layout shows it so the player can make room or leave it.
    Hub().AddItemToYouFound(item, rest, 1.0f, false);
    if (LocationController* run = Run()) run->StopExplore();
}

// Runs once per hand-in, after the last reward is placed, so the run's refresh sees them all. The
// counter goes up before it is sent: after 4 completed quests, this one reports 5.
void QuestPanel_UI::QuestRewarded(const QuestData* quest) {
    if (LocationController* run = Run()) run->RefreshLocationEquipment();
    PlayerData& player = UserPreferences::instance().playerData;
    player.completeMissionsCount += 1;
    GameAnalyticsManager& analytics = GameAnalyticsManager::instance();
    analytics.SendEndMissionCount(player.completeMissionsCount);
    analytics.SendQuestEnd(quest->questName);
}
