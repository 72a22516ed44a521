/*
 * Runs the showcase once its scene is built: it starts the services, fills the item hub with
 * sample goods, switches pages and shows reported texts. Start launches a coroutine that waits for
 * the hub to be ready, then adds slots, stocks them and refreshes the display. The tabs, pages and
 * status label are assigned by the scene builder.
 */
#include "game/scenes/showcase/FrameKitShowcaseController.h"

#include "engine/core/Debug.h"
#include "game/frame/GameDataManager.h"
#include "game/items/EquipmentManager.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {

const ItemData* Item(const char* id) { return GameDataManager::instance().TryGetItemDataById(id); }

// Places `count` units at `condition` into the storage section; the last cell filled is returned.
SlotItem* Store(const char* id, int count, float condition, StorageType section) {
    // The hub's last modified cell is shared state that another addition may change, so it is read
    // right after adding. Callers check the result for null before using it.
    EquipmentManager& hub = EquipmentManager::instance();
    hub.AddToStorageType(Item(id), count, condition, section);
    return hub.GetLastModifedSlotItem();
}

}  // namespace

// The first page is shown at once, without waiting for the fill. ShowPage is called directly, so
// this works even when no tabs are assigned.
void FrameKitShowcaseController::Start() {
    AdsManager::instance().InitService([] { engine::Debug::Log("ADS MANAGER READY"); });
    EquipmentManager::instance().OnMainSceneRun();
    StartCoroutine(FillWhenReady());
    if (tabs) tabs->OnClickButton(0);
    ShowPage(0);
}

engine::Routine FrameKitShowcaseController::FillWhenReady() {
    // Nothing below may touch the hub's sections before it reports ready.
    co_await engine::Until([] { return EquipmentManager::instance().isReady; });
    EquipmentManager& hub = EquipmentManager::instance();
    // Slots are added and unlocked before anything is stored. Fewer are unlocked than added, for
    // example 13 of 20 in the storage, so locked cells can be seen as well.
    hub.AddNewSlots(StorageType::Storage, 20);
    hub.UnlockSlots(StorageType::Storage, 13);
    hub.AddNewSlots(StorageType::Weapon, 10);
    hub.UnlockSlots(StorageType::Weapon, 6);
    hub.AddNewSlots(StorageType::Fridge, 10);
    hub.UnlockSlots(StorageType::Fridge, 8);

    Store("wood", 38, 1, StorageType::Storage);
    Store("nails", 50, 1, StorageType::Storage);
    Store("scrap_metal", 12, 1, StorageType::Storage);
    Store("bandage", 4, 1, StorageType::Storage);
    Store("energy_bar", 6, 1, StorageType::Storage);
    Store("medkit", 3, 1, StorageType::Storage);
    Store("apple", 4, 0.7f, StorageType::Storage);

    // Conditions are fractions; the samples run from 0 to 1 to show different states of the cells.
    Store("knife", 1, 0.62f, StorageType::Weapon);
    Store("revolver", 1, 0.0f, StorageType::Weapon);
    if (SlotItem* jacket = Store("leather_jacket", 1, 0.35f, StorageType::Weapon)) {
        jacket->Repair(true);
        jacket->UpdateRepairProgress(0.6f);
    }
    if (SlotItem* revolver = Store("revolver", 1, 1.0f, StorageType::Weapon)) revolver->ItemIsReady();

    Store("canned_beans", 7, 1, StorageType::Fridge);
    Store("bottled_water", 9, 1, StorageType::Fridge);
    Store("apple", 5, 0.8f, StorageType::Fridge);
    Store("bread", 3, 0.9f, StorageType::Fridge);
    Store("raw_meat", 2, 0.0f, StorageType::Fridge);

    hub.AddToBackpack(Item("apple"), 3, 0.45f, false);
    hub.AddToBackpack(Item("bread"), 2, 1, false);
    hub.AddToBackpack(Item("wood"), 12, 1, false);
    hub.AddToOnHand(Item("bandage"), 2, 1);
    // Extra arguments for the longer AddToOnHand form; this routine does not read them after the
    // calls.
    const ItemData* pushedOut = nullptr;
    float pushedCondition = 1;
    int pushedCount = 0;
    hub.AddToOnHand(Item("knife"), 1, 0.8f, pushedOut, pushedCondition, pushedCount);
    hub.AddToOnHand(Item("leather_jacket"), 1, 1, pushedOut, pushedCondition, pushedCount);
    hub.RefreshAllEquipment();
    if (StorageController* storage = hub.storageController.get()) storage->SelectFood();
}

// Activates the page at the index and deactivates the others. Null entries are skipped, and an
// index outside the list hides every page.
void FrameKitShowcaseController::ShowPage(int index) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == index);
}

// Without a status label the text is dropped.
void FrameKitShowcaseController::Report(const std::string& text) {
    if (status) status->text = text;
}

}  // namespace game
