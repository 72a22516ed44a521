// The three rotating save files: their format, rotation, acceptance and every failure path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "game/frame/DES.h"
#include "game/frame/UserPreferences.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Puts the save code of UserPreferences through real files in the data folder. Each test plants
// save files or settings values, runs a load or a save, then checks which record was taken, where
// the index ended up and what was logged or reported. Two things steer a load: "SaveIndex" says
// which of files 0 to 2 is tried first, and "SaveProgres" is the count a record is matched
// against. Both live in the settings store, apart from the files, so many cases set them out of
// step on purpose. Settings that shape the singleton must be stored before its first use.
class SaveFilesTest : public testing_support::EngineTest {
protected:
    // The singleton reads "SaveIndex" at its creation, so a test that sets this value does so
    // before the first call here. Later changes to the index go through actualSaveIndex.
    UserPreferences& prefs() { return UserPreferences::instance(); }
    // Filled by the callback in Load() and not emptied by it, so a test that loads repeatedly has
    // to clear it between loads.
    std::vector<SaveFileInfo> failures;
    // The callback receives each file that was found but could not be read, even when the load
    // then succeeds with another file. The return value describes the load as a whole.
    SaveFileInfo Load() {
        return prefs().Load([this](const SaveFileInfo& info) { failures.push_back(info); });
    }
    // Sets only the two fields the acceptance rules are tested with: money tells the records
    // apart, and saveProgress is compared with "SaveProgres". The rest keeps the new game
    // defaults.
    static PlayerData Record(int money, int saveProgress) {
        PlayerData data;
        data.money = money;
        data.saveProgress = saveProgress;
        return data;
    }
};

TEST_F(SaveFilesTest, FirstStartFindsNothingAndKeepsTheDefaults) {
    const SaveFileInfo info = Load();
    // No file at all is an ordinary first start, not an error. A file that exists but cannot be
    // read gives isError instead, as the table of bad files below shows.
    EXPECT_FALSE(info.isError);
    EXPECT_TRUE(info.filePath.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(prefs().playerData.money, 500);
    EXPECT_EQ(prefs().playerData.gems, 235);
    int processing = 0;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test, and
    // each match adds 1.
    for (const auto& line : GameHarness::LogLines()) processing += line.rfind("Processing file: ", 0) == 0;
    // All three names are tried although none of the files exists.
    EXPECT_EQ(processing, 3);
    EXPECT_TRUE(GameHarness::Logged("User Preferences Not Exist"));
}

TEST_F(SaveFilesTest, FileIsBase64OfDesCbcOfTheJsonWithKeyAsIv) {
    prefs().playerData.money = 777;
    prefs().SaveLocal();
    const std::string path = GameHarness::SaveFilePath(1);
    // The index starts at 0 and moves on before the write, so the first save of a new game lands
    // in file 1.
    EXPECT_EQ(path, engine::DataFolder::Path() + "/Save_1_.dat");
    EXPECT_TRUE(GameHarness::Logged("Save " + path));
    const std::string text = engine::Files::ReadAllText(path);
    // The Base64 text is one unbroken line. Line breaks would change the file format.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    const std::string json = DES::DecryptFromBase64(text, UserPreferences::DESKey());
    // The live record equals the written one after the save, so whatever a save stamps, such as
    // saveDate, goes into playerData itself and not just into a copy.
    EXPECT_EQ(json, engine::ToJson(prefs().playerData));
    // Pins the names and order of the first fields, which follow their declaration order in the
    // record.
    EXPECT_EQ(json.rfind("{\"rodoActepted\":false,\"money\":777,\"gems\":235,", 0), 0u) << json;
    // Fixed key and initialisation vector: the same record gives the same text.
    EXPECT_EQ(UserPreferences::Encode(prefs().playerData), text);
}

TEST_F(SaveFilesTest, ThreeSavesFromIndexTwoWriteFilesZeroOneTwo) {
    // Stored ahead of the first prefs() call; set later, it would not reach the index already
    // read.
    engine::SettingsStore::SetInt("SaveIndex", 2);
    UserPreferences& p = prefs();  // reads "SaveIndex" when created
    ASSERT_EQ(p.actualSaveIndex, 2);
    std::vector<int> written;
    for (int money : {1, 2, 3}) {
        p.playerData.money = money;
        p.SaveToFile();
        written.push_back(p.actualSaveIndex);
        EXPECT_EQ(GameHarness::ReadSave(p.actualSaveIndex).money, money);
    }
    // The index steps before each write and wraps after 2: from 2 it goes to 0, then 1, then 2.
    EXPECT_EQ(written, (std::vector<int>{0, 1, 2}));
    // Reads the store again so that the next check sees the persisted index and not just the value
    // in memory.
    engine::SettingsStore::Reload();
    EXPECT_EQ(engine::SettingsStore::GetInt("SaveIndex"), 2);
    EXPECT_FALSE(GameHarness::ReadSave(2).saveDate.empty());
}

TEST_F(SaveFilesTest, CandidatesGoDownFromTheNewestAndWrap) {
    // With index 1 the walk is 1, then 0, then past the bottom to 2. That is newest to oldest,
    // because saves go upwards through the files.
    prefs().actualSaveIndex = 1;
    std::vector<int> order;
    for (const auto& f : prefs().GetAllSaveFilesFromNewest()) order.push_back(f.index);
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));
}

TEST_F(SaveFilesTest, DamagedNewestFileFallsBackToTheNextMatchingOne) {
    engine::SettingsStore::SetInt("SaveProgres", 9);
    engine::SettingsStore::SetInt("SaveIndex", 1);
    // The count 9 equals the stored "SaveProgres", so this record is a full match once file 1 has
    // been ruled out.
    GameHarness::WriteSave(0, Record(100, 9));
    GameHarness::WriteSaveText(1, "not base64 at all!");
    const SaveFileInfo info = Load();
    EXPECT_FALSE(info.isError);
    EXPECT_EQ(info.filePath, GameHarness::SaveFilePath(0));
    EXPECT_EQ(prefs().playerData.money, 100);
    // The damaged file is reported although the load succeeds. File 2 does not exist, and a
    // missing file is no failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].errorFilePath, GameHarness::SaveFilePath(1));
    EXPECT_FALSE(failures[0].errorText.empty());
    EXPECT_TRUE(GameHarness::Logged("Error: " + failures[0].errorText));
    // The next save overwrites the file after the accepted one.
    prefs().SaveToFile();
    // Accepting file 0 set the index to 0, so the step to 1 replaces the damaged file and leaves
    // the good one alone.
    EXPECT_EQ(prefs().actualSaveIndex, 1);
    EXPECT_EQ(GameHarness::ReadSave(1).money, 100);
}

// Every way a found file can fail, with the text it is reported with.
TEST_F(SaveFilesTest, EachKindOfBadFileIsReportedAndSkipped) {
    struct Case {
        const char* name;
        std::string fileText;
        std::string errorText;  // empty: any message from the failing layer
        // Empty: no particular log line is demanded.
        std::string logLine;
    };
    const std::string key = UserPreferences::DESKey();
    // Each text goes into file 0 while files 1 and 2 are absent, so there is nothing to fall back
    // on. The padding case encrypts valid JSON with another key: decrypting with the real one
    // leaves a last block whose padding does not check out.
    const std::vector<Case> cases = {
        {"null record", DES::EncryptToBase64("null", key), "Failed to deserialize player data from JSON.",
         "Error: Failed to deserialize player data from JSON."},
        {"empty record text", DES::EncryptToBase64("  ", key), "Failed to deserialize player data from JSON.",
         "Error: Failed to deserialize player data from JSON."},
        {"malformed JSON", DES::EncryptToBase64("{\"money\":", key), "", ""},
        {"wrong field type", DES::EncryptToBase64("{\"money\":\"lots\"}", key), "", ""},
        {"bad padding", DES::EncryptToBase64("{}", "otherkey"), "Padding is invalid and cannot be removed.",
         "Error: Padding is invalid and cannot be removed."},
        {"not Base64", "%%%", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the failures outlive a pass of the loop. Without clearing both, an earlier
        // case could satisfy the checks of a later one.
        engine::Debug::ClearEntries();
        failures.clear();
        GameHarness::WriteSaveText(0, c.fileText);
        const SaveFileInfo info = Load();
        // The only file found is unusable, so the result itself is an error.
        EXPECT_TRUE(info.isError);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].errorFilePath, GameHarness::SaveFilePath(0));
        if (!c.errorText.empty()) {
            EXPECT_EQ(failures[0].errorText, c.errorText);
        }
        if (!c.logLine.empty()) {
            EXPECT_TRUE(GameHarness::Logged(c.logLine));
        }
        // A record that decodes to nothing is not held to a stack trace. The other cases must log
        // one along with the error.
        if (c.errorText != "Failed to deserialize player data from JSON.") {
            bool trace = false;
            for (const auto& line : GameHarness::LogLines()) trace = trace || line.rfind("Stack Trace: ", 0) == 0;
            EXPECT_TRUE(trace);
        }
        // The same singleton serves all cases, so 500 here also shows that no failed load left a
        // partly read record behind.
        EXPECT_EQ(prefs().playerData.money, 500);
        EXPECT_TRUE(GameHarness::Logged("User Preferences Not Exist"));
    }
}

// A file written in the original order: a new game's single save carries 0 against "SaveProgres"
// 9. The file is whole, so it is used and nothing is reported as damaged.
TEST_F(SaveFilesTest, MismatchedCountIsNoDamageAndItsRecordIsKept) {
    engine::SettingsStore::SetInt("SaveProgres", 9);
    GameHarness::WriteSave(0, Record(321, 0));
    const SaveFileInfo info = Load();
    EXPECT_FALSE(info.isError);
    EXPECT_EQ(info.filePath, GameHarness::SaveFilePath(0));
    EXPECT_TRUE(failures.empty());
    // In this message "expected" is the count in the file and "got" is the one in the settings
    // store.
    EXPECT_TRUE(GameHarness::Logged("skipped save progress, expected 0, got 9"));
    EXPECT_EQ(prefs().playerData.money, 321);
    EXPECT_EQ(prefs().actualSaveIndex, 0);
}

// When no file carries the stored count, the record saved last wins by its own save time, not by
// where the index points: within one second the logout time decides, and a date of another form
// counts as the oldest.
TEST_F(SaveFilesTest, NoMatchingCountTakesTheRecordSavedLast) {
    engine::SettingsStore::SetInt("SaveProgres", 4);  // a save that stopped after step 4
    engine::SettingsStore::SetInt("SaveIndex", 1);
    // Every record carries the count 9 against a stored 4, so none can match and only the times
    // are left to choose by.
    auto saved = [](int money, const char* date, double logoutSeconds) {
        PlayerData data = Record(money, 9);
        data.saveDate = date;
        data.playerSaveData.SetLogoutTime(engine::DateTime::Now().AddSeconds(logoutSeconds));
        return data;
    };
    GameHarness::WriteSave(1, saved(1000, "12/26/2026 09:00:00", 0));
    GameHarness::WriteSave(0, saved(2000, "12/26/2026 09:06:00", 360.2));
    // Files 0 and 2 share the second 09:06:00. Their logout times, 360.2 and 360.7 seconds ahead,
    // differ by half a second, and the later one wins.
    GameHarness::WriteSave(2, saved(3000, "12/26/2026 09:06:00", 360.7));
    const SaveFileInfo info = Load();
    EXPECT_FALSE(info.isError);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(prefs().playerData.money, 3000);
    EXPECT_EQ(info.filePath, GameHarness::SaveFilePath(2));
    EXPECT_EQ(prefs().actualSaveIndex, 2);
    // The next save goes to the oldest file, keeping the newer two.
    prefs().SaveToFile();
    EXPECT_EQ(prefs().actualSaveIndex, 0);
    EXPECT_EQ(GameHarness::ReadSave(2).money, 3000);

    // Its logout time, 540 seconds ahead, is the latest of all and the index now points at this
    // file. The date is not in month/day/year form, though, so it ranks as oldest and 3000 stays.
    GameHarness::WriteSave(0, saved(4000, "2026-12-26 09:09", 540));
    Load();
    EXPECT_EQ(prefs().playerData.money, 3000);
}

TEST_F(SaveFilesTest, RecordsKeepEveryFieldThroughAFile) {
    PlayerData data;
    data.rodoActepted = true;
    data.claimedDailyRewards = {0, 3};
    data.playerSaveData.exp = 5'000'000'000;  // beyond 32 bits
    data.playerSaveData.upgrades.push_back({PLayerUpgradeEnum::Luck, 2, "t", true});
    data.savedOnHandItems.SaveWeapon({1, 2, 3, 4, 1, "Knife", EquipmentType::OnHand, StorageType::Weapon, 0.5f, true});
    data.savedExpeditions.SaveLocationRow({"Forest", 2, 1, 0.1f});
    data.offersSaveData.ResetData();
    data.offersSaveData.SaveOfferData({"Radio#0", {1, 2}, {3}, "id", "Offer", false});
    data.saveProgress = 0;
    GameHarness::WriteSave(0, data);
    // Comparing the JSON of both records covers every serialized field, nested stores included,
    // without naming them one by one.
    EXPECT_EQ(engine::ToJson(GameHarness::ReadSave(0)), engine::ToJson(data));
}

// Written by tests/fixtures/frame/make_save.py: its own DES, Python's Base64 and JSON, keys left out.
TEST_F(SaveFilesTest, FileWrittenByAnIndependentToolLoads) {
    const std::string fixtures = std::string(HOLDOUT_TEST_FIXTURES) + "/frame/";
    GameHarness::WriteSaveText(0, engine::Files::ReadAllText(fixtures + "Save_0_.dat"));
    engine::SettingsStore::SetInt("SaveProgres", 9);
    const SaveFileInfo info = Load();
    ASSERT_FALSE(info.isError) << info.errorText;
    const PlayerData& data = prefs().playerData;
    EXPECT_TRUE(data.rodoActepted);
    EXPECT_EQ(data.money, 1234);
    EXPECT_FALSE(data.music);
    EXPECT_TRUE(data.dailyReward);  // missing from the file: the default
    EXPECT_EQ(data.playerSaveData.lvl, 3);
    EXPECT_FLOAT_EQ(data.playerSaveData.energyAmount, 0.75f);
    EXPECT_TRUE(data.playerSaveData.recoveryPackageTimerId.empty());  // null
    ASSERT_EQ(data.savedRecipes.data.size(), 1u);
    // The two escaped bytes are one UTF-8 letter, so text outside ASCII has to come through
    // decryption and parsing unchanged.
    EXPECT_EQ(data.savedRecipes.data[0].recipeId, "\xC5\x81om-przepis");
    EXPECT_EQ(data.savedOnHandItems.GetArmor(), nullptr);  // written as {}
    EXPECT_EQ(data.savedOnHandItems.GetWeapon(), nullptr);  // written as null
    ASSERT_EQ(data.savedTimers.data.size(), 1u);
    EXPECT_EQ(info.saveTime, "12/25/2026 21:14:03");
}

// A write that fails (here a folder stands where the file goes) changes nothing: the index still
// names the newest whole file, and no temporary file is left behind.
TEST_F(SaveFilesTest, FailedWriteLeavesTheIndexOnTheNewestWholeFile) {
    prefs().playerData.money = 10;
    prefs().SaveToFile();  // file 1
    // The index is 1, so the next save aims at file 2, and a folder of that name makes the write
    // fail.
    std::filesystem::create_directory(GameHarness::SaveFilePath(2));
    prefs().playerData.money = 20;
    EXPECT_THROW(prefs().SaveToFile(), engine::IOException);
    // The failed save must not move the index in memory, nor the stored one checked next.
    // Otherwise the next start would look first at a file that was not written.
    EXPECT_EQ(prefs().actualSaveIndex, 1);
    engine::SettingsStore::Reload();
    EXPECT_EQ(engine::SettingsStore::GetInt("SaveIndex"), 1);
    EXPECT_EQ(GameHarness::ReadSave(1).money, 10);
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(SaveFilesTest, OutOfRangeSaveIndexIsReportedAndStartsFromZero) {
    // Valid values are 0 to 2. A bad one falls back to 0 with a log line, and no exception reaches
    // the caller.
    engine::SettingsStore::SetInt("SaveIndex", 7);
    EXPECT_EQ(prefs().actualSaveIndex, 0);
    EXPECT_TRUE(GameHarness::Logged("The stored SaveIndex 7 names no save file; starting from 0"));
}

TEST_F(SaveFilesTest, RemoveDeletesTheFilesThatExist) {
    // Two saves from index 0 create files 1 and 2. File 0 is absent, so Remove() also has to cope
    // with a missing file.
    prefs().SaveLocal();
    prefs().SaveLocal();
    prefs().Remove();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(GameHarness::SaveFileExists(i));
}

}  // namespace
