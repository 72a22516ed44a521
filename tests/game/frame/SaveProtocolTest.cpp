// Saves survive a kill at any moment: what each moment of a save leaves on disk, and what the next
// start makes of it. Played end to end: real saves of a running game, a kill, a second start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/quests/ExpeditionTutorial.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

constexpr const char* kErrorText = "Canvas/ErrorText";

class SaveProtocolTest : public testing_support::GameTest {
protected:
    static PlayerData& Data() { return UserPreferences::instance().playerData; }

    // A game that has been played long enough to rotate the three files: file 0 holds money 1003
    // (the newest), file 2 money 1002 and file 1 money 1001. Then the game is killed.
    void PlayThreeSavesAndKill() {
        PlayerData data;
        data.rodoActepted = true;
        data.firstRun = false;
        data.saveProgress = 9;
        data.money = 1000;
        GameHarness::WriteSave(0, data);
        engine::SettingsStore::SetInt("SaveProgres", 9);
        GameHarness::SetTutorialFinished();
        game.Start();
        ASSERT_TRUE(game.RunUntilLoaded());
        for (int money : {1001, 1002, 1003}) {
            Data().money = money;
            engine::Application::SetFocus(false);  // each loss of focus saves
            engine::Application::SetFocus(true);
            game.Step(2);
        }
        ASSERT_EQ(GameHarness::NewestSaveIndex(), 0);
        ASSERT_EQ(GameHarness::ReadSave(0).money, 1003);
        ASSERT_EQ(GameHarness::ReadSave(2).money, 1002);
        ASSERT_EQ(GameHarness::ReadSave(1).money, 1001);
        game.Kill();
    }

    // The second start: no consent panel, every manager ready.
    void StartAgain() {
        game.Start();
        ASSERT_TRUE(game.RunUntilLoaded());
    }

    // A fresh engine on an emptied data folder, for the next case of a table.
    void NextCase() {
        engine::Runtime::Reset();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) std::filesystem::remove_all(entry);
        EngineTest::SetUp();
    }

    static int LinesStartingWith(const std::string& prefix) {
        int n = 0;
        for (const auto& line : GameHarness::LogLines()) n += line.rfind(prefix, 0) == 0;
        return n;
    }
};

// What the settings store holds after a kill at each moment of a save, when the files are whole.
TEST_F(SaveProtocolTest, KillDuringASaveLoadsTheNewestRecordWithoutACorruptionMessage) {
    struct Case {
        const char* moment;
        int saveIndex;    // as the kill leaves "SaveIndex"
        int saveProgres;  // and "SaveProgres"
    };
    const std::vector<Case> cases = {
        // An index stored ahead of its file: it names the oldest file.
        {"index stored, file not yet written", 1, 8},
        // The file is written and named, the final count not yet stored.
        {"file written, final count not yet stored", 0, 8},
        // The file is in place, its index not yet stored.
        {"file written, index not yet stored", 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        NextCase();
        PlayThreeSavesAndKill();
        engine::SettingsStore::SetInt("SaveIndex", c.saveIndex);
        engine::SettingsStore::SetInt("SaveProgres", c.saveProgres);
        engine::SettingsStore::Save();

        // The restored mark is only the mark: the finish itself (which starts the shelter's own
        // tutorial) belongs to the run that played the first expedition.
        int finishes = 0;
        ExpeditionTutorial::OnExpeditionTutorialFinished.Add([&finishes] { ++finishes; }, &finishes);
        StartAgain();
        ExpeditionTutorial::OnExpeditionTutorialFinished.RemoveOwner(&finishes);
        EXPECT_EQ(finishes, 0);
        EXPECT_EQ(Data().money, 1003);
        EXPECT_TRUE(game.Logged("#Load Save : " + GameHarness::SaveFilePath(0)));
        EXPECT_EQ(LinesStartingWith("#Load Wrong Save File : "), 0);
        EXPECT_FALSE(GameHarness::Find(kErrorText)->activeSelf());

        // The next save goes to the oldest file and keeps the two newer ones.
        Data().money = 1004;
        engine::Application::SetFocus(false);
        EXPECT_EQ(GameHarness::NewestSaveIndex(), 1);
        EXPECT_EQ(GameHarness::ReadSave(1).money, 1004);
        EXPECT_EQ(GameHarness::ReadSave(0).money, 1003);
        EXPECT_EQ(GameHarness::ReadSave(2).money, 1002);
    }
}

// A damaged settings store costs nothing a save file holds: it is moved aside, the newest record
// is loaded, the finished first expedition is not replayed, and saving goes on.
TEST_F(SaveProtocolTest, DamagedSettingsStoreCostsNoProgress) {
    struct Case {
        const char* damage;
        std::string settings;  // empty: the file is gone
    };
    const std::vector<Case> cases = {
        {"truncated", "{\"SaveIndex\": 0, \"SaveProgres\": 9, \"expedi"},
        {"deeply nested", "{\"SaveIndex\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {"wrong types", "{\"SaveIndex\": \"0\", \"SaveProgres\": 9.0, \"expedition_tutorial\": true}"},
        {"lost", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        NextCase();
        PlayThreeSavesAndKill();
        ASSERT_TRUE(GameHarness::ReadSave(0).HasFinishedTutorial);
        const std::string settings = engine::SettingsStore::FilePath();
        std::filesystem::remove(settings);
        if (!c.settings.empty()) engine::Files::WriteAllText(settings, c.settings);

        // The restored mark is only the mark: the finish itself (which starts the shelter's own
        // tutorial) belongs to the run that played the first expedition.
        int finishes = 0;
        ExpeditionTutorial::OnExpeditionTutorialFinished.Add([&finishes] { ++finishes; }, &finishes);
        StartAgain();
        ExpeditionTutorial::OnExpeditionTutorialFinished.RemoveOwner(&finishes);
        EXPECT_EQ(finishes, 0);
        EXPECT_EQ(Data().money, 1003);
        EXPECT_EQ(LinesStartingWith("#Load Wrong Save File : "), 0);
        EXPECT_FALSE(GameHarness::Find(kErrorText)->activeSelf());
        EXPECT_EQ(engine::Files::Exists(settings + ".damaged"), !c.settings.empty());
        // The record shows the first expedition finished: no comic, no replay.
        EXPECT_TRUE(ExpeditionTutorial::IsTutorialFinished());
        EXPECT_FALSE(ExpeditionTutorial::instance().comicAssetReferenceHandle.IsValid());
        EXPECT_FALSE(ExpeditionTutorial::instance().didTutorialRun);

        Data().money = 1004;
        engine::Application::SetFocus(false);
        EXPECT_TRUE(game.Logged("saving final9"));
        EXPECT_EQ(GameHarness::ReadSave(1).money, 1004);
        EXPECT_EQ(GameHarness::ReadSave(0).money, 1003);
    }
}

}  // namespace
