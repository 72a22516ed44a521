// The shelter played from a script by the real program, as a player would with taps: buy a
// storage room, watch it build, skip the rest with gems, upgrade it, open its storage, destroy
// it, and drag the shelter; and a second start a day later that finds a build finished.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/persistence/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunHoldout;
using testing_support::TempDir;

// Each test fills an empty temporary folder with a fixture save and settings, writes a tap script
// beside them, and runs the program on that folder without a display and with a fixed clock. The
// checks on the screen and the log are lines of the script itself, so the C++ side mostly looks at
// the exit code and prints the program's output when it is not 0. The folder is the only thing
// that passes from one run to the next, which is how the second test carries a build over to the
// following day.
constexpr const char* kNow = "--now 2026-12-26T09:00:00.0000000+00:00";
// Exactly 24 hours after kNow, so a build started in the first run has a full day behind it.
constexpr const char* kDayLater = "--now 2026-12-27T09:00:00.0000000+00:00";

void LaterRunFolder(const TempDir& dir) {
    const std::string fixtures = std::string(HOLDOUT_TEST_FIXTURES) + "/frame/";
    engine::Files::WriteAllText(dir.File("Save_0_.dat"), engine::Files::ReadAllText(fixtures + "Save_0_.dat"));
    engine::Files::WriteAllText(dir.File("settings.json"), engine::Files::ReadAllText(fixtures + "later_run_settings.json"));
}

// Can be called again on the same folder: the script is overwritten while the save stays. The
// argument now is a whole option with its value, since it goes into the command line as it is; the
// two paths are put in single quotes, so they must not contain one.
std::string Play(const TempDir& dir, const std::string& now, const std::string& script, int* code) {
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the program opens it.
    std::ofstream(dir.File("play.script")) << script;
    std::string output;
    *code = RunHoldout("--headless --data-dir '" + dir.path() + "' " + now + " --script '" + dir.File("play.script") + "'",
                       &output);
    return output;
}

TEST(ShelterScript, AStorageRoomIsBoughtBuiltSkippedUpgradedOpenedAndDestroyed) {
    TempDir dir;
    LaterRunFolder(dir);  // 1234 money, 56 gems, survivor level 3
    // Starts at a failing value, so only a result from the program can satisfy the check for 0.
    int code = -1;
    // The steps depend on each other. The gem skips work on the plates shown during a build or an
    // upgrade, so they come before the waits for the log lines, and the room is tapped again for
    // each popup action. After the storage room is destroyed, the power generator bought next is
    // again addressed as Room1, which is why the drag uses the same path.
    const std::string output = Play(dir, kNow,
                                   "wait 2\n"
                                   "tap ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton\n"
                                   "wait 0.5\n"
                                   "tap RoomShop/Window/List/Viewport/Content/Room_storage_room/BuyButton\n"
                                   "expect-text ShelterTowerUI/RoomOverlay1/WhenBuild/Plate/Title Storage Room\n"
                                   "wait 10\n"
                                   "tap ShelterTowerUI/RoomOverlay1/WhenBuild/Plate/SkipBuildGems\n"
                                   "expect-log Wybudowano Room\n"
                                   "wait 1\n"
                                   "tap SheltersTower/Rooms/Room1\n"
                                   "expect-text ShelterSelect/Body/Pulse/Ribbon/Name Storage Room\n"
                                   "tap ShelterSelect/Body/Pulse/ExtendedButtons/Upgrade\n"
                                   "wait 1\n"
                                   "expect-text ShelterUpgrade/Body/Gain/TextInfo/Row1/Text Capacity + 5\n"
                                   "tap ShelterUpgrade/Body/UpgradeButton\n"
                                   "wait 1\n"
                                   "tap ShelterTowerUI/RoomOverlay1/WhenUpgrade/Plate/SkipUpgradeGems\n"
                                   "expect-log End upgrade\n"
                                   "wait 1\n"
                                   "tap SheltersTower/Rooms/Room1\n"
                                   "tap ShelterSelect/Body/Pulse/ExtendedButtons/Action\n"
                                   "wait 1\n"
                                   "tap EquipmentScreen/Window/TopButtons/CloseButton\n"
                                   "wait 0.5\n"
                                   "tap SheltersTower/Rooms/Room1\n"
                                   "tap ShelterSelect/Body/Pulse/ExtendedButtons/Destroy\n"
                                   "wait 0.5\n"
                                   "tap Notifications/Notification2/ConfirmButton\n"
                                   "wait 1\n"
                                   "tap ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton\n"
                                   "wait 0.5\n"
                                   "tap RoomShop/Window/List/Viewport/Content/Room_power_generator/BuyButton\n"
                                   "wait 20\n"
                                   "drag SheltersTower/Rooms/Room1 ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton\n"
                                   "wait 1\n"
                                   "quit\n",
                                   &code);
    // Stops here on a failed run, as the log checks below would only hide the real cause.
    ASSERT_EQ(code, 0) << output;
    std::string log;
    ASSERT_TRUE(engine::Files::TryReadAllText(dir.File("log.txt"), log));
    // The spelling has to match the logged text letter for letter. Finding it shows that the
    // script got as far as its quit and that the program went through its own shutdown.
    EXPECT_NE(log.find("Aplication Quit"), std::string::npos);
}

// Two runs share one folder: the first leaves a workshop unfinished, the second starts from what
// the first saved.
TEST(ShelterScript, ABuildLeftRunningIsFinishedWhenTheGameStartsADayLater) {
    TempDir dir;
    LaterRunFolder(dir);
    int code = -1;
    // Quits about two seconds after the purchase, with the caption proving that the build was
    // still going on and had not been skipped or finished.
    std::string output = Play(dir, kNow,
                             "wait 2\n"
                             "tap ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton\n"
                             "wait 0.5\n"
                             "tap RoomShop/Window/List/Viewport/Content/Room_workshop/BuyButton\n"
                             "wait 2\n"
                             "expect-text ShelterTowerUI/RoomOverlay1/WhenBuild/Plate/Caption UNDER CONSTRUCTION\n"
                             "quit\n",
                             &code);
    // An assertion rather than an expectation, since the second run means nothing without the save
    // of the first.
    ASSERT_EQ(code, 0) << output;
    // Only a built room opens its popup: the build finished while the game was closed.
    output = Play(dir, kDayLater,
                 "wait 2\n"
                 "tap SheltersTower/Rooms/Room1\n"
                 "expect-text ShelterSelect/Body/Pulse/Ribbon/Name Workshop\n"
                 "expect-text ShelterSelect/Body/Pulse/ExtendedButtons/Action/Caption CRAFT\n"
                 "quit\n",
                 &code);
    ASSERT_EQ(code, 0) << output;
}

}  // namespace
