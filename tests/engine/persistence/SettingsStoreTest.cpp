#include "engine/persistence/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"

namespace {

using engine::SettingsStore;
namespace Files = engine::Files;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::Reset();
        SettingsStore::Reset();
        engine::DataFolder::SetPath(folder_.Path());
        path_ = folder_.Path() + "/settings.json";
    }
    void TearDown() override {
        SettingsStore::Reset();
        engine::DataFolder::Reset();
        engine::Debug::Reset();
    }
    // The error lines that mention `text`.
    static int ErrorsMentioning(const std::string& text) {
        int count = 0;
        for (const auto& entry : engine::Debug::Entries()) {
            count += entry.type == engine::LogType::Error && entry.text.find(text) != std::string::npos;
        }
        return count;
    }

    holdout_test::TempFolder folder_;
    std::string path_;
};

TEST_F(SettingsStoreTest, SavedValuesSurviveARestart) {
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 0);
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex", 2), 2);
    EXPECT_EQ(SettingsStore::GetString("SKILLS_DATA_KEY", "none"), "none");
    EXPECT_FALSE(SettingsStore::HasKey("SaveIndex"));

    SettingsStore::SetInt("SaveIndex", 2);
    SettingsStore::SetInt("SaveProgres", -9);
    SettingsStore::SetString("SKILLS_DATA_KEY", "{\"levels\":[1,2]} \xE2\x98\x82");
    SettingsStore::SetString("empty", "");
    SettingsStore::Save();
    SettingsStore::Reload();

    EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 2);
    EXPECT_EQ(SettingsStore::GetInt("SaveProgres"), -9);
    EXPECT_EQ(SettingsStore::GetString("SKILLS_DATA_KEY"), "{\"levels\":[1,2]} \xE2\x98\x82");
    EXPECT_TRUE(SettingsStore::HasKey("empty"));
    EXPECT_EQ(SettingsStore::GetString("empty", "x"), "");

    // The file is one JSON object of those keys.
    const engine::Json file = engine::Json::parse(Files::ReadAllText(path_));
    EXPECT_EQ(file.at("SaveIndex"), 2);
    EXPECT_EQ(file.at("SKILLS_DATA_KEY"), "{\"levels\":[1,2]} \xE2\x98\x82");
}

TEST_F(SettingsStoreTest, OnlySaveWrites) {
    SettingsStore::SetInt("SaveIndex", 1);
    SettingsStore::Save();
    SettingsStore::SetInt("SaveIndex", 2);
    SettingsStore::SetString("later", "x");
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 2);
    SettingsStore::Reload();  // a crash before the next Save
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 1);
    EXPECT_FALSE(SettingsStore::HasKey("later"));

    // A store that was never read must not write its empty memory over the file.
    SettingsStore::Reset();
    SettingsStore::Save();
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 1);
}

TEST_F(SettingsStoreTest, DeletionsAreSavedToo) {
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    SettingsStore::SetString("c", "3");
    SettingsStore::Save();
    SettingsStore::DeleteKey("a");
    SettingsStore::DeleteKey("never-there");
    SettingsStore::Save();
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_TRUE(SettingsStore::HasKey("b"));
    SettingsStore::DeleteAll();
    SettingsStore::Save();
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("b"));
    EXPECT_FALSE(SettingsStore::HasKey("c"));
}

// As in the engine the game was written for: a key of the other kind answers the default, and
// setting a key replaces whatever kind it held.
TEST_F(SettingsStoreTest, WrongKindAnswersTheDefault) {
    SettingsStore::SetString("text", "5");
    SettingsStore::SetInt("number", 3);
    EXPECT_EQ(SettingsStore::GetInt("text", 7), 7);
    EXPECT_EQ(SettingsStore::GetString("number", "d"), "d");
    SettingsStore::SetInt("text", 8);
    EXPECT_EQ(SettingsStore::GetInt("text"), 8);
    EXPECT_EQ(SettingsStore::GetString("text", "d"), "d");
}

// A damaged file is reported, kept aside (never deleted, not even an older damaged copy) and the
// store starts empty and usable.
// The store holds ints and texts only: a value of any other kind, nesting or an oversized file is
// damage as much as a truncated one.
TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndReported) {
    auto nested = [](int levels) { return "{\"SaveIndex\":" + std::string(levels, '[') + std::string(levels, ']') + "}"; };
    const std::string damaged[] = {
        "{\"SaveIndex\": 2,", "[1,2]", "", "\xFF\xFE garbage", "null", "\"text\"",
        nested(100'000), nested(20'000), "{\"SaveIndex\":{\"a\":1}}",
        "{\"SaveIndex\":1,\"flag\":true}", "{\"ratio\":0.5}", "{\"none\":null}", "{\"huge\":5000000000}",
        "{\"SaveIndex\":1,\"big\":\"" + std::string(SettingsStore::MaxFileBytes, 'x') + "\"}",
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(damaged[i]);
        SettingsStore::Reset();
        engine::Debug::ClearEntries();
        Files::WriteAllText(path_, damaged[i]);

        EXPECT_EQ(SettingsStore::GetInt("SaveIndex", -1), -1);
        const std::string aside = path_ + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i));
        EXPECT_EQ(ErrorsMentioning(path_), 1);
        EXPECT_EQ(ErrorsMentioning(aside), 1);
        ASSERT_TRUE(Files::Exists(aside));
        EXPECT_EQ(Files::ReadAllText(aside), damaged[i]);
        EXPECT_FALSE(Files::Exists(path_));

        SettingsStore::SetInt("SaveIndex", 1);
        EXPECT_TRUE(SettingsStore::Save());
        EXPECT_LT(std::filesystem::file_size(path_), 100u);
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 1);
        EXPECT_EQ(ErrorsMentioning(path_), 1);
    }
    EXPECT_EQ(Files::ReadAllText(path_ + ".damaged"), damaged[0]);
}

// The file exists but cannot be read: the store must not overwrite it with its empty memory.
TEST_F(SettingsStoreTest, UnreadableFileIsNeverOverwritten) {
    std::filesystem::create_directory(path_);  // a folder where the file should be
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex", -1), -1);
    EXPECT_EQ(ErrorsMentioning(path_), 1);
    SettingsStore::SetInt("SaveIndex", 1);
    SettingsStore::Save();
    EXPECT_EQ(ErrorsMentioning(path_), 2);
    EXPECT_TRUE(std::filesystem::is_directory(path_));
}

TEST_F(SettingsStoreTest, StrayTemporaryFileFromACrashIsHarmless) {
    SettingsStore::SetInt("SaveIndex", 2);
    SettingsStore::Save();
    // What a writer killed before its rename leaves behind.
    Files::WriteAllText(path_ + ".tmp-99999-0", "{\"SaveIndex\": 0, \"trunc");
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 2);
    EXPECT_TRUE(engine::Debug::Entries().empty());
    SettingsStore::SetInt("SaveIndex", 0);
    SettingsStore::Save();
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 0);
}

// A process killed while saving, at many moments: the next start reads a whole earlier or later
// version, with nothing reported as damaged.
TEST_F(SettingsStoreTest, KilledWhileSavingLeavesAReadableFile) {
    SettingsStore::SetInt("SaveIndex", 1);
    SettingsStore::SetString("payload", std::string(2 << 20, 'a'));
    SettingsStore::Save();
    for (int round = 0; round < 10; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                SettingsStore::SetString("payload", std::string((2 << 20) + i % 3, "abc"[i % 3]));
                SettingsStore::Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 9 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("SaveIndex"), 1) << "round " << round;
        const std::string payload = SettingsStore::GetString("payload");
        ASSERT_GE(payload.size(), size_t{2} << 20) << "round " << round;
        EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos);
        EXPECT_TRUE(engine::Debug::Entries().empty()) << engine::Debug::Entries().front().text;
    }
}

}  // namespace
