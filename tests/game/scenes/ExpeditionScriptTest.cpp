// The expeditions played from a script by the real program, as a player would with taps: the map,
// a location, the equipment screen, travel, a fight won and a box opened, the finish window and home
// with the finds; and a second run that retreats and leaves most of the finds behind. The saves the
// program leaves behind are read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "tests/support/LaterRunTest.h"

namespace {

using testing_support::GameHarness;
using testing_support::LaterRunTest;
using testing_support::RunHoldout;

constexpr const char* kNow = "--now 2026-12-26T09:00:00.0000000+00:00";

// The shelter's first storage room, bought and its build skipped with gems, then the map.
constexpr const char* kToTheMap =
    "wait 2\n"
    "tap ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton\n"
    "wait 0.5\n"
    "tap RoomShop/Window/List/Viewport/Content/Room_storage_room/BuyButton\n"
    "wait 2\n"
    "tap ShelterTowerUI/RoomOverlay1/WhenBuild/Plate/SkipBuildGems\n"
    "wait 1\n"
    "tap PlayerHUD/BottomBar/MapPanel/Map\n"
    "wait 1\n";

constexpr const char* kTravel =
    "wait 1\n"
    "tap EquipmentScreen/Window/Containers/StoragePanel/BelowStrip/LocationElement/TravelButton\n"
    "wait 6\n"
    "expect-log Scene ready to go\n";

class ExpeditionScript : public LaterRunTest {
protected:
    // A later run on disk whose survivor holds `weapon` (none: bare hands) and is well fed.
    void WriteRun(const std::string& weapon, float health) {
        WriteLaterRunSave([&](PlayerData& d) {
            d.gems = 300;
            d.playerSaveData.healthAmount = health;
            if (weapon.empty()) return;
            ItemSaveDataModel row;
            row.count = 1;
            row.itemDataId = weapon;
            row.storeType = StorageType::Weapon;
            row.condition = 1;
            d.savedOnHandItems.SaveWeapon(row);
        });
        GameHarness::SetTutorialFinished();
        engine::SettingsStore::SetInt("SaveIndex", 0);
        engine::SettingsStore::SetInt("SaveProgres", 9);
        engine::SettingsStore::Save();
    }
    int Play(const std::string& script, std::string* output) {
        const std::string file = GameHarness::DataFolder() + "/play.script";
        std::ofstream(file) << script;
        return RunHoldout("--headless --data-dir '" + GameHarness::DataFolder() + "' " + kNow + " --script '" + file + "'",
                          output);
    }
    static const LocationSaveModel* Row(const PlayerData& data, const std::string& id) {
        for (const LocationSaveModel& row : data.savedExpeditions.locationData)
            if (row.uniqueID == id) return &row;
        return nullptr;
    }
};

TEST_F(ExpeditionScript, ATripToTheCrashSiteWinsItsFightOpensItsBoxAndComesHomeWithTheFinds) {
    WriteRun("ak47", 1);
    std::string output;
    const int code = Play(std::string(kToTheMap) +
                              "tap WorldMap/Body/MapView/Content/Part1/Locations/Location_crash_site\n" + kTravel +
                              "expect-text LocationPanel/Body/Header/Rooms/Value 0/2\n"
                              "tap LocationPanel/Body/ExploreButtons/ExploreButton\n"
                              "wait 40\n"
                              "expect-log FC -- EndFight\n"
                              "tap LocationWindows/WinPanel/Panel/Window/ConfirmButton\n"
                              "wait 1\n"
                              "tap EquipmentScreen/Window/Containers/FoundArea/FoundPanel/TakeAllButton\n"
                              "wait 1\n"
                              "expect-text LocationPanel/Body/Header/Rooms/Value 1/2\n"
                              "tap LocationPanel/Body/ExploreButtons/ExploreButton\n"
                              "wait 5\n"
                              "tap LocationWorld/PickItems/LootBox\n"
                              "wait 1.5\n"
                              "tap EquipmentScreen/Window/Containers/FoundArea/FoundPanel/TakeAllButton\n"
                              "wait 1.5\n"
                              "expect-text LocationWindows/LevelCompleted/Window/ExpBar/Gain + 200xp\n"
                              "tap LocationWindows/LevelCompleted/Window/ShelterButton\n"
                              "wait 2\n"
                              "quit\n",
                          &output);
    ASSERT_EQ(code, 0) << output;
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    const LocationSaveModel* row = Row(saved, "crash_site");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tripCount, 2);
    EXPECT_GE(row->expeditionRisk, 0);
    EXPECT_EQ(row->nextLootPos, 0);
    int beans = 0;
    for (const auto& cell : saved.savedBackPackItems.GetData())
        if (cell.itemDataId == "canned_beans") beans += cell.count;
    EXPECT_GE(beans, 2);  // the crate's beans are brought home
    EXPECT_GE(saved.expeditionsCount, 2);
}

TEST_F(ExpeditionScript, ARetreatHomeLeavesSeventyPercentOfTheFindsBehind) {
    WriteRun("", 1);
    std::string output;
    const int code = Play(std::string(kToTheMap) +
                              "tap WorldMap/Body/MapView/Content/Part1/Locations/Location_suburbs\n" + kTravel +
                              "tap LocationPanel/Body/ExploreButtons/ExploreButton\n"
                              "wait 5\n"
                              "tap LocationWorld/PickItems/LootBox\n"
                              "wait 1\n"
                              "tap LootingPanel/YouFound/TakeButton\n"
                              "wait 0.5\n"
                              "tap LootingPanel/Extra/NoThanksButton\n"
                              "wait 1.5\n"
                              "tap EquipmentScreen/Window/Containers/FoundArea/FoundPanel/TakeAllButton\n"
                              "wait 1\n"
                              "tap LocationPanel/Body/ExploreButtons/RetreatButton\n"
                              "wait 0.5\n"
                              "tap Notifications/Notification2/ConfirmButton\n"
                              "wait 1\n"
                              "tap LoseResourcesPanel/Main/Window/LoseButton\n"
                              "wait 2\n"
                              "quit\n",
                          &output);
    ASSERT_EQ(code, 0) << output;
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    // Each find the panel listed as left behind comes home without that share.
    std::string log;
    ASSERT_TRUE(engine::Files::TryReadAllText(GameHarness::DataFolder() + "/log.txt", log));
    for (size_t at = log.find("Left behind: "); at != std::string::npos; at = log.find("Left behind: ", at + 1)) {
        char id[64] = {};
        int lost = 0, found = 0;
        ASSERT_EQ(std::sscanf(log.c_str() + at, "Left behind: %63s x%d of %d", id, &lost, &found), 3);
        EXPECT_EQ(lost, found * 7 / 10) << id;
        if (std::string(id) == "money") continue;  // the purse moves with every other change
        int home = 0;
        for (const auto& cell : saved.savedBackPackItems.GetData())
            if (cell.itemDataId == id) home += cell.count;
        EXPECT_EQ(home, found - lost) << id;
    }
    // (A box of skill items refills the skills instead and leaves nothing to lose; the exact shares of
    // a known table are checked by GoingHomeAfterADeathLosesSeventyPercentOfEachFindTruncated.)
    const LocationSaveModel* row = Row(saved, "suburbs");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tripCount, 0);  // the unfinished pass is lost
}

}  // namespace
