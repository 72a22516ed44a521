// The repair workshop's saved slots: a slot's item is written as its container and position, and
// found again through the item hub, the equipped weapon and armour as 5 and 6.
#include <gtest/gtest.h>

#include "game/frame/RepairDataStore.h"
#include "game/shelter/rooms/repair/RepairWorkshopShelter.h"
#include "tests/game/items/ItemHubFixture.h"

namespace {

using testing_support::ItemHubTest;

// Builds an unlocked slot that is either repairing or already collected, never both. The price of
// 7 is just a value to recognise after loading, and a null cell stands for a slot without an item.
std::shared_ptr<InShelterSlotsData> Slot(int index, SlotItem* cell, bool repairing) {
    auto slot = std::make_shared<InShelterSlotsData>();
    slot->index = index;
    slot->isUnlock = true;
    slot->timerId = "timer" + std::to_string(index);
    slot->inAction = repairing;
    slot->isCollected = !repairing;
    slot->premiumPrice = 7;
    slot->slotItem = cell;
    return slot;
}

TEST_F(ItemHubTest, RepairSlotsFindTheirCellsAgain) {
    StartLaterRun();
    // The weapon storage has to exist before its third cell, index 2, can be taken below.
    AddRoom(StorageType::Weapon, 3, 3);
    const ItemData* out = nullptr;
    float outCondition = 0;
    int outCount = 0;
    // The knife goes to the weapon cell and the jacket to the armour cell. The three out arguments
    // are required by the call, but their values are not used here.
    Hub().AddToOnHand(Item("knife"), 1, 0.2f, out, outCondition, outCount);
    Hub().AddToOnHand(Item("leather_jacket"), 1, 0.2f, out, outCondition, outCount);
    SlotItem* stored = Storage().GetWeaponSlots()[2].get();
    Put(stored, "machete", 1, 0.1f);
    InShelterSlotsTable slots = {{0, Slot(0, Hands().weaponSlot.get(), true)},
                                 {1, Slot(1, Hands().armorSlot.get(), false)},
                                 {2, Slot(2, stored, true)},
                                 {3, Slot(3, nullptr, false)}};
    RepairDataStore store;
    store.SaveRepairSlots(slots, "RepairShop#0");
    ASSERT_EQ(store.data.size(), 4u);
    EXPECT_EQ(store.data[0].storageTag, "EQ_onhand");
    EXPECT_EQ(store.data[0].itemStorageSelfIndex, 5);
    EXPECT_EQ(store.data[1].itemStorageSelfIndex, 6);
    EXPECT_EQ(store.data[2].storageTag, "EQ_storage");
    EXPECT_EQ(store.data[2].itemStorageSelfIndex, 2);
    // A slot without an item is still written, with an empty container tag.
    EXPECT_TRUE(store.data[3].storageTag.empty());

    engine::GameObject* roomObject = engine::GameObject::Create("RepairShop");
    auto* room = roomObject->AddComponent<RepairWorkshopShelter>();
    InShelterSlotsTable found;
    // Rows belong to a room by its id, so an id that was never saved returns false.
    EXPECT_FALSE(store.GetRepairSlotsFor(room, "Garden#0", found));
    ASSERT_TRUE(store.GetRepairSlotsFor(room, "RepairShop#0", found));
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0]->slotItem.get(), Hands().weaponSlot.get());
    EXPECT_EQ(found[1]->slotItem.get(), Hands().armorSlot.get());
    EXPECT_EQ(found[2]->slotItem.get(), stored);
    EXPECT_EQ(found[2]->premiumPrice, 7);
    EXPECT_TRUE(found[0]->inAction);
    // A running repair ties its cell back to the room.
    EXPECT_EQ(stored->myRepairShelter.get(), room);
    EXPECT_EQ(stored->repairSlotIndex, 2);
    // The jacket's slot was saved as not repairing, so its cell is found again but gets no link to
    // the room.
    EXPECT_EQ(Hands().armorSlot->myRepairShelter.get(), nullptr);
    // A row whose cell is gone keeps its slot without an item.
    store.data[2].itemStorageSelfIndex = 40;
    ASSERT_TRUE(store.GetRepairSlotsFor(room, "RepairShop#0", found));
    EXPECT_EQ(found[2]->slotItem.get(), nullptr);
    EXPECT_TRUE(testing_support::GameHarness::Logged("Saved repair slot 2 of room RepairShop#0 names no cell (EQ_storage 40)"));
}

TEST_F(ItemHubTest, AMovedRepairFollowsItsItem) {
    StartLaterRun();
    engine::GameObject* roomObject = engine::GameObject::Create("RepairShop");
    auto* room = roomObject->AddComponent<RepairWorkshopShelter>();
    SlotItem* from = Backpack().GetSlots()[0].get();
    SlotItem* to = Backpack().GetSlots()[1].get();
    Put(from, "knife", 1, 0.3f);
    // The link runs both ways: the room's slot points at the cell, and the cell knows its room and
    // slot number. Both sides are set by hand here and must agree.
    room->slotsData[4] = Slot(4, from, true);
    from->myRepairShelter = room;
    from->repairSlotIndex = 4;
    from->Repair(true);
    // Marked ready before the move, so the test shows that this state travels along with the
    // repair itself.
    from->ItemIsReady();
    Put(to, "knife", 1, 0.3f);
    // Called on the destination, which already holds its knife: what is checked is the move of the
    // repair, not of the item.
    to->SwapRepair(from);
    EXPECT_EQ(room->slotsData[4]->slotItem.get(), to);
    EXPECT_EQ(to->myRepairShelter.get(), room);
    EXPECT_TRUE(to->isRepair);
    EXPECT_TRUE(to->IsRepairReady());
    // The old cell must let go of the repair, or two cells would claim slot 4 of the room.
    EXPECT_FALSE(from->isRepair);
    EXPECT_EQ(from->myRepairShelter.get(), nullptr);
}

}  // namespace
