// The found-items area of the looting layout: cells made as finds need them, taking all into the
// hands and the backpack (money with its fly-in), the lack of space, a worn item that keeps its
// condition through the area, stacks dragged in that count as no find, and found skill items that
// refill ammunition without ever taking any away.
#include <gtest/gtest.h>

#include <vector>

#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/frame/AddCashAnimator_UI.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/items/YouFoundController.h"
#include "game/player/PlayerCurrency.h"
#include "game/quests/QuestActions.h"
#include "tests/game/items/EquipmentScreenFixture.h"

namespace {

using testing_support::EquipmentScreenTest;

// Drives the looting layout from a find to the survivor's pockets. Finds, or stacks dragged out of
// the backpack, sit in cells of the found area until all are taken; items then go to the hands and
// backpack and money to the purse, and a shortage of room leaves them where they are. The tests
// also listen to the gathering and trip-gain events, because moving one's own items through the
// area must not look like new loot. Skill items take another path and refill ammunition directly.
class FoundItemsTest : public EquipmentScreenTest {
protected:
    void OpenLooting() {
        // Without storage rooms, the hands and the backpack are the only places that finds can go.
        // The loot setup comes second, as it rearranges a screen that is already open.
        OpenScreen(0, 0, 0);
        Hub().TakeLootSetup();
        game.Step();
    }
    static YouFoundController& Found() { return *Hub().youFoundController; }
    static std::vector<int> FoundUnits() { return Units(Found().slots); }
};

TEST_F(FoundItemsTest, StacksFillFoundCellsAndEachMoneyFindGetsItsOwn) {
    OpenLooting();
    EXPECT_TRUE(Found().youFoundPanel->activeSelf());
    EXPECT_FALSE(Storage().storagePanel->activeInHierarchy());
    const int stack = Item("nails")->stackSize;
    // One find larger than a stack is split: a full cell and a second one with the remaining 5.
    // The three money finds stay apart although they are the same item, which makes five cells.
    Hub().AddItemToYouFound(Item("nails"), stack + 5, 0.3f);
    for (int i = 0; i < 3; ++i) Hub().AddItemToYouFound(Item("money"), 40 + i, 1);
    EXPECT_EQ(FoundUnits(), (std::vector<int>{stack, 5, 40, 41, 42}));
    EXPECT_EQ(Hub().GetNoFreeSlotInYouFound(), 5);
    // A find of zero units makes no cell and returns null, so callers must be ready for that.
    EXPECT_EQ(Hub().AddItemToYouFound(Item("wood"), 0, 1), nullptr);
}

TEST_F(FoundItemsTest, TakingAllFillsTheBackpackPaysTheMoneyAndFliesTheCoins) {
    OpenLooting();
    const int money = PlayerCurrency::Money();
    Hub().AddItemToYouFound(Item("wood"), 4, 1);
    Hub().AddItemToYouFound(Item("money"), 30, 1);
    Hub().AddItemToYouFound(Item("money"), 20, 1);
    Found().OnTakeAllClick();
    // Both money cells are paid within the click itself, 30 + 20, and take no backpack cell. The
    // emptied area and the closed screen are checked one frame later.
    EXPECT_EQ(PlayerCurrency::Money(), money + 50);
    EXPECT_EQ(BackpackCell(0)->holdItem, Item("wood"));
    EXPECT_TRUE(Hub().addCashAnimator_UI->isAnimating);
    game.Step();
    EXPECT_TRUE(Found().slots.empty());
    EXPECT_FALSE(Screen().IsOpen());
}

TEST_F(FoundItemsTest, AFindTheHandsHoldGoesThereFirstAndTheRestToTheBackpack) {
    OpenLooting();
    // The hand stack is left 2 short of full, so of the 5 found 2 top it up and 3 start a backpack
    // cell.
    Hub().AddToOnHand(Item("bandage"), Item("bandage")->stackSize - 2, 1);
    Hub().AddItemToYouFound(Item("bandage"), 5, 1);
    Found().OnTakeAllClick();
    EXPECT_EQ(Hands().slots[0]->ItemsCount(), Item("bandage")->stackSize);
    EXPECT_EQ(BackpackCell(0)->holdItem, Item("bandage"));
    EXPECT_EQ(BackpackCell(0)->ItemsCount(), 3);
}

TEST_F(FoundItemsTest, WithNoRoomLeftTheFindsStayAndThePlayerIsTold) {
    OpenLooting();
    // Every stack is full and of another item than the nails, so the find can neither join a stack
    // nor open a cell.
    for (int i = 0; i < Backpack().GetUnlockSlotsCount(); ++i) Hub().AddToBackpack(Item("wood"), Item("wood")->stackSize, 1, false);
    Hub().AddToOnHand(Item("rope"), Item("rope")->stackSize, 1);
    Hub().AddItemToYouFound(Item("nails"), 3, 1);
    Found().OnTakeAllClick();
    EXPECT_EQ(FoundUnits(), std::vector<int>{3});
    Notifications_UI& popup = *NotificationsManager::instance().notifications_UI;
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.headerBold_Notification3->text, "Out of space!");
    EXPECT_TRUE(Screen().IsOpen());
}

TEST_F(FoundItemsTest, AWornItemDraggedThroughTheAreaKeepsItsConditionAndIsNoFind) {
    OpenLooting();
    int gathered = 0;
    QuestActions::OnResourceGathered.Add([&gathered](const ItemData*, int count) { gathered += count; });
    int reported = 0;
    // The listener adds up the counts it is given, so a sum of zero means no net gain, not that no
    // call was made.
    CurrentLocationItemsFound::OnSlotItemChanged.Register(Observable::Callback<const ItemData*, int>::Keyed(
        &reported, [&reported](const ItemData*, int count) { reported += count; }));
    Hub().AddToBackpack(Item("apple"), 4, 0.4f, false);
    Hub().AddToBackpack(Item("knife"), 1, 0.25f, false);
    Drag(BackpackCell(0), Found().slotsParent.get());
    game.Step();
    ASSERT_EQ(FoundUnits(), std::vector<int>{4});
    EXPECT_FLOAT_EQ(Found().slots[0]->itemCondition, 0.4f);
    EXPECT_EQ(gathered, 0);
    Found().OnTakeAllClick();
    game.Step();
    SlotItem* back = nullptr;
    // The stack is looked up by item because the cell it returns to is not part of the rule being
    // tested; the knife is still in the backpack too.
    for (const auto& cell : Backpack().GetSlots())
        if (cell->holdItem == Item("apple")) back = cell.get();
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->itemCondition, 0.4f);
    EXPECT_EQ(back->ItemsCount(), 4);
    EXPECT_EQ(reported, 0);  // out of the backpack and back in: no gain on the trip
    // A real find is gathered, at the condition it was found.
    Hub().AddItemToYouFound(Item("knife"), 1, 0.6f);
    // Exactly one: the four apples dragged in earlier added nothing, and the whole count comes
    // from this find.
    EXPECT_EQ(gathered, 1);
    EXPECT_FLOAT_EQ(Found().slots[0]->itemCondition, 0.6f);
}

TEST_F(FoundItemsTest, AFoundSkillFillsAmmunitionToCapacityAndNeverTakesAnyAway) {
    OpenLooting();
    GameManager& manager = GameManager::instance();
    const SkillsSettings::SkillSetup* setup = manager.skillsSettings->GetSkillSetup(SpecialItemType::Granade);
    ASSERT_TRUE(setup);
    // This is a reference into the skills model, so the ammunition set here is what the grant
    // works on, and its result can be read back through it.
    SkillData& grenades = manager.skillsModel->GetSkillData(SpecialItemType::Granade);
    const int capacity = setup->GetCurrentAmmoCapacity(grenades.level);
    const auto* item = dynamic_cast<const ItemSkillData*>(setup->itemData);
    ASSERT_TRUE(item);
    int reported = 0;
    CurrentLocationItemsFound::OnSlotItemChanged.Register(Observable::Callback<const ItemData*, int>::Keyed(
        &reported, [&reported](const ItemData*, int count) { reported += count; }));
    // Starting 2 below capacity, a single pickup fills all the way up. The gain reported is the 2
    // units added, not the 1 item picked up.
    grenades.ammo = capacity - 2;
    Found().GrantSkill(1, item);
    EXPECT_EQ(grenades.ammo, capacity);
    EXPECT_EQ(reported, 2);
    // Above capacity the grant must leave the amount alone. Simply setting it to capacity would
    // remove 2 units and count as a loss, so the reported sum has to stay at 2.
    grenades.ammo = capacity + 2;  // left from a buff that has ended
    Found().GrantSkill(1, item);
    EXPECT_EQ(grenades.ammo, capacity + 2);
    EXPECT_EQ(reported, 2);
}

}  // namespace
