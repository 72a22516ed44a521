// The storage sections: rooms' batches, unlocking, removal with a destroyed room, the pages of the
// equipment screen, stacking a dragged cell and moving food into the fridge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/items/CustomGridLayoutGroup.h"
#include "game/items/Equipment_UI.h"
#include "game/items/SwipeEquipmentSlots.h"
#include "tests/game/items/ItemHubFixture.h"

namespace {

using testing_support::ItemHubTest;

int Unlocked(const std::vector<engine::Ref<SlotItem>>& cells) {
    int n = 0;
    for (const auto& cell : cells) n += cell->isSlotLock ? 0 : 1;
    return n;
}

TEST_F(ItemHubTest, ARoomAddsItsWholeBatchLockedAndUnlocksItsLevel) {
    StartLaterRun();
    // A room of start size 10 with two upgrades of +5, built at level 1.
    AddRoom(StorageType::Storage, 20, 10);
    EXPECT_EQ(Storage().GetStorageSlots().size(), 20u);
    EXPECT_EQ(Hub().GetStorageCount(StorageType::Storage), 10);
    EXPECT_EQ(Storage().storageCountNum, 20);
    Hub().UnlockSlots(StorageType::Storage, 5);  // its first upgrade
    EXPECT_EQ(Unlocked(Storage().GetStorageSlots()), 15);
    Hub().UnlockSlots(StorageType::Storage, 0);  // never less than one
    EXPECT_EQ(Unlocked(Storage().GetStorageSlots()), 16);
    // The unlocked cells are the earliest made; the locked ones form the chain's tail.
    std::vector<bool> locks;
    for (SlotItem* cell = Storage().GetFirstStorageSlot(); cell; cell = cell->localRightNeighber.get()) locks.push_back(cell->isSlotLock);
    EXPECT_TRUE(std::is_partitioned(locks.begin(), locks.end(), [](bool locked) { return !locked; }));
    EXPECT_FALSE(Hub().HaveFreeSlotsCount(StorageType::Weapon, 1));
    EXPECT_TRUE(Hub().HaveFreeSlotsCount(StorageType::Storage, 16));
}

TEST_F(ItemHubTest, ADestroyedRoomTakesFreeCellsOfItsSectionOrNothing) {
    StartLaterRun();
    AddRoom(StorageType::Storage, 4, 4);
    AddRoom(StorageType::Fridge, 3, 2);
    AddRoom(StorageType::Storage, 4, 2);
    Put(Storage().GetStorageSlots()[0].get(), "wood", 5);
    // Too few free cells: nothing changes.
    EXPECT_FALSE(Hub().DestroyStorageSlots(6, 8, StorageType::Storage));
    EXPECT_EQ(Storage().GetStorageSlots().size(), 8u);
    EXPECT_EQ(Storage()._storageSlotsOrder.size(), 3u);
    EXPECT_TRUE(Hub().DestroyStorageSlots(0, 0, StorageType::Storage));
    // The second room goes: two unlocked and two locked free cells.
    EXPECT_TRUE(Hub().DestroyStorageSlots(2, 4, StorageType::Storage));
    game.Step();
    EXPECT_EQ(Storage().GetStorageSlots().size(), 4u);
    EXPECT_EQ(Storage().storageCountNum, 4);
    EXPECT_EQ(Storage()._storageSlotsOrder, (std::vector<StorageType>{StorageType::Fridge, StorageType::Storage}));
    // Two unlocked and two locked cells left with the room; the rest of the section stays open.
    EXPECT_EQ(Unlocked(Storage().GetStorageSlots()), 4);
    EXPECT_EQ(ChainUnits(Storage().GetFirstStorageSlot()).size(), 4u);
    EXPECT_EQ(Storage().GetStorageSlots()[0]->ItemsCount(), 5);
    // Every cell still knows its display position.
    for (const auto& cell : Storage().GetSlots()) EXPECT_EQ(cell->myIndex, cell->transform()->GetSiblingIndex());
}

TEST_F(ItemHubTest, ASectionOpensOnItsFirstPageWithAPageCountForItsCells) {
    StartLaterRun();
    engine::GameObject* screen = engine::GameObject::CreateWith<engine::RectTransform>("Screen");
    auto* ui = screen->AddComponent<Equipment_UI>();
    ui->swiper = screen->AddComponent<SwipeEquipmentSlots>();
    auto* grid = screen->AddComponent<CustomGridLayoutGroup>();
    ui->swiper->contentGridLayout = grid;
    Storage().SetLocationCells(false);
    EXPECT_EQ(Storage().oneStuckValue, 15);
    AddRoom(StorageType::Storage, 40, 40);
    Hub().AddToStorageType(Item("knife"), 23, 1, StorageType::Storage);
    Storage().SelectStorage();
    EXPECT_EQ(ui->swiper->totalPages, 3);
    EXPECT_EQ(ui->swiper->currentPage, 1);
    EXPECT_EQ(Storage().storageCount->text, "23/40");
    EXPECT_TRUE(Storage().storageSelect->activeSelf());
    EXPECT_FALSE(Storage().storageInfo->activeSelf());
    // A section without an unlocked cell shows the panel that leads to building its room.
    Storage().SelectFood();
    EXPECT_TRUE(Storage().noSuitableRoomPanel->activeSelf());
    EXPECT_EQ(Storage().targetStorageType, StorageType::Fridge);
    EXPECT_FALSE(Storage().GetStorageSlots()[0]->gameObject()->activeSelf());
    Storage().SetLocationCells(true);
    EXPECT_EQ(grid->custom_rows, 2);
    EXPECT_EQ(grid->custom_columns, 5);
}

TEST_F(ItemHubTest, ADraggedCellMergesIntoTheStacksOfItsSection) {
    StartLaterRun();
    AddRoom(StorageType::Storage, 4, 4);
    AddRoom(StorageType::Fridge, 3, 3);
    Put(Storage().GetFridgeSlots()[0].get(), "apple", 7, 0.8f);
    Put(Storage().GetFridgeSlots()[1].get(), "apple", 9, 0.8f);
    SlotItem* dragged = Storage().GetStorageSlots()[0].get();
    Put(dragged, "apple", 4, 0.4f);
    // Food dragged inside the general section merges into the fridge's stacks.
    Hub().StackItemType(dragged, Item("apple"), 4, StorageType::Fridge);
    EXPECT_EQ(Units(Storage().GetFridgeSlots()), (std::vector<int>{10, 10, 0}));
    EXPECT_FLOAT_EQ(Storage().GetFridgeSlots()[0]->itemCondition, 0.6f);
    EXPECT_TRUE(dragged->free);
}

TEST_F(ItemHubTest, FoodMovesIntoTheFridgeUntilACellDoesNotFitWhole) {
    StartLaterRun();
    AddRoom(StorageType::Storage, 4, 4);
    AddRoom(StorageType::Fridge, 2, 2);
    Hub().AddToStorageType(Item("apple"), 4, 0.5f, StorageType::Storage);
    Hub().AddToStorageType(Item("wood"), 6, 1, StorageType::Storage);
    Hub().AddToStorageType(Item("bread"), 10, 1, StorageType::Storage);
    Hub().AddToStorageType(Item("potato"), 10, 1, StorageType::Storage);
    Storage().TransferFoodToFridgeFromStorage();
    // Apples and bread fit; the potatoes find no cell and stay.
    EXPECT_EQ(Units(Storage().GetFridgeSlots()), (std::vector<int>{4, 10}));
    EXPECT_FLOAT_EQ(Storage().GetFridgeSlots()[0]->itemCondition, 0.5f);
    EXPECT_EQ(ChainUnits(Storage().GetFirstStorageSlot()), (std::vector<int>{6, 10, 0, 0}));
    EXPECT_EQ(Storage().foodCount->text, "2/2");
}

}  // namespace
