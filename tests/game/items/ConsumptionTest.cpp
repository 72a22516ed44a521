// Taking materials out of the containers, its predictions, the counts and the free-space queries.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/frame/data/ItemData.h"
#include "game/player/PlayerManager.h"
#include "tests/game/items/ItemHubFixture.h"

namespace {

using testing_support::ItemHubTest;

// Exercises how materials leave the survivor's containers and how free cells are counted. The
// fixture lays out cells of known number, the tests fill them directly, and the hub is then asked
// first for a prediction and after it for the removal. Removals are only queued by the call and
// take effect on the next game step, so predictions and old counts are read before the step and
// cell contents after it. Item totals follow an explicit recount, whereas the backpack count reads
// the present state. The helper below marks each material row as general storage, whatever the
// item is.
std::vector<ItemCraftingMaterials> Rows(std::initializer_list<std::pair<const ItemData*, int>> rows) {
    std::vector<ItemCraftingMaterials> materials;
    for (const auto& [item, count] : rows) materials.push_back({item, count, StorageType::Storage});
    return materials;
}

class ConsumptionTest : public ItemHubTest {
protected:
    // Four hand cells are opened so that cases can fill two of them and the free-space sums have a
    // fixed number to count. For each room the first number is its cells and the second how many
    // are unlocked, so here every room cell is usable. The tests below depend on these sizes:
    // changing one shifts the fill loops and the expected totals.
    void SetUp() override {
        ItemHubTest::SetUp();
        StartLaterRun();
        PlayerManager::instance().onHandUnlockSlotsCount = 4;
        Hands().RefreshAllSlots();
        AddRoom(StorageType::Storage, 6, 6);
        AddRoom(StorageType::Fridge, 4, 4);
        AddRoom(StorageType::Weapon, 2, 2);
    }
    // The hand cells and the first backpack cells hold these units of wood, in order.
    void Wood(const std::vector<int>& hands, const std::vector<int>& backpack) {
        // Cells are written by index, without the hub choosing a place, so a test knows exactly
        // which cell holds which stack. Neither list may be longer than the cells that exist.
        for (size_t i = 0; i < hands.size(); ++i) Put(Hands().GetSlots()[i].get(), "wood", hands[i]);
        for (size_t i = 0; i < backpack.size(); ++i) Put(Backpack().GetSlots()[i].get(), "wood", backpack[i]);
    }
};

TEST_F(ConsumptionTest, TakesFromTheHandsThenTheBackpackOnTheNextFrame) {
    struct Case {
        std::vector<int> hands, backpack;
        int need;
        int predictedFreed;
        std::vector<int> handsAfter, backpackAfter;
    };
    // In the first row the hand gives 3 and the first backpack cell 2 of its 4, so only the hand
    // cell empties. Needing 7 takes 3 and 4, which empties two cells and leaves the 2. In the last
    // row the first hand cell gives 2 and the second 1; hand cells are not packed, so the result
    // stays {0, 1}.
    const Case cases[] = {
        {{3}, {4, 2}, 5, 1, {0}, {2, 2}},
        {{3}, {4, 2}, 7, 2, {0}, {2, 0}},
        {{}, {4, 2}, 6, 2, {}, {0, 0}},
        {{2, 2}, {}, 3, 1, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        // Units left by the previous case would be consumed too and spoil the next result.
        Hub().DeleteItemsFromHand();
        Hub().DeleteItemsFromBackPack();
        Wood(c.hands, c.backpack);
        const auto rows = Rows({{Item("wood"), c.need}});
        // The prediction has to come before the removal, since it is worked out from the cells as
        // they are now.
        EXPECT_EQ(Hub().FreeSlotsAfterRemovePredictExpedition(rows), c.predictedFreed) << c.need;
        Hub().RemoveItemsFromEquipmentExpedition(rows);
        // Nothing changes before the hub's frame.
        EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), [&] {
            int n = 0;
            for (int u : c.backpack) n += u;
            return n;
        }());
        game.Step();
        std::vector<int> hands = Units(Hands().GetSlots());
        // The lists are cut or padded with zeros to the length the case names, so cells it does
        // not mention are not compared.
        hands.resize(c.handsAfter.size());
        EXPECT_EQ(hands, c.handsAfter) << c.need;
        // The backpack packs its remaining units towards the head.
        std::vector<int> backpack = ChainUnits(Backpack().GetFirstSlotItem());
        backpack.resize(c.backpackAfter.size());
        std::vector<int> expected = c.backpackAfter;
        // Moves zeros behind the remaining stacks without changing their order, so a case may also
        // be written cell by cell, as {0, 2}, and still match the packed backpack.
        std::stable_partition(expected.begin(), expected.end(), [](int u) { return u > 0; });
        EXPECT_EQ(backpack, expected) << c.need;
    }
}

// The second row must start from what the first has left: it takes the last unit of the first cell
// and 2 from the second. If both rows claimed the same three units, five would remain instead of
// two.
TEST_F(ConsumptionTest, TwoRowsOfOneItemNeverTakeTheSameUnitsTwice) {
    Wood({}, {4, 4});
    Hub().RemoveItemsFromEquipment(Rows({{Item("wood"), 3}, {Item("wood"), 3}}), false);
    game.Step();
    // Six units were asked for and six were taken: the first cell gave 4, the second 2.
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 2);
    EXPECT_EQ(Backpack().GetAllNoEmptySlots().size(), 1u);
}

TEST_F(ConsumptionTest, TheOrderIsHandsBackpackFridgeStorageWeaponsSmallestStacksFirstWhenSorted) {
    for (const bool sorted : {false, true}) {
        Hub().DeleteItemsFromBackPack();
        // The storage remainder of the unsorted pass has to go, or the second pass would not start
        // from the same 11 units.
        for (const auto& cell : Storage().GetSlots()) cell->ClearSlot(false);
        Put(Backpack().GetSlots()[0].get(), "bandage", 2);
        Put(Storage().GetStorageSlots()[0].get(), "bandage", 6);
        Put(Storage().GetStorageSlots()[1].get(), "bandage", 3);
        Hub().RemoveItemsFromEquipment(Rows({{Item("bandage"), 4}}), sorted);
        game.Step();
        EXPECT_EQ(Hub().GetItemCountFromBackpack("bandage"), 0) << sorted;
        // The total is brought up to date only by this call. Of 2 + 6 + 3 units 4 are gone, which
        // leaves 7 in either mode.
        Hub().UpdateInformationAboutStoredItems();
        EXPECT_EQ(Hub().GetItemsCount("bandage"), 7) << sorted;
        // Unsorted the first storage cell gives the 2 units still needed; sorted, the smaller one.
        const std::vector<int> expected = sorted ? std::vector<int>{6, 1} : std::vector<int>{4, 3};
        // Checking the first cell is enough: with the backpack empty and 7 units in total, a first
        // cell of 4 means the other holds 3, and one of 6 means it holds 1.
        EXPECT_EQ(ChainUnits(Storage().GetFirstStorageSlot()).front(), expected[0]) << sorted;
    }
}

TEST_F(ConsumptionTest, TheSectionPredictionCountsTheCellsTheConsumptionEmpties) {
    // Food held in the backpack and in the fridge: the consumption takes the backpack's first.
    Put(Backpack().GetSlots()[0].get(), "canned_beans", 3);
    Put(Storage().GetFridgeSlots()[0].get(), "canned_beans", 3);
    Put(Storage().GetStorageSlots()[0].get(), "wood", 5);
    const auto rows = Rows({{Item("canned_beans"), 3}, {Item("wood"), 5}});
    const std::map<StorageType, int> freed = Hub().FreeSlotsAfterRemovePredict(rows);
    // Sections in which nothing is freed have an entry as well, so a lookup of the fridge gives 0
    // and does not throw.
    EXPECT_EQ(freed.size(), 5u);
    EXPECT_EQ(freed.at(StorageType::Storage), 2);  // the backpack cell and the wood cell
    EXPECT_EQ(freed.at(StorageType::Fridge), 0);
    Hub().RemoveItemsFromEquipment(rows, true);
    game.Step();
    EXPECT_TRUE(Backpack().GetAllNoEmptySlots().empty());
    EXPECT_EQ(Storage().GetStorageNofreeSlots(StorageType::Fridge), 1);
    EXPECT_EQ(Storage().GetStorageNofreeSlots(StorageType::Storage), 0);
}

// The total spans hands, backpack and storage: 2 + 5 + 7. Asking for exactly the amount held
// succeeds.
TEST_F(ConsumptionTest, CountsFollowTheLastRecount) {
    Wood({2}, {5});
    Put(Storage().GetStorageSlots()[0].get(), "wood", 7);
    Hub().UpdateInformationAboutStoredItems();
    EXPECT_EQ(Hub().GetItemsCount("wood"), 14);
    EXPECT_TRUE(Hub().HaveItemsCount("wood", 14));
    EXPECT_FALSE(Hub().HaveItemsCount("wood", 15));
    EXPECT_EQ(Hub().GetItemsCount("no_such_item"), 0);
    Hub().RemoveItemsFromEquipment(Rows({{Item("wood"), 10}}), false);
    game.Step();
    EXPECT_EQ(Hub().GetItemsCount("wood"), 14);  // until someone recounts
    Hub().UpdateInformationAboutStoredItems();
    EXPECT_EQ(Hub().GetItemsCount("wood"), 4);
}

TEST_F(ConsumptionTest, RoomForNewStacksUsesTheFoodAndWeaponSectionsFirst) {
    struct Case {
        int freeFridge, freeStorage, freeBackpack;
        std::map<StorageType, int> need;
        bool fits;
    };
    // One fridge cell and two backpack cells take three food stacks; with one backpack cell there
    // is room for two only. Spare fridge cells do not help a general stack, so the third row fails
    // despite four free ones. The hand cells are empty throughout and still do not rescue the
    // failing rows: this query leaves them out.
    const Case cases[] = {
        {1, 0, 2, {{StorageType::Fridge, 3}}, true},
        {1, 0, 1, {{StorageType::Fridge, 3}}, false},
        {4, 0, 0, {{StorageType::Fridge, 2}, {StorageType::Storage, 1}}, false},
        {4, 1, 0, {{StorageType::Fridge, 2}, {StorageType::Storage, 1}}, true},
    };
    for (const Case& c : cases) {
        Hub().DeleteItemsFromBackPack();
        for (const auto& cell : Storage().GetSlots()) cell->ClearSlot(false);
        // The loops fill whatever the case does not want free, out of 4 fridge, 6 storage and 5
        // backpack cells.
        for (int i = 0; i < 4 - c.freeFridge; ++i) Put(Storage().GetFridgeSlots()[i].get(), "bread", 1);
        for (int i = 0; i < 6 - c.freeStorage; ++i) Put(Storage().GetStorageSlots()[i].get(), "nails", 1);
        for (int i = 0; i < 5 - c.freeBackpack; ++i) Put(Backpack().GetSlots()[i].get(), "nails", 1);
        EXPECT_EQ(Hub().HaveFreeSlots(c.need), c.fits) << c.freeFridge << c.freeStorage << c.freeBackpack;
    }
}

TEST_F(ConsumptionTest, FreeSlotsCountTheGeneralSectionPlusTheOneAskedFor) {
    // Backpack 5, hands 4, storage 6, fridge 4, weapons 2.
    EXPECT_EQ(Hub().GetFreeSlots(StorageType::Storage), 15);
    EXPECT_EQ(Hub().GetFreeSlots(StorageType::Fridge), 19);
    EXPECT_EQ(Hub().GetFreeSlots(StorageType::Weapon), 17);
    // Needing exactly as many cells as are free still fits. One more gives a negative remainder,
    // 19 - 20 = -1, which is not clamped to zero.
    EXPECT_TRUE(Hub().HaveFreeSlots(19, StorageType::Fridge));
    EXPECT_EQ(Hub().FreeSlotsAfterTake(20, StorageType::Fridge), -1);
}

TEST_F(ConsumptionTest, DamagedEquipmentIsListedWithWhereItGoesForTheRepair) {
    const ItemData* out = nullptr;
    float outCondition = 0;
    int outCount = 0;
    Hub().AddToOnHand(Item("knife"), 1, 0.4f, out, outCondition, outCount);
    Hub().AddToOnHand(Item("leather_jacket"), 1, 0.2f, out, outCondition, outCount);
    // With four of five backpack cells taken, just one worn item can go there. The weapon gets it
    // and the jacket is sent to storage, so the outcome depends on the order in which the two are
    // handled.
    for (int i = 0; i < 4; ++i) Put(Backpack().GetSlots()[i].get(), "wood", 1);  // one free backpack cell
    Put(Storage().GetWeaponSlots()[0].get(), "machete", 1, 0.5f);
    Put(Storage().GetWeaponSlots()[1].get(), "revolver", 1, 1.0f);  // whole: not listed
    const std::vector<SlotItem*> listed = Hub().GetItemsToRepair();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->holdItem, Item("machete"));
    EXPECT_EQ(listed[1], Hands().weaponSlot.get());
    EXPECT_TRUE(Hands().weaponSlot->transferToBackpack);
    EXPECT_EQ(listed[2], Hands().armorSlot.get());
    EXPECT_TRUE(Hands().armorSlot->transferToStorage);
    EXPECT_FALSE(Hands().armorSlot->transferToBackpack);
}

}  // namespace
