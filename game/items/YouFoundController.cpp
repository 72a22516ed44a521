/*
 * Keeps a growing list of cells for found items and empties it when the player takes everything or
 * leaves. AddItemToYouFound spreads a count over the cells, and NewCell adds one when the existing
 * cells run out. OnTakeAllClick moves the contents to the hands and the backpack, while
 * OnLeaveClick drops them; both turn skill items into ammunition through GrantSkill. Both also
 * stop at WarnBrokenEquipment before the location can be left, so the cells outlive a click that
 * was held up.
 */
#include "game/items/YouFoundController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Transform.h"
#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AddCashAnimator_UI.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/items/EquipmentManager.h"
#include "game/items/SlotItem.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/quests/QuestActions.h"

namespace {

bool Holds(const SlotItem* cell) { return cell && !cell->free && cell->holdItem; }

void Show(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

void OutOfSpace() {
    if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
        popup->OpenNotification("Out of space!", "", Notifications_UI::Callback(),
                                "Get rid of something or upgrade your backpack to gain more space");
}

// To the looting layout's place when one is given, otherwise back to where the panel was made.
void PlacePanel(engine::RectTransform* panel, const engine::RectTransform* lootingPlace, const engine::Vector3& original) {
    if (!panel) return;
    // The looting place is copied in world space, as it need not share a parent with the panel;
    // the original is a local position, as Awake stored it.
    if (lootingPlace) panel->setPosition(lootingPlace->position());
    else panel->setLocalPosition(original);
}

}  // namespace

void YouFoundController::Awake() {
    EquipmentManager::instance().RegisterYouFoundController(this);
    // Kept in the parent's space: at creation the canvas is not scaled to the screen yet, so a world
    // position taken now would put the panels elsewhere once the looting layout hands them back.
    if (backPackPanel) originalBackpackPos = backPackPanel->localPosition();
    if (onHandPanel) originalOnHandPos = onHandPanel->localPosition();
    if (warnningText) {
        warningInitialColor = warnningText->color;
        // The text is hidden through its alpha, and its real colour stays in warningInitialColor.
        warnningText->color = warningInitialColor.WithAlpha(0);
    }
}

// Returns nullptr when there is no parent, the template can't be created or it has no SlotItem;
// callers take that as a sign to stop adding.
SlotItem* YouFoundController::NewCell() {
    if (!slotsParent) return nullptr;
    engine::GameObject* go = engine::Templates::Instantiate(slotItemPrefab, slotsParent.get());
    SlotItem* cell = go ? go->GetComponent<SlotItem>() : nullptr;
    if (!cell) return nullptr;
    // The cell takes its parent's tag because slots are told apart by tag, as the storage raycast
    // does.
    go->setTag(slotsParent->gameObject()->tag());
    go->setName("FoundSlot" + std::to_string(slots.size()));
    cell->LockSlot(false);
    cell->InitIndexes();
    cell->ClearSlot(false);
    slots.emplace_back(cell);
    lastAddedSlot = cell;
    return cell;
}

// Returns the last cell that received units, or nullptr when none did. A large count can fill
// several cells, so the result doesn't stand for the whole amount.
SlotItem* YouFoundController::AddItemToYouFound(const ItemData* item, int count, float condition, bool isFound) {
    if (!item) return nullptr;
    if (isFound && QuestActions::OnResourceGathered.HasListeners()) QuestActions::OnResourceGathered.Invoke(item, count);
    if (item->storageType == StorageType::Currency) {
        // Currency gets a cell of its own with the whole count, without regard to stackSize or to
        // cells already there.
        SlotItem* cell = NewCell();
        if (!cell) return nullptr;
        cell->SetItem(item);
        cell->SetItemsCount(count);
        cell->Refresh();
        return cell;
    }
    // Runs before the count is checked, so a count of zero on an empty area still leaves one cell
    // behind.
    if (slots.empty() && !NewCell()) return nullptr;
    if (count <= 0) return nullptr;
    int left = count;
    SlotItem* used = nullptr;
    size_t index = 0;
    // One walk from the front, taking each free cell or matching stack as it comes. With a
    // stackSize of 20 and a first cell holding 15 of the same item and condition, adding 50 puts 5
    // there, then 20, 20 and 5 into three new cells.
    while (left > 0) {
        if (index >= slots.size() && !NewCell()) break;
        SlotItem* cell = slots[index++].get();
        if (!cell) continue;
        // The condition must be equal, since a cell stores one value for its whole stack and
        // merging would change the wear of some units.
        const bool sameStack = Holds(cell) && cell->holdItem == item && item->isStackable &&
                               cell->ItemsCount() < item->stackSize && cell->itemCondition == condition;
        if (!cell->free && !sameStack) continue;
        if (cell->free) {
            cell->holdItem = item;
            cell->free = false;
            // The count starts from zero because AddItem below adds to it.
            cell->SetItemsCount(0);
            cell->itemCondition = condition;
        }
        // An item that doesn't stack takes a cell for each unit, so a count of 3 fills three
        // cells.
        const int take = item->isStackable ? std::min(left, item->stackSize - cell->ItemsCount()) : 1;
        if (take <= 0) continue;
        cell->AddItem(take);
        left -= take;
        cell->Refresh();
        used = cell;
    }
    return used;
}

int YouFoundController::GetNotFreeSlotsCount() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& cell) { return Holds(cell.get()); }));
}

void YouFoundController::RestartYouFoundController() {
    for (const auto& cell : slots)
        if (cell) engine::GameObject::Destroy(cell->gameObject());
    slots.clear();
    lastAddedSlot = nullptr;
    if (warnningText) warnningText->color = warningInitialColor.WithAlpha(0);
}

// True switches to the looting layout, false back to the ordinary storage layout. Without a
// looting place assigned, a panel goes to its original position even when value is true.
void YouFoundController::ActivPanel(bool value) {
    Show(youFoundPanel.get(), value);
    Show(youFoundSelect.get(), value);
    PlacePanel(backPackPanel.get(), value ? backPackPos.get() : nullptr, originalBackpackPos);
    PlacePanel(onHandPanel.get(), value ? onhandPos.get() : nullptr, originalOnHandPos);
    Show(backPackBackround.get(), !value);
    Show(storageElements.get(), !value);
    Show(topBackButton.get(), !value);
    Show(foundItemBackground.get(), value);
}

// The result says that equipment is broken, even if there was no popup to show it, so callers stop
// in that case too.
bool YouFoundController::WarnBrokenEquipment() {
    EquipmentManager& hub = EquipmentManager::instance();
    if (!hub.IsWeaponBroken() && !hub.IsArmorBroken()) return false;
    if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
        popup->OpenSpecialNotification("Your equipment is broken, replace or repair it!",
                                       [] { ExpeditionsManager::instance().RetreatFromLocation(); }, Notifications_UI::Callback());
    return true;
}

void YouFoundController::OnTakeAllClick() {
    if (ExpeditionTutorial::OnTakeAllClicked.HasListeners()) ExpeditionTutorial::OnTakeAllClicked.Invoke();
    EquipmentManager& hub = EquipmentManager::instance();
    bool cashSeen = false;
    engine::Vector3 cashFrom;
    int leftOver = 0;
    // The moves below may change `slots`, which would break a loop running over it directly, so
    // the loops use a copy.
    const auto snapshot = slots;
    for (const auto& ref : snapshot) {
        SlotItem* cell = ref.get();
        if (!Holds(cell)) continue;
        const ItemData* item = cell->holdItem;
        if (item->storageType == StorageType::Currency) {
            cashSeen = true;
            // Read while the cell still holds the currency. With several currency cells the last
            // position wins, and the animation plays once. The currency itself goes on to be
            // placed like other items.
            cashFrom = cell->transform()->position();
        }
        if (item->storageType == StorageType::Skill) {
            if (const auto* skill = dynamic_cast<const ItemSkillData*>(item)) GrantSkill(cell->ItemsCount(), skill);
            cell->RemoveItemNoReposition(cell->ItemsCount(), false);
            // Skill items are used up here, so they don't count towards leftOver and can't cause
            // the out of space message.
            continue;
        }
        const int units = cell->ItemsCount();
        // The add calls return how many units found no room. If 2 of 5 come back, 3 are removed
        // from the cell and 2 are added to leftOver.
        int notPlaced = units;
        if (hub.onHandController && hub.onHandController->HaveItem(cell)) {
            if (units >= 1) notPlaced = hub.AddToOnHand(item, units, cell->itemCondition);
        } else {
            notPlaced = hub.AddToBackpack(item, units, cell->itemCondition, true);
        }
        if (units - notPlaced > 0) cell->RemoveItem(units - notPlaced, true);
        cell->Refresh();
        leftOver += notPlaced;
    }
    if (cashSeen)
        if (AddCashAnimator_UI* cash = hub.addCashAnimator_UI.get()) cash->PlayAddCashAnimation(cashFrom);
    // The first pass tried one destination for each cell. What remains is now offered to the
    // backpack and then to the hands, whichever was tried before.
    if (leftOver > 0) {
        const auto passOver = [&](bool intoBackpack) {
            int still = 0;
            for (const auto& ref : snapshot) {
                SlotItem* cell = ref.get();
                if (!Holds(cell) || cell->ItemsCount() <= 0) continue;
                const int units = cell->ItemsCount();
                const int notPlaced = intoBackpack ? hub.AddToBackpack(cell->holdItem, units, cell->itemCondition, true)
                                                   : hub.AddToOnHand(cell->holdItem, units, cell->itemCondition);
                if (units - notPlaced > 0) cell->RemoveItem(units - notPlaced, true);
                still += notPlaced;
            }
            return still;
        };
        // The hands are tried only if the backpack leaves something, and the message appears only
        // if both do. With 5 units left, a backpack that takes 3 and hands that take 2 end without
        // it.
        if (passOver(true) > 0 && passOver(false) > 0) {
            OutOfSpace();
            ExpeditionsManager::instance().RefreshLocationEquipment();
            // The cells and the screen stay as they are, so the player can make room and try
            // again.
            return;
        }
    }
    // By now the items have been moved, so there is nothing left to take and the button is hidden
    // while the area stays open. OnLeaveClick shows it again once leaving succeeds.
    if (WarnBrokenEquipment()) {
        if (Equipment_UI* screen = hub.equipment_UI.get()) screen->HideTakeAllButton();
        return;
    }
    RestartYouFoundController();
    ExpeditionsManager::instance().CheckLeaveLocation();
    hub.CloseAll();
    ExpeditionsManager::instance().RefreshLocationEquipment();
}

void YouFoundController::OnLeaveClick() {
    // Skills are granted before the equipment check and their cells are kept, so a click held up
    // by the warning can grant them again. GrantSkill fills up to a capacity, so the repeat
    // doesn't stack ammunition.
    for (const auto& ref : slots) {
        SlotItem* cell = ref.get();
        if (!Holds(cell) || cell->holdItem->storageType != StorageType::Skill) continue;
        if (const auto* skill = dynamic_cast<const ItemSkillData*>(cell->holdItem)) GrantSkill(cell->ItemsCount(), skill);
    }
    if (WarnBrokenEquipment()) return;
    EquipmentManager& hub = EquipmentManager::instance();
    hub.CloseAll();
    // Whatever was not taken is destroyed together with its cells.
    RestartYouFoundController();
    ExpeditionsManager::instance().CheckLeaveLocation();
    ExpeditionsManager::instance().RefreshLocationEquipment();
    if (hub.equipment_UI && hub.equipment_UI->takAllButton) hub.equipment_UI->takAllButton->SetActive(true);
}

// The amount is ignored: one skill item or several fill the ammunition up to the same capacity.
// Nothing happens when the settings, the model or the setup for this skill is missing.
void YouFoundController::GrantSkill(int, const ItemSkillData* itemSkillData) {
    GameManager& game = GameManager::instance();
    if (!itemSkillData || !game.skillsSettings || !game.skillsModel) return;
    const SkillsSettings::SkillSetup* setup = game.skillsSettings->GetSkillSetup(itemSkillData->specialItemType);
    if (!setup) return;
    // A reference, so that the new ammunition is written into the skills model itself.
    SkillData& progress = game.skillsModel->GetSkillData(itemSkillData->specialItemType);
    const int capacity =
        setup->GetCurrentAmmoCapacity(progress.level, ExpeditionsManager::instance().TryGetCurrentAmmoCapacityBuffChange());
    const int before = progress.ammo;
    // Ammunition above the capacity (left from a buff that ended) is kept: a refill never takes any.
    progress.ammo = std::max(before, capacity);
    // With a capacity of 10, ammunition of 4 becomes 10 and 6 is recorded as found; ammunition of
    // 12 stays 12 and 0 is recorded, where a plain difference would give -2.
    const int added = std::max(capacity - before, 0);
    CurrentLocationItemsFound::AddItemData(itemSkillData, added);
    engine::Debug::Log(fmt::format("Increased skill {0} added amo [{1}] maxAmmo {2} currentAmmo {3}, for level {4}",
                                   ToString(itemSkillData->specialItemType), added, capacity, before, progress.level));
}
