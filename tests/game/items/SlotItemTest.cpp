// One inventory cell: its count text, badges, condition, removal by ratio, the chain's compaction,
// the repair state and a tap on a locked cell.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PointerEventData.h"
#include "game/frame/GameManager.h"
#include "game/frame/Notifications_UI.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/InformationsInGame.h"
#include "tests/game/items/ItemHubFixture.h"

namespace {

using testing_support::GameHarness;
using testing_support::ItemHubTest;

TEST_F(ItemHubTest, KeepingThirtyPercentRoundsHalvesToEven) {
    StartLaterRun();
    // The halves are 5 (1.5 becomes 2), 15 (4.5 becomes 4) and 25 (7.5 becomes 8). Only 15 tells
    // this from rounding halves up, which would keep 5. A single unit gives 0.3, so nothing is
    // kept and the cell has to become free.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {10, 3}, {15, 4}, {25, 8}, {30, 9}};
    SlotItem* cell = Backpack().GetSlots()[0].get();
    for (const auto& [before, after] : cases) {
        Put(cell, "wood", before);
        cell->RemoveItemByRatio();
        EXPECT_EQ(cell->free ? 0 : cell->ItemsCount(), after) << before;
        EXPECT_EQ(cell->free, after == 0) << before;
    }
}

TEST_F(ItemHubTest, TheCountReadsMaxForASkillItemAndTheUnitsOtherwise) {
    StartLaterRun();
    SlotItem* cell = Backpack().GetSlots()[0].get();
    Put(cell, "nails", 12);
    EXPECT_EQ(cell->itemCountText->text, "x12");
    // The three units do not show: for this item the text replaces the number whatever the count.
    Put(cell, "medkit", 3);
    EXPECT_EQ(cell->itemCountText->text, "MAX");
    // Clearing has to switch the text and icon components off, so the check is on enabled() rather
    // than on an empty string.
    cell->ClearSlot(false);
    EXPECT_FALSE(cell->itemCountText->enabled());
    EXPECT_FALSE(cell->itemIconImage->enabled());
}

TEST_F(ItemHubTest, FoodAtZeroIsSpoiledWhateverItLost) {
    StartLaterRun();
    SlotItem* cell = Backpack().GetSlots()[0].get();
    // From 0.5, the first loss lands exactly on zero and the second would reach -0.3. Both have to
    // end at 0 with the badge, so the condition is clamped before or while the badge is decided.
    for (const float lost : {0.5f, 0.8f}) {
        Put(cell, "apple", 1, 0.5f);
        cell->ConsumeCondition(lost);
        EXPECT_FLOAT_EQ(cell->itemCondition, 0.0f) << lost;
        EXPECT_TRUE(cell->repairInfo->activeSelf()) << lost;
        EXPECT_EQ(cell->repairText->text, "SPOILED");
    }
    // Other items never get the badge, and nothing rises above a full bar.
    Put(cell, "wood", 1, 0.2f);
    // Takes down what the apple left showing, so that the next check speaks for the wood alone.
    cell->CloseAllRepairInfo();
    cell->ConsumeCondition(0.5f);
    EXPECT_FALSE(cell->repairInfo->activeSelf());
    // A negative loss raises the condition: 0 + 3 would be 3 and is held at 1.
    cell->ConsumeCondition(-3);
    EXPECT_FLOAT_EQ(cell->itemCondition, 1.0f);
}

TEST_F(ItemHubTest, AWeaponBeingRepairedOrReadyGetsNoRepairBadge) {
    StartLaterRun();
    SlotItem* cell = Backpack().GetSlots()[0].get();
    Put(cell, "knife", 1, 0.3f);
    cell->Repair(true);
    // Uses up the whole 0.3, which brings the knife to zero while the repair is already running.
    // The repair state has to win over the condition, showing its own badge instead.
    cell->ConsumeCondition(0.3f);
    EXPECT_FALSE(cell->repairInfo->activeSelf());
    EXPECT_TRUE(cell->inRepairInfo->activeSelf());
    cell->ItemIsReady();
    EXPECT_TRUE(cell->IsRepairReady());
    // Takes nothing off but goes through the same call again, now in the ready state.
    cell->ConsumeCondition(0);
    EXPECT_FALSE(cell->repairInfo->activeSelf());
    // A cell flagged to move for the repair keeps its state.
    SlotItem* other = Backpack().GetSlots()[1].get();
    Put(other, "machete", 1, 0.5f);
    // Has to be set before Repair is called, as it is what makes that call leave isRepair false.
    other->transferToStorage = true;
    other->Repair(true);
    EXPECT_FALSE(other->isRepair);
}

TEST_F(ItemHubTest, RemovalWithoutRefreshLeavesTheItemAtZero) {
    StartLaterRun();
    SlotItem* cell = Backpack().GetSlots()[0].get();
    Put(cell, "wood", 3);
    // With false the cell is not freed, so a count of zero does not imply a free cell. Code that
    // removes this way has to read both the flag and the count until the cell is refreshed or
    // cleared.
    cell->RemoveItem(3, false);
    EXPECT_FALSE(cell->free);
    EXPECT_EQ(cell->holdItem, Item("wood"));
    EXPECT_EQ(cell->ItemsCount(), 0);
}

TEST_F(ItemHubTest, AnEmptiedCellMovesRightUntilTheFirstLockedCell) {
    StartLaterRun();
    // Five usable cells, five locked ones: the emptied head ends before the locked tail.
    std::vector<SlotItem*> cells;
    // Pointers are kept in the list's order because the chain is relinked below, and the checks
    // need to know which cell went where.
    for (const auto& cell : Backpack().GetSlots()) cells.push_back(cell.get());
    // Different counts in each cell make every shift visible. The fifth cell is open but free, so
    // the emptied head has to pass it too: the chain becomes cells 1, 2, 3, 4, 0 and then the
    // locked ones.
    for (int i = 0; i < 4; ++i) Put(cells[static_cast<size_t>(i)], "wood", i + 1);
    cells[0]->RemoveItem(1, true);
    std::vector<int> units = ChainUnits(Backpack().GetFirstSlotItem());
    EXPECT_EQ(units, (std::vector<int>{2, 3, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Backpack().GetFirstSlotItem(), cells[1]);
    // Display positions follow the chain.
    int position = 0;
    // A move has to renumber both the stored index and the place among the siblings, for the cells
    // that shifted as well as the one that moved.
    for (SlotItem* cell = Backpack().GetFirstSlotItem(); cell; cell = cell->localRightNeighber.get(), ++position) {
        EXPECT_EQ(cell->myIndex, position);
        EXPECT_EQ(cell->transform()->GetSiblingIndex(), position);
    }
    EXPECT_TRUE(cells[0]->localRightNeighber->isSlotLock);
}

TEST_F(ItemHubTest, CompactionPassesPackOccupiedCellsAndLeaveAFullChainAlone) {
    StartLaterRun();
    std::vector<SlotItem*> cells;
    for (const auto& cell : Backpack().GetSlots()) cells.push_back(cell.get());
    Put(cells[1], "wood", 1);
    Put(cells[3], "wood", 2);
    // The 10 matches the backpack's ten cells. The gaps before and between the two stacks close
    // while their order stays, 1 before 2. The head is fetched anew for each use, since compaction
    // can put another cell in front.
    SlotItem::CheckEmptyFields(10, Backpack().GetFirstSlotItem());
    EXPECT_EQ(ChainUnits(Backpack().GetFirstSlotItem()), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Opens the locked tail as well, so that filling the free cells leaves no gap anywhere and the
    // pass has nothing to move.
    for (SlotItem* cell : cells) cell->LockSlot(false);
    for (SlotItem* cell : cells)
        if (cell->free) Put(cell, "nails", 5);
    const std::vector<int> full = ChainUnits(Backpack().GetFirstSlotItem());
    SlotItem::CheckEmptyFields(10, Backpack().GetFirstSlotItem());
    EXPECT_EQ(ChainUnits(Backpack().GetFirstSlotItem()), full);
}

TEST_F(ItemHubTest, ATapOnALockedCellShowsItsContainersLockText) {
    StartLaterRun();
    const InformationsInGame* texts = GameManager::instance().informations;
    ASSERT_NE(texts, nullptr);
    Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get();
    ASSERT_NE(popup, nullptr);
    struct Case {
        SlotItem* cell;
        std::string text;
    };
    // Comes before the table because the table takes a pointer to this room's second cell, the one
    // left locked.
    AddRoom(StorageType::Storage, 2, 1);
    const Case cases[] = {
        {Hands().GetSlots()[3].get(), texts->popup_lock_onhand},
        {Backpack().GetSlots()[9].get(), texts->popup_lock_backpack},
        {Storage().GetStorageSlots()[1].get(), texts->popup_lock_storage},
    };
    engine::PointerEventData tap;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.cell->isSlotLock);
        // Closing first means an open popup can only come from this tap and not from the previous
        // case.
        popup->ForceCloseNotification();
        c.cell->OnPointerClick(tap);
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(GameHarness::TextAt("Notifications/Notification4/Header"), c.text);
    }
    // The same tap during a drag shows nothing.
    popup->ForceCloseNotification();
    // The same cell has just shown its text, so the drag flag is the only thing that differs.
    cases[0].cell->isDrag = true;
    cases[0].cell->OnPointerClick(tap);
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
