// A shelter through saves and starts, end to end with real files: a large shelter loads and a day
// later has finished what had to finish; every room, level and timer is written again; the jobs
// of rooms whose production is still to come survive every save; damaged rows lose nothing.
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "game/frame/data/ShelterData.h"
#include "game/shelter/rooms/garden/GardenShelter.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace {

using testing_support::GameHarness;

const char* const kKinds[] = {"storage_room", "workshop", "power_generator", "kitchen", "bedroom", "garden",
                              "cold_room", "gym", "radio_station", "armory", "pharmacy", "repair_shop",
                              "distillery", "tailor", "gunsmith", "lounge"};

class ShelterSaveTest : public testing_support::ShelterTest {
protected:
    // Saves (as losing focus does) and reads the newest file back.
    PlayerData SaveAndRead() {
        engine::Application::SetFocus(false);
        engine::Application::SetFocus(true);
        game.Step();
        return GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    }
    static CraftingItemModel Job(const std::string& room, const std::string& item, bool running) {
        CraftingItemModel row;
        row.shelterId = room;
        row.itemId = item;
        row.timerId = room + "-" + item;
        row.inAction = running;
        row.isCollected = false;
        return row;
    }
};

TEST_F(ShelterSaveTest, FortyRoomsSavedADayAgoLoadWithEveryBuildAndUpgradeFinished) {
    GameHarness::AdvanceClock(-86400);
    std::vector<ShelterSaveModel> rows;
    for (int i = 0; i < 40; ++i) {
        const std::string kind = kKinds[i % 16];
        const int level = 1 + i % 3;
        // Every fifth room was being built then, every seventh upgrading.
        const std::string build = i % 5 == 4 ? In(-10) : "";
        const std::string upgrade = i % 7 == 6 && build.empty() ? In(-20) : "";
        rows.push_back(Row(kind, kind + "#" + std::to_string(i), level, build, upgrade));
    }
    const std::string logout = In(0);
    GameHarness::AdvanceClock(86400);
    StartWithRooms(rows, [&](PlayerData& data) {
        data.playerSaveData.lastTimeLogout = logout;
        data.maxShelterDeep = 41;
    });
    ASSERT_EQ(Shelters().shelters.size(), 40u);
    EXPECT_EQ(Shelters().sheltersCount, 40);
    int counted = 0;
    for (const auto& entry : Shelters().sheltersCounts) counted += entry.second;
    EXPECT_EQ(counted, 40);
    for (int i = 0; i < 40; ++i) {
        const Shelter* room = RoomAt(i + 1);
        const int saved = 1 + i % 3;
        const bool wasUpgrading = i % 7 == 6 && i % 5 != 4;
        EXPECT_TRUE(room->isBuild) << room->uniqId;
        EXPECT_TRUE(room->isUpgrade) << room->uniqId;
        // An upgrade that ended while the game was closed completed at load, unless the room was
        // at its top already (the lounge has no rows).
        const bool couldRise = saved <= room->ShelterData->GetRoomMaxLvl();
        EXPECT_EQ(room->currentLvl, wasUpgrading && couldRise ? saved + 1 : saved) << room->uniqId;
    }
    // The next save keeps every room with its level, and no timer runs any more.
    const PlayerData file = SaveAndRead();
    ASSERT_EQ(file.savedShelters.data.size(), 40u);
    std::set<std::string> ids;
    for (size_t i = 0; i < 40; ++i) {
        const ShelterSaveModel& row = file.savedShelters.data[i];
        ids.insert(row.uniqueID);
        EXPECT_EQ(row.uniqueID, RoomAt(static_cast<int>(i) + 1)->uniqId);
        EXPECT_EQ(row.lvl, RoomAt(static_cast<int>(i) + 1)->currentLvl);
        EXPECT_FALSE(row.isUpgrade);
    }
    EXPECT_EQ(ids.size(), 40u);
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_EQ(Shelters().shelters.size(), 40u);
}

TEST_F(ShelterSaveTest, TimersStillRunningAreWrittenBackAsTheyWere) {
    StartWithRooms({Row("distillery", "D#1", 1, In(-100)), Row("storage_room", "S#1", 2, "", In(-60))});
    const PlayerData file = SaveAndRead();
    ASSERT_EQ(file.savedShelters.data.size(), 2u);
    EXPECT_EQ(file.savedShelters.data[0].startBuildTime, Data().savedShelters.data[0].startBuildTime);
    EXPECT_TRUE(file.savedShelters.data[1].isUpgrade);
    EXPECT_EQ(file.savedShelters.data[1].startUpgradeTime, Data().savedShelters.data[1].startUpgradeTime);
    EXPECT_FALSE(RoomAt(1)->isBuild);
    EXPECT_FALSE(RoomAt(2)->isUpgrade);
}

// The save empties the job stores and lets every room write its rows again: rooms whose work is
// still to come write theirs back unchanged, and a file holding crafting rows is marked as not
// decoded, so that the next load reads them.
TEST_F(ShelterSaveTest, TheJobsOfTheRoomsSurviveEverySave) {
    StartWithRooms({Row("workshop", "W#1"), Row("kitchen", "K#1"), Row("garden", "G#1")}, [&](PlayerData& data) {
        data.craftingSaveData.savedData = {Job("W#1", "knife", true), Job("K#1", "bread", false),
                                           Job("Gone#1", "rope", true)};
        data.craftingSaveData.isDecode = true;
        GardenSlotSaveModel bed;
        bed.uniqueRoomId = "G#1";
        bed.index = 0;
        bed.isUnlock = true;
        bed.isPlant = true;
        bed.itemId = "potato_seeds";
        data.gardenSaveData.data = {bed};
    });
    for (int run = 0; run < 2; ++run) {
        const PlayerData file = SaveAndRead();
        ASSERT_EQ(file.craftingSaveData.savedData.size(), 2u) << "run " << run;  // the row of no room is dropped
        EXPECT_EQ(file.craftingSaveData.savedData[0].shelterId, "W#1");
        EXPECT_TRUE(file.craftingSaveData.savedData[0].inAction);
        EXPECT_EQ(file.craftingSaveData.savedData[1].itemId, "bread");
        EXPECT_FALSE(file.craftingSaveData.isDecode);
        ASSERT_EQ(file.gardenSaveData.data.size(), 1u);
        EXPECT_TRUE(file.gardenSaveData.data[0].isPlant);
        game.Restart();
        ASSERT_TRUE(game.RunUntilLoaded());
    }
    // A room holding a running job is not destroyed: the job would be lost.
    auto* garden = RoomAs<GardenShelter>(3);
    EXPECT_FALSE(garden->CanDestroyShelter());
    EXPECT_FALSE(garden->DestroyShelter());
    EXPECT_EQ(Shelters().shelters.size(), 3u);
}

TEST_F(ShelterSaveTest, TwoRowsWithOneIdentifierBecomeTwoRoomsOfTheirOwn) {
    StartWithRooms({Row("storage_room", "Twin#1", 3), Row("workshop", "Twin#1", 1)});
    ASSERT_EQ(Shelters().shelters.size(), 2u);
    EXPECT_EQ(RoomAt(1)->uniqId, "Twin#1");
    EXPECT_NE(RoomAt(2)->uniqId, "Twin#1");
    EXPECT_EQ(RoomAt(1)->currentLvl, 3);
    EXPECT_EQ(RoomAt(2)->currentLvl, 1);
    const PlayerData file = SaveAndRead();
    EXPECT_EQ(file.savedShelters.data[0].lvl, 3);
    EXPECT_EQ(file.savedShelters.data[1].lvl, 1);
    EXPECT_NE(file.savedShelters.data[0].uniqueID, file.savedShelters.data[1].uniqueID);
}

TEST_F(ShelterSaveTest, ARowOfAnUnknownRoomIsKeptWithItsJobsAndTheStartStillFinishes) {
    StartWithRooms({Row("storage_room", "S#1"), Row("laboratory", "L#1"), Row("kitchen", "K#1")},
                   [&](PlayerData& data) { data.craftingSaveData.savedData = {Job("L#1", "bread", true)}; });
    EXPECT_TRUE(Shelters().isReady);
    ASSERT_EQ(Shelters().shelters.size(), 2u);
    EXPECT_EQ(RoomAt(2)->uniqId, "K#1");
    EXPECT_TRUE(GameHarness::Logged("Saved room L#1 names an unknown room definition 'laboratory' and is not built"));
    const PlayerData file = SaveAndRead();
    ASSERT_EQ(file.savedShelters.data.size(), 3u);
    EXPECT_EQ(file.savedShelters.data[1].shelterDataId, "laboratory");
    ASSERT_EQ(file.craftingSaveData.savedData.size(), 1u);
    EXPECT_EQ(file.craftingSaveData.savedData[0].shelterId, "L#1");
}

}  // namespace
