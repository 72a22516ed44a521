/*
 * Drives the equipment screen: which panels are visible, which page dot is lit and what happens to
 * an item dropped on another area. The item moves themselves go through EquipmentManager; this
 * code finds the target by the tag of the objects under the pointer and then corrects the source
 * cell by what was really placed. A drag runs from StartDrag through Update, which moves the icon,
 * to StopDrag. OpenEquipment puts the screen in its storage form, so OpenLocationPanel has to come
 * after it. LocationCellsInfo picks the dot row that DisplayStorePages then fills.
 */
#include "game/items/Equipment_UI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/HelpAnimFunc.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/items/EquipmentManager.h"
#include "game/items/SlotItem.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/SheltersManager.h"

namespace {

// Takes a pointer to a member of AllAudio, so the clip is looked up only after the null check;
// with no audio table loaded the call is silent.
void PlaySound(const AudioData* AllAudio::*sound) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*sound);
}

// Tolerates a null part, so callers can pass references that were not set.
void Show(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

Notifications_UI* Popup() { return NotificationsManager::instance().notifications_UI.get(); }

}  // namespace

void Equipment_UI::Awake() {
    EquipmentManager::instance().RegisterEquipmentUI(this);
    // IsDrag reads the active state of this object, so it has to start hidden or the screen would
    // report a drag at once.
    Show(holdDragItem.get(), false);
}

void Equipment_UI::Start() {
    if (StorageController* storage = EquipmentManager::instance().storageController.get()) storage->SetLocationCells(false);
    // Kept before the first drag, because StartDrag overwrites sizeDelta and needs the original
    // height each time.
    if (iconRectTransform) iconRectInitSize = iconRectTransform->sizeDelta();
    CloseEquipment();
    CloseItemDetails();
}

// The first touch wins over the mouse, which is read only when no finger is down.
engine::Vector2 Equipment_UI::PointerPosition() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

void Equipment_UI::Update() {
    if (!isDrag || !holdDragItem) return;
    const engine::Vector2 at = PointerPosition();
    // Only x and y follow the pointer; z is read back from the object so its depth stays as it
    // was.
    holdDragItem->transform()->setPosition({at.x, at.y, holdDragItem->transform()->position().z});
}

// --- opening and closing ------------------------------------------------------------------------

void Equipment_UI::OpenEquipment() {
    EquipmentManager& hub = EquipmentManager::instance();
    if (ItemEffectsController* effects = hub.itemEffectsController.get()) effects->UpdateArmorDisplay();
    if (myCanvas) myCanvas->setEnabled(true);
    // Resets to the storage form, so a location shown on an earlier visit does not linger. A
    // caller that wants the location form must ask for it after this method.
    CloseLocationPanel();
    // Ends an opening animation that is still running, so two of them do not drive the same scale.
    StopAllCoroutines();
    openAnim = StartCoroutine(
        HelpAnimFunc::FadeThenPop(fadeOutBackground, targetOpenAnim, initOpenScale, maxOpenScale, targetOpenScale, openScaleAnimSpeed));
}

// Closing disables the canvas, which is what IsOpen reads; the component itself stays active.
// Without a stored animation handle the fade step is skipped, so closing an already closed screen
// does little.
void Equipment_UI::CloseEquipment() {
    if (openAnim) {
        if (fadeOutBackground) fadeOutBackground->FadeInVisibleAnim(0);
        StopCoroutine(openAnim);
        // Cleared so that a second close does not try to stop the same routine and reset the
        // background again.
        openAnim = {};
    }
    if (myCanvas) myCanvas->setEnabled(false);
}

void Equipment_UI::OnCloseEquipmentClick() {
    CloseEquipment();
    // The items may have changed while the screen was open, so the shelters' crafting display is
    // brought up to date on leaving.
    SheltersManager::instance().RefreshCraftingSheltersDisplay();
}

void Equipment_UI::CloseEquipmentAudio() { PlaySound(&AllAudio::inventory_out); }

void Equipment_UI::CloseItemDetails() {
    if (itemDetails_UI) itemDetails_UI->ClosePanel();
}

// --- location panel -----------------------------------------------------------------------------

void Equipment_UI::OpenLocationPanel(const LocationSettingsData* location, bool) {
    // Stored before the null check, so passing null also clears the destination that StartTrip
    // would use.
    actualLocation = location;
    if (!location) return;
    const int max = location->GetMaxTripCount();
    const int trips = ExpeditionsManager::instance().GetClampTripCount(location);
    // With a maximum of 5, two trips show as "2/5" and five as "COMPLETED".
    if (tripsCount) tripsCount->text = trips < max ? fmt::format("{0}/{1}", trips, max) : "COMPLETED";
    if (locationDificultyName) locationDificultyName->text = location->GetLocationLvlDificultyName();
    if (locationIcon) {
        locationIcon->sprite = engine::Sprites::Get(location->normalIcon);
        // Has to follow the sprite change, since the native size comes from the sprite now set.
        locationIcon->SetNativeSize();
    }
    if (locationName) locationName->text = location->name;
    Show(locationElement.get(), true);
    // Each pair below is switched in opposite directions, and CloseLocationPanel mirrors it; a
    // part added to one method needs its counterpart in the other.
    Show(backArrowButton.get(), false);
    Show(backPackLocationBackground.get(), true);
    Show(backPackStorageBackground.get(), false);
    Show(storageLocationBackground.get(), true);
    Show(storageStorageBackground.get(), false);
    if (pageInfoParentLocation) pageInfoParentLocation->gameObject()->SetActive(true);
    if (pageInfoParent) pageInfoParent->gameObject()->SetActive(false);
}

// Leaves actualLocation as it is; only the visible parts return to the storage form.
void Equipment_UI::CloseLocationPanel() {
    Show(backArrowButton.get(), true);
    Show(backPackLocationBackground.get(), false);
    Show(backPackStorageBackground.get(), true);
    Show(storageLocationBackground.get(), false);
    Show(storageStorageBackground.get(), true);
    Show(locationElement.get(), false);
    if (pageInfoParent) pageInfoParent->gameObject()->SetActive(true);
    if (pageInfoParentLocation) pageInfoParentLocation->gameObject()->SetActive(false);
}

void Equipment_UI::StartTrip() {
    // The screens are closed first; the destination is still at hand because it is kept in
    // actualLocation and not in the panel.
    EquipmentManager::instance().CloseAll();
    ExpeditionsManager::instance().StartTrip(actualLocation);
}

// Checks run from hard stops to a soft one: an equipped item under repair or broken gear refuses
// the trip, while low energy or health only asks for confirmation.
void Equipment_UI::OnTravelClick() {
    EquipmentManager& hub = EquipmentManager::instance();
    const OnHandController* hands = hub.onHandController.get();
    // An empty hand does not count: the cell must exist, be taken and hold an item before its
    // repair flag matters.
    const auto underRepair = [](const SlotItem* cell) { return cell && !cell->free && cell->holdItem && cell->isRepair; };
    if (hands && (underRepair(hands->weaponSlot.get()) || underRepair(hands->armorSlot.get()))) {
        if (Notifications_UI* popup = Popup())
            popup->OpenNotification("One of the equipped items is under repair! Before you leave, take it to your backpack",
                                    Notifications_UI::Callback());
        return;
    }
    if (hub.IsWeaponBroken() || hub.IsArmorBroken()) {
        if (Notifications_UI* popup = Popup())
            popup->OpenNotification("Your equipment is broken, replace or repair it!", Notifications_UI::Callback());
        return;
    }
    const PlayerManager& player = PlayerManager::instance();
    // Either value alone is enough, and the limit is included: 0.2 already brings up the question,
    // 0.21 does not.
    if (player.GetEnergyAmount() <= 0.2f || player.GetHealthAmount() <= 0.2f) {
        PlaySound(&AllAudio::zbyt_niski_poziom_statystyk);
        // The answer comes later, when this screen may be gone, so the callback holds a Ref and
        // tests it before starting the trip.
        const engine::Ref<Equipment_UI> self(this);
        if (Notifications_UI* popup = Popup())
            popup->OpenNotification("Your parameters are low, do you really want to do this?", Notifications_UI::Callback(),
                                    [self] {
                                        if (self) self->StartTrip();
                                    });
        return;
    }
    StartTrip();
    hub.StopAllEffects(true);
}

// --- page dots ----------------------------------------------------------------------------------

void Equipment_UI::LocationCellsInfo(bool location) {
    // DisplayStorePages works on the row chosen here, so call this first when switching between
    // the two forms.
    actualPageInfoParent = location ? pageInfoParentLocation : pageInfoParent;
}

void Equipment_UI::DisplayStorePages(int count) {
    engine::Transform* parent = actualPageInfoParent.get();
    if (!parent) return;
    // The same dots again: kept as they are (new objects would make the interface rebuild its
    // lists over the whole scene each time the screen opens).
    if (static_cast<int>(storePagesInfo.size()) == count && parent->childCount() == count) {
        // Reused dots may still show another page as current, so the highlight goes back to the
        // first one.
        for (int i = 0; i < count; ++i)
            if (storePagesInfo[static_cast<size_t>(i)]) storePagesInfo[static_cast<size_t>(i)]->Activ(i == 0);
        return;
    }
    // Runs from the last child to the first because detaching shrinks the child list; going
    // forward, removing child 0 would move child 1 into its place and it would be skipped.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* dot = parent->GetChild(i)->gameObject();
        // Out of the layout at once: the destroy itself waits for the end of the frame.
        dot->SetActive(false);
        // Detaching lowers childCount immediately. Otherwise the old dots would still be counted
        // by the reuse test if the method ran again in the same frame.
        dot->transform()->SetParent(nullptr, false);
        engine::GameObject::Destroy(dot);
    }
    storePagesInfo.clear();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(infoStoreButtonPrefab, parent);
        InfoStoreButton* dot = made ? made->GetComponent<InfoStoreButton>() : nullptr;
        // A dot that could not be made is left out, so the list is shorter than count and the next
        // call builds the row again.
        if (!dot) continue;
        dot->Activ(false);
        storePagesInfo.emplace_back(dot);
    }
    // The empty test covers a count of 0, where front() would be invalid.
    if (!storePagesInfo.empty() && storePagesInfo.front()) storePagesInfo.front()->Activ(true);
}

// Pages count from 0. A page outside the list matches no dot and turns them all off.
void Equipment_UI::ActivPageDisplay(int page) {
    for (size_t i = 0; i < storePagesInfo.size(); ++i)
        if (storePagesInfo[i]) storePagesInfo[i]->Activ(static_cast<int>(i) == page);
}

// --- details ------------------------------------------------------------------------------------

void Equipment_UI::DisplayItemDetails(SlotItem* item) {
    if (!itemDetails_UI || !item) return;
    // The holder type comes from the cell's tag and later decides, for gear, between "EQUIP" and
    // "UNEQUIP".
    itemDetails_UI->SetPanel(item, GetItemHolderType(item->gameObject()->tag()), false);
    itemDetails_UI->OpenPanel();
}

// Found-items cells have no branch of their own here, which is why StopDrag tests their tag
// separately.
ItemHoldersTypes Equipment_UI::GetItemHolderType(const std::string& tag) {
    if (tag == EquipmentManager::BACKPACKTAG) return ItemHoldersTypes::Backpack;
    if (tag == EquipmentManager::STORAGETAG) return ItemHoldersTypes::Storage;
    if (tag == EquipmentManager::ONHANDTAG) return ItemHoldersTypes::OnHand;
    return ItemHoldersTypes::None;
}

void Equipment_UI::HideTakeAllButton() { Show(takAllButton.get(), false); }

// --- drag and drop ------------------------------------------------------------------------------

void Equipment_UI::StartDrag(const ItemData* item) {
    if (!item || !holdDragItem) return;
    engine::SpritePtr sprite = engine::Sprites::Get(item->icon);
    if (dragItemIconHolder) dragItemIconHolder->sprite = sprite;
    if (iconRectTransform && dragItemIconHolder) {
        const engine::Vector2 size = dragItemIconHolder->SpriteSize();
        const float height = iconRectInitSize.y;
        // Keeps the height and fits the width to the sprite: at height 100 a 64 by 32 sprite
        // becomes 200 wide. A sprite without height gives a square instead of a division by zero.
        iconRectTransform->setSizeDelta({size.y > 0 ? height * size.x / size.y : height, height});
    }
    const engine::Vector2 at = PointerPosition();
    // Placed before it is shown, so the icon does not appear for a moment where the last drag
    // ended.
    holdDragItem->transform()->setPosition({at.x, at.y, 0});
    holdDragItem->SetActive(true);
    isDrag = true;
}

std::vector<engine::RaycastResult> Equipment_UI::RaycastMouse() const {
    return engine::EventSystem::RaycastUi(PointerPosition());
}

// Does nothing unless the item came from a found-items cell and was placed in full; a remainder
// still leaves something to take.
void Equipment_UI::CheckFoundArea(const SlotItem* dragged, bool allPlaced) {
    if (!dragged || !dragged->CompareTag(EquipmentManager::YOUFOUNDTAG) || !allPlaced) return;
    if (EquipmentManager::instance().GetNoFreeSlotInYouFound() <= 1) HideTakeAllButton();
}

// Walks the hits under the pointer and acts on the first area that accepts the item. Dropping in
// the area it came from merges stacks; dropping elsewhere adds to the target first and then
// removes from the source only what was placed.
void Equipment_UI::StopDrag(SlotItem* item) {
    PlaySound(&AllAudio::inventoryItem_down);
    EquipmentManager& hub = EquipmentManager::instance();
    if (item && item->holdItem) {
        const ItemHoldersTypes from = GetItemHolderType(item->gameObject()->tag());
        const bool fromFound = item->CompareTag(EquipmentManager::YOUFOUNDTAG);
        // Item and count are read before anything moves, because the hub calls below change the
        // cell they come from.
        const ItemData* held = item->holdItem;
        const int count = item->ItemsCount();
        for (const engine::RaycastResult& hit : RaycastMouse()) {
            engine::GameObject* target = hit.gameObject.get();
            if (!target) continue;
            const std::string& tag = target->tag();
            if (tag == EquipmentManager::ONHANDTAG) {
                if (from == ItemHoldersTypes::OnHand) {
                    if (OnHandController* hands = hub.onHandController.get()) hands->StackItem(item, held, count);
                    break;
                }
                // An item under repair cannot be equipped. The search goes on rather than ending,
                // so another area under the pointer may still take it.
                if (item->isRepair) continue;
                const ItemData* givenBack = nullptr;
                float givenBackCondition = 1;
                int givenBackCount = 0;
                const int notPlaced =
                    hub.AddToOnHand(held, count, item->itemCondition, givenBack, givenBackCondition, givenBackCount);
                // An exchange: the hands returned what they held, so the dragged cell takes that
                // item in place of its own, and nothing is removed from it.
                if (givenBack) {
                    if (givenBackCondition > 0) item->CloseINeedRepairInfo();
                    item->holdItem = givenBack;
                    item->SetItemsCount(1);
                    item->itemCondition = givenBackCondition;
                    OnHandController* hands = hub.onHandController.get();
                    SlotItem* equipped = !hands                                 ? nullptr
                                         : givenBack->type == ItemType::Weapon ? hands->weaponSlot.get()
                                                                               : hands->armorSlot.get();
                    // The hand cell still carries the repair state of the item it just gave back,
                    // so that state has to follow the item into the dragged cell.
                    if (equipped && equipped->isRepair) item->SwapRepair(equipped);
                } else {
                    // With 5 units dragged and 2 not placed, 3 leave the source cell.
                    hub.RemovItemFromSlot(item, count - notPlaced);
                }
                CheckFoundArea(item, givenBack || notPlaced == 0);
                break;
            }
            if (tag == EquipmentManager::BACKPACKTAG && from == ItemHoldersTypes::Backpack) {
                if (BackPackController* backpack = hub.backPackController.get()) backpack->StackItem(item, held, count);
                break;
            }
            if (tag == EquipmentManager::STORAGETAG && from == ItemHoldersTypes::Storage) {
                hub.StackItemType(item, held, count, held->storageType);
                break;
            }
            if (tag == EquipmentManager::BACKPACKTAG) {
                const int notPlaced = hub.AddToBackpack(held, count, item->itemCondition, true);
                // The repair moves along only when the item really left; otherwise it stays with
                // the source cell. This must precede the removal, which may empty that cell.
                if (notPlaced == 0 && item->isRepair)
                    if (SlotItem* received = hub.GetLastModifedSlotItem()) received->SwapRepair(item);
                hub.RemovItemFromSlot(item, count - notPlaced);
                CheckFoundArea(item, notPlaced == 0);
                break;
            }
            if (tag == EquipmentManager::STORAGETAG) {
                int notPlaced = hub.AddToStorageType(held, count, item->itemCondition, held->storageType);
                // What does not fit in the fridge or weapon section is tried in the general one:
                // of 5 units with 3 placed, the other 2 go there. Other section types get no
                // second try.
                if (notPlaced > 0 && (held->storageType == StorageType::Fridge || held->storageType == StorageType::Weapon))
                    notPlaced = hub.AddToStorageType(held, notPlaced, item->itemCondition, StorageType::Storage);
                if (item->isRepair && from != ItemHoldersTypes::OnHand)
                    if (SlotItem* received = hub.GetLastModifedSlotItem()) received->SwapRepair(item);
                hub.RemovItemFromSlot(item, count - notPlaced);
                break;
            }
            if (tag == EquipmentManager::YOUFOUNDTAG && !fromFound) {
                hub.AddItemToYouFound(held, count, item->itemCondition, false);
                hub.RemovItemFromSlot(item, count);
                if (hub.GetNoFreeSlotInYouFound() >= 1) Show(takAllButton.get(), true);
                break;
            }
        }
    }
    // Reached on every path, also when nothing was hit or the item is null, so the icon is always
    // hidden and the drag flag cleared.
    PlayerManager::instance().RefreshArmorInfo();
    Show(holdDragItem.get(), false);
    isDrag = false;
    if (item) item->Refresh();
}
