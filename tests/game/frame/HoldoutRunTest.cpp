// The real program, run headless on a data folder: the first start waits for consent, a scripted
// tap lets it reach the main scene, a later start loads a save written by an independent tool and
// saves on the autosave and on quit, and the run after that loads the game's own save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/persistence/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunHoldout;
using testing_support::TempDir;

const std::vector<std::string> kReadyLines = {
    "TimerCounterManager is Ready", "EquipmentManager is Ready",  "SheltersManager is Ready",
    "ExpeditionsManager is Ready",  "PlayerManager is Ready",     "RoomMechnicsManager is Ready",
    "PurchaserManger is Ready",
};
constexpr const char* kNow = "--now 2026-12-26T09:00:00.0000000+00:00";

std::vector<std::string> LogOf(const TempDir& dir) {
    std::vector<std::string> lines;
    std::ifstream in(dir.File("log.txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log) n += l == line;
    return n;
}

bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const auto& line : lines) {
        while (at < log.size() && log[at] != line) ++at;
        if (at == log.size()) return false;
        ++at;
    }
    return true;
}

std::string RunGame(const TempDir& dir, const std::string& extra, int* code = nullptr) {
    std::string output;
    const int rc = RunHoldout("--headless --data-dir '" + dir.path() + "' " + kNow + " " + extra, &output);
    if (code) *code = rc;
    return output;
}

TEST(HoldoutRun, FreshFolderShowsConsentAndWaits) {
    TempDir dir;
    int code = -1;
    const std::string output = RunGame(dir, "--seconds 20", &code);
    ASSERT_EQ(code, 0) << output;
    const auto log = LogOf(dir);
    EXPECT_EQ(Count(log, "User Preferences Not Exist"), 1);
    EXPECT_EQ(Count(log, "TimerCounterManager is Ready"), 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(engine::Files::Exists(dir.File("Save_" + std::to_string(i) + "_.dat")));
}

TEST(HoldoutRun, ScriptedConsentReachesTheMainScene) {
    TempDir dir;
    std::ofstream(dir.File("consent.script")) << "wait 1\n"
                                                 "tap RODO_Info/Window/AgreeButton\n"
                                                 "wait 2\n"
                                                 "expect-log PurchaserManger is Ready\n"
                                                 "quit\n";
    int code = -1;
    const std::string output = RunGame(dir, "--seconds 30 --script '" + dir.File("consent.script") + "'", &code);
    ASSERT_EQ(code, 0) << output;
    EXPECT_TRUE(InOrder(LogOf(dir), kReadyLines));
    // The first expedition is still ahead: nothing is saved.
    EXPECT_EQ(Count(LogOf(dir), "Init saving ========"), 0);
}

TEST(HoldoutRun, LoadsAnIndependentlyWrittenSaveThenSavesOnAutosaveAndQuit) {
    TempDir dir;
    const std::string fixtures = std::string(HOLDOUT_TEST_FIXTURES) + "/frame/";
    engine::Files::WriteAllText(dir.File("Save_0_.dat"), engine::Files::ReadAllText(fixtures + "Save_0_.dat"));
    engine::Files::WriteAllText(dir.File("settings.json"), engine::Files::ReadAllText(fixtures + "later_run_settings.json"));

    int code = -1;
    std::string output = RunGame(dir, "--seconds 370", &code);
    ASSERT_EQ(code, 0) << output;
    auto log = LogOf(dir);
    EXPECT_EQ(Count(log, "#Load Save : " + dir.File("Save_0_.dat")), 1);
    EXPECT_TRUE(InOrder(log, kReadyLines));
    EXPECT_TRUE(InOrder(log, {"PurchaserManger is Ready", "Init saving ========", "saving final9", "Aplication Quit",
                              "Init saving ========", "saving final9"}));
    EXPECT_EQ(Count(log, "Save " + dir.File("Save_1_.dat")), 1);
    EXPECT_EQ(Count(log, "Save " + dir.File("Save_2_.dat")), 1);

    output = RunGame(dir, "--frames 30", &code);
    ASSERT_EQ(code, 0) << output;
    log = LogOf(dir);
    EXPECT_EQ(Count(log, "#Load Save : " + dir.File("Save_2_.dat")), 1);
    EXPECT_EQ(Count(log, "#Load Error : Skiped save progress"), 0);
}

// Writes cut short by a kill leave temporary files beside their targets; the next start removes
// them, but not those of a writer that still runs.
TEST(HoldoutRun, StartRemovesTemporaryFilesOfKilledWriters) {
    TempDir dir;
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = "Save_1_.dat.tmp-" + std::to_string(gone) + "-3";
    const std::string alsoDead = "settings.json.tmp-" + std::to_string(gone) + "-0";
    const std::string live = "settings.json.tmp-" + std::to_string(getpid()) + "-7";
    for (const auto& name : {dead, alsoDead, live}) engine::Files::WriteAllText(dir.File(name), "{\"SaveIn");
    int code = -1;
    const std::string output = RunGame(dir, "--frames 5", &code);
    ASSERT_EQ(code, 0) << output;
    EXPECT_FALSE(engine::Files::Exists(dir.File(dead)));
    EXPECT_FALSE(engine::Files::Exists(dir.File(alsoDead)));
    EXPECT_TRUE(engine::Files::Exists(dir.File(live)));
    EXPECT_EQ(Count(LogOf(dir), "Removed 2 temporary files of interrupted writes"), 1);
}

// A full disk (here a limit on the size of any file written) makes every save fail: the run
// still plays, but it ends with exit code 1 and the reason.
TEST(HoldoutRun, RunWhoseSavesFailedExitsWithTheReason) {
    TempDir dir;
    const std::string fixtures = std::string(HOLDOUT_TEST_FIXTURES) + "/frame/";
    engine::Files::WriteAllText(dir.File("Save_0_.dat"), engine::Files::ReadAllText(fixtures + "Save_0_.dat"));
    engine::Files::WriteAllText(dir.File("settings.json"), engine::Files::ReadAllText(fixtures + "later_run_settings.json"));
    // Writes past the limit fail with "File too large" instead of ending the process.
    const std::string command = "bash -c \"ulimit -f 1; trap '' XFSZ; exec '" + std::string(HOLDOUT_BINARY) +
                                "' --headless --data-dir '" + dir.path() + "' " + kNow + " --seconds 370\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("The game could not be saved: "), std::string::npos) << output;
    EXPECT_NE(output.find("File too large"), std::string::npos) << output;
    EXPECT_EQ(engine::Files::ReadAllText(dir.File("Save_0_.dat")), engine::Files::ReadAllText(fixtures + "Save_0_.dat"));
}

TEST(HoldoutRun, UnusableCipherKeyStopsTheStartWithTheReason) {
    TempDir dir, assets;
    const std::string shipped = std::string(HOLDOUT_ASSETS_DIR);
    // A copy of the shipped assets with a key of the wrong length.
    ASSERT_EQ(std::system(("cp -r '" + shipped + "/.' '" + assets.path() + "'").c_str()), 0);
    engine::Files::WriteAllText(assets.File("config/holdout.json"), R"({"saveCipherKey": "short"})");
    int code = -1;
    const std::string output = RunGame(dir, "--frames 10 --assets '" + assets.path() + "'", &code);
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("\"saveCipherKey\" must be exactly 8 printable ASCII characters"), std::string::npos) << output;
    EXPECT_EQ(output.find("short"), std::string::npos);
}

}  // namespace
