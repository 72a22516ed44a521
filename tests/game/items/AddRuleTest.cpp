// Adding items to the hub's containers: the add rule, stacking and its conditions, the routing into
// storage, currency, and the removals that wait for the hub's next frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/GameObject.h"
#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/frame/data/ItemKinds.h"
#include "game/player/PlayerCurrency.h"
#include "tests/game/items/ItemHubFixture.h"

namespace {

using testing_support::ItemHubTest;

TEST_F(ItemHubTest, TheAddRuleFillsStacksFromTheHeadAndReturnsWhatDidNotFit) {
    StartLaterRun();
    struct Case {
        int occupiedBefore;  // cells already holding something else
        int count;
        int notPlaced;
        std::vector<int> units;  // of the five usable backpack cells
    };
    const Case cases[] = {
        {0, 25, 0, {10, 10, 5, 0, 0}},
        {3, 25, 5, {1, 1, 1, 10, 10}},
        {5, 4, 4, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Hub().DeleteItemsFromBackPack();
        for (int i = 0; i < c.occupiedBefore; ++i) Hub().AddToBackpack(Item("knife"), 1, 1, false);
        EXPECT_EQ(Hub().AddToBackpack(Item("bandage"), c.count, 1, false), c.notPlaced) << c.occupiedBefore;
        std::vector<int> units = ChainUnits(Backpack().GetFirstSlotItem());
        units.resize(5);
        EXPECT_EQ(units, c.units) << c.occupiedBefore;
    }
    // Locked cells take nothing: the five locked cells of the backpack stayed free.
    EXPECT_EQ(Backpack().GetFreeSlotsCount(), 0);
    for (size_t i = 5; i < Backpack().GetSlots().size(); ++i) EXPECT_TRUE(Backpack().GetSlots()[i]->free);
}

TEST_F(ItemHubTest, AStackTakesTheAverageOfTwoConditionsAndOnlyACompatibleOne) {
    StartLaterRun();
    Hub().AddToBackpack(Item("apple"), 9, 1.0f, false);
    Hub().AddToBackpack(Item("apple"), 1, 0.5f, false);
    SlotItem* first = Backpack().GetFirstSlotItem();
    EXPECT_EQ(first->ItemsCount(), 10);
    EXPECT_FLOAT_EQ(first->itemCondition, 0.75f);  // not weighted by the units

    struct Case {
        float held, incoming;
        bool merges;
    };
    const Case cases[] = {{0.4f, 0.0f, false}, {0.0f, 0.4f, false}, {0.0f, 0.0f, true}, {0.4f, 0.8f, true}};
    for (const Case& c : cases) {
        Hub().DeleteItemsFromBackPack();
        Hub().AddToBackpack(Item("bread"), 2, c.held, false);
        Hub().AddToBackpack(Item("bread"), 3, c.incoming, false);
        const std::vector<int> expected = c.merges ? std::vector<int>{5, 0} : std::vector<int>{2, 3};
        std::vector<int> units = ChainUnits(Backpack().GetFirstSlotItem());
        units.resize(2);
        EXPECT_EQ(units, expected) << c.held << " + " << c.incoming;
    }
}

TEST_F(ItemHubTest, NonStackableItemsTakeOneFreeCellEachAtTheirCondition) {
    StartLaterRun();
    // One usable hand cell at the start.
    EXPECT_EQ(Hub().AddToOnHand(Item("knife"), 3, 1), 2);
    EXPECT_EQ(Units(Hands().GetSlots()), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Hub().AddToBackpack(Item("knife"), 2, 0.6f, false), 0);
    const auto cells = Backpack().GetAllNoEmptySlots();
    ASSERT_EQ(cells.size(), 2u);
    for (SlotItem* cell : cells) {
        EXPECT_FLOAT_EQ(cell->itemCondition, 0.6f);
        EXPECT_EQ(cell->storageType, StorageType::Storage);
    }
}

TEST_F(ItemHubTest, CurrencyGoesToTheMoneyWhereverItIsAdded) {
    StartLaterRun([](PlayerData& d) { d.money = 100; });
    EXPECT_EQ(Hub().AddToBackpack(Item("money"), 40, 1, false), 0);
    EXPECT_EQ(Hub().AddToStorage(Item("money"), 60, false), 0);  // the storage has no cells at all
    EXPECT_EQ(Hub().AddToOnHand(Item("money"), 5, 1), 0);
    EXPECT_EQ(PlayerCurrency::Money(), 205);
    EXPECT_TRUE(Backpack().GetAllNoEmptySlots().empty());
}

TEST_F(ItemHubTest, StorageTakesEachItemIntoItsOwnSectionThenTheGeneralOne) {
    StartLaterRun();
    EXPECT_EQ(Hub().AddToStorage(Item("knife"), 1, false), 1);  // no storage room yet
    AddRoom(StorageType::Storage, 3, 3);
    AddRoom(StorageType::Weapon, 2, 1);
    AddRoom(StorageType::Fridge, 2, 1);

    EXPECT_EQ(Hub().AddToStorage(Item("knife"), 1, false), 0);
    EXPECT_EQ(Units(Storage().GetWeaponSlots()), (std::vector<int>{1, 0}));
    // The weapon section is full: the next weapon goes into the general section.
    EXPECT_EQ(Hub().AddToStorage(Item("revolver"), 1, false), 0);
    EXPECT_EQ(Units(Storage().GetStorageSlots()), (std::vector<int>{1, 0, 0}));
    // Food fills the fridge, its rest the general section.
    EXPECT_EQ(Hub().AddToStorage(Item("apple"), 14, false), 0);
    EXPECT_EQ(Units(Storage().GetFridgeSlots()), (std::vector<int>{10, 0}));
    EXPECT_EQ(Units(Storage().GetStorageSlots()), (std::vector<int>{1, 4, 0}));
    EXPECT_FLOAT_EQ(Storage().GetStorageSlots()[1]->itemCondition, 1.0f);
    EXPECT_EQ(Hub().AddToStorage(Item("wood"), 60, false), 10);
    EXPECT_EQ(Hub().AddToStorage(Item("machete"), 1, false), 1);  // both sections full
}

TEST_F(ItemHubTest, QueuedRemovalsWaitForTheHubsNextFrameAndReportTheLoss) {
    StartLaterRun();
    std::vector<std::pair<const ItemData*, int>> reports;
    CurrentLocationItemsFound::OnSlotItemChanged.Register(
        Observable::Callback<const ItemData*, int>::Keyed(this, [&](const ItemData* item, int n) { reports.emplace_back(item, n); }));
    Hub().AddToBackpack(Item("wood"), 3, 1, false);
    Hub().AddToBackpack(Item("knife"), 1, 1, false);
    Hub().AddToBackpack(Item("nails"), 5, 1, false);
    SlotItem* wood = Backpack().GetFirstSlotItem();
    Hub().RemovItemFromSlot(wood, 3);
    EXPECT_EQ(wood->ItemsCount(), 3);  // nothing before the hub's frame
    EXPECT_TRUE(reports.empty());
    game.Step();
    EXPECT_TRUE(wood->free);
    // The emptied cell moved to the end of the usable run: the others packed towards the head.
    std::vector<int> units = ChainUnits(Backpack().GetFirstSlotItem());
    units.resize(4);
    EXPECT_EQ(units, (std::vector<int>{1, 5, 0, 0}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(Item("wood"), -3));

    // A copy shown on the location screen is not reported as a loss.
    engine::GameObject* copyObject = engine::GameObject::Create("Copy");
    auto* copy = copyObject->AddComponent<SlotItemHoldItem>();
    Put(copy, "bandage", 2);
    Hub().RemovItemFromSlot(copy, 2);
    game.Step();
    EXPECT_TRUE(copy->free);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ItemHubTest, RemovingMoreThanACellHoldsEmptiesIt) {
    StartLaterRun();
    Hub().AddToBackpack(Item("nails"), 4, 1, false);
    SlotItem* nails = Backpack().GetFirstSlotItem();
    Hub().RemovItemFromSlot(nails, 9);
    game.Step();
    EXPECT_TRUE(nails->free);
    EXPECT_EQ(nails->ItemsCount(), 0);
    EXPECT_EQ(nails->holdItem, nullptr);
}

TEST_F(ItemHubTest, EquippingPushesTheOldWeaponOutWithItsCondition) {
    StartLaterRun();
    const ItemData* out = nullptr;
    float outCondition = 0;
    int outCount = -1;
    EXPECT_EQ(Hub().AddToOnHand(Item("knife"), 1, 0.3f, out, outCondition, outCount), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(Hub().AddToOnHand(Item("machete"), 1, 0.9f, out, outCondition, outCount), 0);
    EXPECT_EQ(out, Item("knife"));
    EXPECT_FLOAT_EQ(outCondition, 0.3f);
    EXPECT_EQ(outCount, 0);
    EXPECT_EQ(static_cast<const ItemData*>(Hub().GetEquipedWeapon()), Item("machete"));
    EXPECT_FLOAT_EQ(Hands().weaponSlot->itemCondition, 0.9f);
    // Anything else is not equipped and comes back whole.
    EXPECT_EQ(Hub().AddToOnHand(Item("bread"), 2, 1, out, outCondition, outCount), 2);
    EXPECT_EQ(out, nullptr);
}

TEST_F(ItemHubTest, AWornWeaponAtZeroIsBrokenAndAsksForRepair) {
    StartLaterRun();
    const ItemData* out = nullptr;
    float outCondition = 0;
    int outCount = 0;
    Hub().AddToOnHand(Item("knife"), 1, 0.005f, out, outCondition, outCount);  // it loses 0.01 per blow
    EXPECT_FALSE(Hub().IsWeaponBroken());
    Hub().LostEquipedWeaponCondition();
    EXPECT_TRUE(Hub().IsWeaponBroken());
    EXPECT_FLOAT_EQ(Hands().weaponSlot->itemCondition, 0.0f);
    EXPECT_TRUE(Hands().weaponSlot->repairInfo->activeSelf());
    EXPECT_EQ(Hands().weaponSlot->repairText->text, "REPAIR");
}

}  // namespace
