// Food held outside the fridge section spoils every five seconds of play, and only while playing.
#include <gtest/gtest.h>

#include "tests/game/items/ItemHubFixture.h"

namespace {

using testing_support::GameHarness;
using testing_support::ItemHubTest;

class AgeingTest : public ItemHubTest {
protected:
    void SetUp() override {
        ItemHubTest::SetUp();
        StartLaterRun();
        AddRoom(StorageType::Storage, 2, 2);
        AddRoom(StorageType::Fridge, 2, 2);
        // Raw meat loses 0.001 a tick.
        Put(Storage().GetStorageSlots()[0].get(), "raw_meat", 2, 0.5f);
        Put(Storage().GetFridgeSlots()[0].get(), "raw_meat", 2, 0.5f);
        Put(Backpack().GetSlots()[0].get(), "raw_meat", 2, 0.5f);
        Put(Hands().GetSlots()[0].get(), "raw_meat", 2, 0.5f);
        Put(Storage().GetStorageSlots()[1].get(), "canned_beans", 2, 0.5f);  // keeps without a condition
        Hub().OpenEquipment(StorageType::Storage);
        // However long the shelter took to load, the five seconds are counted from here.
        Hub().storedItemActionsTimer = 0;
    }
    static float StorageMeat() { return Storage().GetStorageSlots()[0]->itemCondition; }
};

TEST_F(AgeingTest, FoodOutsideTheFridgeLosesItsConditionOncePerFiveSeconds) {
    game.StepSeconds(4.9);
    EXPECT_FLOAT_EQ(StorageMeat(), 0.5f);
    game.StepSeconds(0.2);
    EXPECT_NEAR(StorageMeat(), 0.499f, 1e-6);
    game.StepSeconds(10);
    EXPECT_NEAR(StorageMeat(), 0.497f, 1e-6);
    EXPECT_NEAR(Backpack().GetSlots()[0]->itemCondition, 0.497f, 1e-6);
    EXPECT_NEAR(Hands().GetSlots()[0]->itemCondition, 0.497f, 1e-6);
    EXPECT_FLOAT_EQ(Storage().GetFridgeSlots()[0]->itemCondition, 0.5f);
    EXPECT_FLOAT_EQ(Storage().GetStorageSlots()[1]->itemCondition, 0.5f);
}

TEST_F(AgeingTest, FoodSpoilsAtZeroAndStaysThere) {
    Storage().GetStorageSlots()[0]->itemCondition = 0.0015f;
    game.StepSeconds(15.1);
    EXPECT_FLOAT_EQ(StorageMeat(), 0.0f);
    EXPECT_TRUE(Storage().GetStorageSlots()[0]->repairInfo->activeSelf());
    EXPECT_EQ(Storage().GetStorageSlots()[0]->repairText->text, "SPOILED");
}

TEST_F(AgeingTest, NothingSpoilsWhileTheGameIsClosed) {
    game.StepSeconds(5.1);
    const float beforeQuit = StorageMeat();
    game.Quit();
    GameHarness::AdvanceClock(36000);
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    ASSERT_FALSE(saved.savedBackPackItems.GetData().empty());
    EXPECT_FLOAT_EQ(saved.savedBackPackItems.GetData()[0].condition, beforeQuit);
    StartWithRooms({{StorageType::Storage, 2, 2}, {StorageType::Fridge, 2, 2}}, true);
    // The new run's first tick came before its containers were loaded.
    EXPECT_FLOAT_EQ(StorageMeat(), beforeQuit);
    EXPECT_FLOAT_EQ(Backpack().GetSlots()[0]->itemCondition, beforeQuit);
}

}  // namespace
