// The storage rooms give the item hub's storage sections their cells: every cell a room can ever
// give exists from its build on, locked, those of its level unlocked; the sections are rebuilt
// from the rooms at every start, so the items saved in them come back; a room whose cells are in
// use is not destroyed, and one destroyed takes its cells.
#include <string>

#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/items/EquipmentManager.h"
#include "game/shelter/ShelterSelect_UI.h"
#include "game/shelter/ShelterUpgrade_UI.h"
#include "game/shelter/rooms/fridge/FridgeShelter.h"
#include "game/shelter/rooms/storage/StorageShelter.h"
#include "game/shelter/rooms/storage/WeaponStorageShelter.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace {

using testing_support::GameHarness;

class StorageRoomsTest : public testing_support::ShelterTest {
protected:
    static EquipmentManager& Hub() { return EquipmentManager::instance(); }
    static int Cells(StorageType type) {
        const StorageController& storage = *Hub().storageController;
        switch (type) {
        case StorageType::Storage: return static_cast<int>(storage.GetStorageSlots().size());
        case StorageType::Weapon: return static_cast<int>(storage.GetWeaponSlots().size());
        default: return static_cast<int>(storage.GetFridgeSlots().size());
        }
    }
    static int Unlocked(StorageType type) { return Hub().GetStorageCount(type); }
    static const ItemData* Item(const char* id) { return GameDataManager::instance().GetItemDataById(id); }
};

TEST_F(StorageRoomsTest, ARoomsCapacityAddsThePassedRowsOfItsDefinition) {
    // Storage room: start 10, rows adding 5, 5, 10, 10.
    StartWithRooms({Row("storage_room", "S#1")});
    auto* room = RoomAs<StorageShelter>(1);
    const int expected[] = {10, 15, 20, 30, 40, 40, 40};
    for (int level = 1; level <= 7; ++level) {
        room->currentLvl = level;
        EXPECT_EQ(room->CalculateSpaceBuff(), expected[level - 1]) << "level " << level;
    }
    EXPECT_EQ(room->CalculateSpaceBuffMax(), 40);
    EXPECT_EQ(room->GetRoomMaxLvl(), 4);
    room->currentLvl = 5;
    EXPECT_EQ(room->GetUpgradePrice(room->currentLvl - 1), 0);
    EXPECT_EQ(room->GetUpgradeTime(room->currentLvl - 1), 0);
}

TEST_F(StorageRoomsTest, TheSectionsAreBuiltFromTheRoomsAtEveryStartAndKeepTheirItems) {
    StartWithRooms({Row("storage_room", "S#1", 1), Row("storage_room", "S#2", 2), Row("armory", "A#1", 1),
                    Row("cold_room", "F#1", 3)});
    EXPECT_EQ(Cells(StorageType::Storage), 80);
    EXPECT_EQ(Unlocked(StorageType::Storage), 10 + 15);
    EXPECT_EQ(Cells(StorageType::Weapon), 6 + 3 + 4 + 5);
    EXPECT_EQ(Unlocked(StorageType::Weapon), 6);
    EXPECT_EQ(Cells(StorageType::Fridge), 8 + 4 + 4 + 8);
    EXPECT_EQ(Unlocked(StorageType::Fridge), 16);
    ASSERT_EQ(Hub().AddToStorage(Item("wood"), 12, false), 0);
    ASSERT_EQ(Hub().AddToStorage(Item("knife"), 1, false), 0);
    engine::Application::SetFocus(false);
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_EQ(Cells(StorageType::Storage), 80);
    EXPECT_EQ(Unlocked(StorageType::Storage), 25);
    EXPECT_EQ(Hub().GetItemsCount("wood"), 12);
    EXPECT_EQ(Hub().GetItemsCount("knife"), 1);
}

TEST_F(StorageRoomsTest, AnUpgradeUnlocksItsRowAndThePanelShowsWhatTheNextRowAdds) {
    StartWithRooms({Row("storage_room", "S#1", 2)});
    auto* room = RoomAs<StorageShelter>(1);
    ShelterUpgrade_UI& panel = *Shelters().shelterUpgrade_UI;
    Shelters().OpenUpgradeShelter(room);
    EXPECT_EQ(panel.textUpgradesInfo1->text, "Capacity + 5");  // row 1, the upgrade to level 3
    EXPECT_EQ(panel.fillInfo1->text, "0/15");
    room->Upgrade(true);
    EXPECT_EQ(room->currentLvl, 3);
    EXPECT_EQ(Unlocked(StorageType::Storage), 20);
    Shelters().OpenUpgradeShelter(room);
    EXPECT_EQ(panel.textUpgradesInfo1->text, "Capacity + 10");
    EXPECT_EQ(panel.fillInfo1->text, "0/20");
}

TEST_F(StorageRoomsTest, ARoomWhoseCellsAreInUseIsNotDestroyedAndAnEmptyOneTakesItsCells) {
    StartWithRooms({Row("storage_room", "S#1"), Row("storage_room", "S#2")});
    ASSERT_EQ(Unlocked(StorageType::Storage), 20);
    // Eleven stacks leave nine free cells: fewer than the deepest room's ten.
    const char* materials[] = {"wood", "nails", "scrap_metal", "cloth", "rope", "plastic", "herbs", "sugar", "duct_tape",
                               "spring", "electronics"};
    for (const char* id : materials) ASSERT_EQ(Hub().AddToStorageType(Item(id), 1, 1, StorageType::Storage), 0) << id;
    Shelter* deepest = RoomAt(2);
    EXPECT_FALSE(deepest->CanDestroyShelter());
    TapRoom(deepest);
    ASSERT_TRUE(game.Tap("ShelterSelect/Body/Pulse/ExtendedButtons/Destroy"));
    EXPECT_EQ(GameHarness::TextAt("Notifications/Notification4/Header"), ShelterSelect_UI::NotEmptyText);
    // Also when asked directly: refused, nothing changes.
    EXPECT_FALSE(deepest->DestroyShelter());
    EXPECT_EQ(Shelters().shelters.size(), 2u);
    EXPECT_EQ(Cells(StorageType::Storage), 80);
    // Emptied, it goes with its forty cells; the items in the other room's cells stay.
    Hub().RemoveItemsFromEquipment({{Item("wood"), 1, StorageType::Storage}, {Item("nails"), 1, StorageType::Storage}}, false);
    game.Step(2);
    EXPECT_TRUE(deepest->CanDestroyShelter());
    EXPECT_TRUE(deepest->DestroyShelter());
    game.Step();
    EXPECT_EQ(Cells(StorageType::Storage), 40);
    EXPECT_EQ(Unlocked(StorageType::Storage), 10);
    EXPECT_EQ(Hub().GetItemsCount("electronics"), 1);
}

TEST_F(StorageRoomsTest, TheFridgeTakesTheFoodOutOfStorageAndItsActionOpensItsSection) {
    StartWithRooms({Row("storage_room", "S#1"), Row("cold_room", "F#1", 1, In(-116))});
    ASSERT_EQ(Hub().AddToStorageType(Item("apple"), 3, 1, StorageType::Storage), 0);
    auto* fridge = RoomAs<FridgeShelter>(2);
    ASSERT_FALSE(fridge->isBuild);
    game.StepSeconds(6);
    ASSERT_TRUE(fridge->isBuild);
    EXPECT_EQ(Unlocked(StorageType::Fridge), 8);
    EXPECT_EQ(Hub().GetStorageNotFreeCount(StorageType::Fridge), 1);
    EXPECT_EQ(Hub().GetStorageNotFreeCount(StorageType::Storage), 0);
    // "CHECK": the equipment screen on the fridge section, fifteen cells a page.
    fridge->ShelterAction();
    const StorageController& storage = *Hub().storageController;
    EXPECT_EQ(storage.oneStuckValue, 15);
    EXPECT_TRUE(storage.GetFridgeSlots().front()->gameObject()->activeSelf());
    EXPECT_FALSE(storage.GetStorageSlots().front()->gameObject()->activeSelf());
    // The screen, like the survivor's bars, is drawn over the rooms' names and plates.
    const auto order = [](const char* root) { return GameHarness::Find(root)->GetComponent<engine::Canvas>()->sortingOrder; };
    EXPECT_GT(order("EquipmentScreen"), order("ShelterTowerUI"));
    EXPECT_GT(order("PlayerHUD"), order("ShelterTowerUI"));
}

}  // namespace
