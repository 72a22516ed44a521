// The containers in the save file: loaded at start, written back by the next save, with the
// storage's index scheme, damaged rows, and the trip's finds taken out while the game is away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/data/ItemKinds.h"
#include "game/player/PlayerCurrency.h"
#include "tests/game/items/ItemHubFixture.h"

namespace {

using testing_support::GameHarness;
using testing_support::ItemHubTest;

// Makes a saved row for any container. The section defaults to Storage for backpack and hand rows
// too, and since Fields compares the section, those containers have to write Storage back for the
// round trip to match.
ItemSaveDataModel Row(const std::string& id, int count, float condition, int selfIndex,
                      StorageType section = StorageType::Storage) {
    ItemSaveDataModel row;
    row.itemDataId = id;
    row.count = count;
    row.condition = condition;
    row.selfIndex = selfIndex;
    row.storeType = section;
    row.equipmentType = EquipmentType::Store;
    return row;
}

// The fields a container writes, as one comparable text.
std::string Fields(const ItemSaveDataModel& r) {
    // std::to_string prints a float with six decimals, so 0.45f reads "0.450000" and conditions
    // match when they agree that far. equipmentType is left out, so a difference there goes
    // unnoticed.
    return r.itemDataId + " x" + std::to_string(r.count) + " @" + std::to_string(r.condition) + " #" +
           std::to_string(r.selfIndex) + " " + ToString(r.storeType) + (r.isRepair ? " repair" : "");
}

// Keeps the order of the rows, so comparing two results checks their number and sequence as well
// as their content.
std::vector<std::string> Fields(const std::vector<ItemSaveDataModel>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(Fields(r));
    return out;
}

// The seeded rows are also the expected ones: loading and saving have to undo each other exactly,
// down to the cell index.
TEST_F(ItemHubTest, BackpackRowsAndTheEquippedWeaponAndArmourComeBackAsTheyWere) {
    // The indexes jump from 2 to 6, so the gap has to survive. Without a worn backpack only five
    // cells are usable, and the bandages at index 6 depend on the backpack saved with them.
    const std::vector<ItemSaveDataModel> backpack = {
        Row("apple", 3, 0.45f, 0), Row("wood", 12, 1, 1), Row("knife", 1, 0.7f, 2), Row("bandage", 4, 1, 6)};
    StartLaterRun([&](PlayerData& d) {
        for (const auto& row : backpack) d.savedBackPackItems.SaveRow(row);
        d.savedBackPackItems.actualBackpack = "hiking_backpack";
        d.savedOnHandItems.SaveRow(Row("bandage", 2, 1, 0));
        // The closing comparison includes selfIndex, so the weapon slot has to write 5 back and
        // the armour slot 6.
        d.savedOnHandItems.SaveWeapon(Row("machete", 1, 0.55f, 5));
        d.savedOnHandItems.SaveArmor(Row("leather_jacket", 1, 0.8f, 6));
    });
    // Loaded into their cells; the worn backpack opens the cell at index 6.
    EXPECT_EQ(Backpack().GetUnlockSlotsCount(), 9);
    EXPECT_EQ(Backpack().GetSlots()[6]->ItemsCount(), 4);
    EXPECT_FALSE(Backpack().GetSlots()[6]->isSlotLock);
    // The cast brings both sides to the same pointer type. The check is by identity: the equipped
    // weapon has to be the very entry the game data returns for that id.
    EXPECT_EQ(static_cast<const ItemData*>(Hub().GetEquipedWeapon()), Item("machete"));
    EXPECT_EQ(static_cast<const ItemData*>(Hub().GetEquipedArmor()), Item("leather_jacket"));
    EXPECT_FLOAT_EQ(Hands().armorSlot->itemCondition, 0.8f);

    // The containers live through three seconds of ordinary updates first. The quit has to come
    // before the read, as it writes the save examined below.
    game.StepSeconds(3);
    game.Quit();
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    EXPECT_EQ(Fields(saved.savedBackPackItems.GetData()), Fields(backpack));
    EXPECT_EQ(saved.savedBackPackItems.actualBackpack, "hiking_backpack");
    // The ordinary hand cells are listed apart from the weapon and armour, which have their own
    // getters, so a single row is expected here.
    EXPECT_EQ(Fields(saved.savedOnHandItems.GetSlotsData()), (std::vector<std::string>{Fields(Row("bandage", 2, 1, 0))}));
    // Asserted rather than expected, because both pointers are dereferenced just below.
    ASSERT_NE(saved.savedOnHandItems.GetWeapon(), nullptr);
    ASSERT_NE(saved.savedOnHandItems.GetArmor(), nullptr);
    EXPECT_EQ(Fields(*saved.savedOnHandItems.GetWeapon()), Fields(Row("machete", 1, 0.55f, 5)));
    EXPECT_EQ(Fields(*saved.savedOnHandItems.GetArmor()), Fields(Row("leather_jacket", 1, 0.8f, 6)));
}

TEST_F(ItemHubTest, EveryStorageBatchIsAddressableEvenAFourthRoomOfANewKind) {
    // The fridge's first batch is the fourth: the earlier scheme had no index for its cells.
    const std::vector<Room> rooms = {{StorageType::Storage, 3, 3},
                                     {StorageType::Weapon, 2, 2},
                                     {StorageType::Storage, 3, 3},
                                     {StorageType::Fridge, 2, 2}};
    StartLaterRunWithRooms(rooms);
    // The list holds the section's cells only, across its rooms: 0 to 2 are the first room's and 3
    // to 5 the second's, which makes 4 the middle cell of the second room.
    Put(Storage().GetStorageSlots()[4].get(), "wood", 20);  // in the second storage room
    Put(Storage().GetWeaponSlots()[1].get(), "machete", 1, 0.5f);
    Put(Storage().GetFridgeSlots()[1].get(), "bread", 6, 0.9f);
    game.Quit();
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    std::vector<int> selfIndexes;
    // Over all batches the cells stand at 0-2 (storage), 3-4 (weapons), 5-7 (storage) and 8-9
    // (fridge). The wood is therefore at 6, the machete at 4 and the bread at 9. The rows come out
    // grouped by section.
    for (const auto& row : saved.savedStoreItems.GetData()) selfIndexes.push_back(row.selfIndex);
    // Storage: its position; weapons: less the six cells of the storage section; the fridge: its position.
    EXPECT_EQ(selfIndexes, (std::vector<int>{6, 4 - 6, 9}));
    EXPECT_FALSE(GameHarness::Logged("Not found StorageTYpe Fridge"));

    // The same rooms have to be made in the same order before the load, since a saved index has
    // meaning only against the layout of the batches.
    StartWithRooms(rooms, true);
    EXPECT_EQ(Storage().GetStorageSlots()[4]->ItemsCount(), 20);
    EXPECT_EQ(Storage().GetWeaponSlots()[1]->holdItem, Item("machete"));
    EXPECT_EQ(Storage().GetFridgeSlots()[1]->ItemsCount(), 6);
    EXPECT_FLOAT_EQ(Storage().GetFridgeSlots()[1]->itemCondition, 0.9f);
}

TEST_F(ItemHubTest, ASaveOfTheEarlierSchemeLoadsAsBefore) {
    // Two storage rooms, then weapons, then the fridge: the fridge's rows were written as -1.
    const std::vector<Room> rooms = {{StorageType::Storage, 2, 2},
                                     {StorageType::Storage, 2, 2},
                                     {StorageType::Weapon, 2, 2},
                                     {StorageType::Fridge, 2, 2}};
    StartLaterRunWithRooms(rooms, [](PlayerData& d) {
        d.savedStoreItems.SaveRow(Row("wood", 9, 1, 3, StorageType::Storage));
        // A negative index is not damaged in itself: this -4 has to find the first weapon cell, at
        // position 4 behind the two storage rooms. Rejecting all negative indexes would lose valid
        // weapon rows.
        d.savedStoreItems.SaveRow(Row("machete", 1, 0.4f, 4 - 8, StorageType::Weapon));
        d.savedStoreItems.SaveRow(Row("bread", 5, 1, -1, StorageType::Fridge));
    });
    EXPECT_EQ(Storage().GetStorageSlots()[3]->ItemsCount(), 9);
    EXPECT_EQ(Storage().GetWeaponSlots()[0]->holdItem, Item("machete"));
    EXPECT_FLOAT_EQ(Storage().GetWeaponSlots()[0]->itemCondition, 0.4f);
    // The fridge has two open cells, yet the bread is not moved into either of them: a row that
    // names no cell is dropped, not placed elsewhere.
    EXPECT_EQ(Storage().GetStorageNofreeSlots(StorageType::Fridge), 0);
    EXPECT_TRUE(GameHarness::Logged("Saved storage row bread x5 (section Fridge, index -1) has no cell and is skipped"));
}

// Each container gets bad rows, and the storage and backpack also a good one after them, so
// loading has to carry on past a skipped row.
TEST_F(ItemHubTest, DamagedRowsAreSkippedWithAReasonAndTheRestLoads) {
    StartLaterRunWithRooms({{StorageType::Storage, 2, 2}}, [](PlayerData& d) {
        d.savedStoreItems.SaveRow(Row("wood", 3, 1, 7));                              // beyond the cells
        // Index 0 exists in the storage section but not among weapons. The row must not fall into
        // storage cell 0, which is expected to stay empty.
        d.savedStoreItems.SaveRow(Row("nails", 3, 1, 0, StorageType::Weapon));        // a section without cells
        d.savedStoreItems.SaveRow(Row("nails", 4, 1, 1));
        d.savedBackPackItems.SaveRow(Row("wood", 2, 1, 42));
        d.savedBackPackItems.SaveRow(Row("unobtainium", 2, 1, 0));
        d.savedBackPackItems.SaveRow(Row("wood", 0, 1, 1));
        d.savedBackPackItems.SaveRow(Row("wood", 5, 1, 2));
        d.savedOnHandItems.SaveRow(Row("bandage", 1, 1, -2));
        d.savedOnHandItems.SaveWeapon(Row("laser_sword", 1, 1, 5));
    });
    EXPECT_EQ(Units(Storage().GetStorageSlots()), (std::vector<int>{0, 4}));
    // Units gives 0 both for a free cell and for an occupied one without units, so for the "wood
    // x0" row it is the log line below that shows the skip.
    EXPECT_EQ(Units(Backpack().GetSlots()), (std::vector<int>{0, 0, 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Hands().GetAllNoEmptySlots().empty());
    EXPECT_EQ(Hub().GetEquipedWeapon(), nullptr);
    // The reason is matched as full text, with item, count and index, so rewording a message in
    // the game means changing it here. The streamed line names the one that was not logged.
    for (const char* line : {"Saved storage row wood x3 (section Storage, index 7) has no cell and is skipped",
                             "Saved storage row nails x3 (section Weapon, index 0) has no cell and is skipped",
                             "Saved backpack row wood x2 (index 42) has no cell and is skipped",
                             "Saved backpack row unobtainium x2 (index 0) names an unknown item and is skipped",
                             "Saved backpack row wood x0 (index 1) holds no units and is skipped",
                             "Saved hand row bandage x1 (index -2) has no cell and is skipped",
                             "Saved weapon laser_sword names an unknown item and is skipped"})
        EXPECT_TRUE(GameHarness::Logged(line)) << line;
}

// Items and money follow different rules. Of an item as much as is still held is taken, here one
// of two; money is taken in full or not at all.
TEST_F(ItemHubTest, LosingFocusOnATripTakesTheFindsOutAndPutsBackExactlyWhatItTook) {
    StartLaterRun([](PlayerData& d) { d.money = 40; });
    Hub().AddToBackpack(Item("wood"), 1, 1, false);  // one of the two found units was used up
    // A reference to the manager's own list, so the assignment below sets the finds that the focus
    // handling reads.
    auto& found = ExpeditionsManager::instance().AcquiredEquipmentInExpedition.FoundItems;
    found = {{Item("wood"), 2}, {Item("money"), 100}};  // the found money was spent meanwhile

    engine::Application::SetFocus(false);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 0);
    EXPECT_EQ(PlayerCurrency::Money(), 40);  // too little to take back, so nothing is taken
    // Read without stepping the game, so the save has to be written during the focus call itself,
    // after the finds were taken out.
    const PlayerData whileAway = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    EXPECT_TRUE(whileAway.savedBackPackItems.GetData().empty());
    EXPECT_EQ(whileAway.money, 40);
    // The record of what was taken has to outlast this call. Recording again from the now empty
    // backpack would lose the one wood that is expected back.
    engine::Application::SetFocus(false);  // a second loss before the return takes nothing more
    engine::Application::SetFocus(true);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 1);
    EXPECT_EQ(PlayerCurrency::Money(), 40);
    EXPECT_FALSE(ExpeditionsManager::instance().AcquiredEquipmentInExpedition.ChangeItemsOnFinish);

    // With the money still there it leaves and comes back.
    PlayerCurrency::AddMoney(100);
    engine::Application::SetFocus(false);
    EXPECT_EQ(PlayerCurrency::Money(), 40);
    engine::Application::SetFocus(true);
    EXPECT_EQ(PlayerCurrency::Money(), 140);
}

}  // namespace
