// The platform showcase run headless from a script: the buttons animate the survivor with sound,
// a watched advertisement pays, and the analytics file fills.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/json/Json.h"
#include "engine/persistence/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunHoldout;
using testing_support::TempDir;

// Plays scripted taps and waits in the showcase scene through RunHoldout, then judges the run by
// its exit code and by the analytics file it leaves behind. Run puts the script and the data
// directory under one temporary directory, which is how a test finds the files afterwards.
class PlatformShowcaseRunTest : public ::testing::Test {
protected:
    int Run(const std::string& flags, const std::string& script, std::string* out) {
        const std::string file = dir.File("script.txt");
        // The stream is a temporary that closes at the end of this statement, so the script is
        // completely written before the run opens it.
        std::ofstream(file) << script;
        // The quotes keep a path with spaces together as one argument.
        return RunHoldout("--headless --scene PlatformShowcase " + flags + " --data-dir '" + dir.File("data") +
                              "' --script '" + file + "'",
                          out);
    }
    // Each test gets a new fixture and so a new directory; no events or rewards carry over from
    // another run.
    TempDir dir;
};

TEST_F(PlatformShowcaseRunTest, ButtonsAdvertisementAndAnalytics) {
    std::string out;
    const int code = Run("",
                         "frames 2\n"
                         "expect-text Canvas/StatusText \"An advertisement is ready\"\n"
                         "tap Canvas/WalkButton\n"
                         "expect-text Canvas/StatusText Walking\n"
                         "wait 1\n"
                         "tap Canvas/AttackButton\n"
                         "expect-text Canvas/StatusText Attacking\n"
                         "wait 1.5\n"
                         "tap Canvas/IdleButton\n"
                         "tap Canvas/WatchAdButton\n"
                         "wait 1\n"
                         "expect-text Canvas/RewardsText \"Rewards: 1\"\n"
                         "tap Canvas/WatchAdButton\n"
                         "wait 1\n"
                         "expect-text Canvas/RewardsText \"Rewards: 2\"\n"
                         "tap Canvas/SendEventButton\n"
                         "tap Canvas/SendEventButton\n"
                         "expect-text Canvas/EventsText \"Analytics events: 2\"\n",
                         &out);
    // The program's output is printed on failure, and the file is not read after a run that
    // failed.
    ASSERT_EQ(code, 0) << out;

    std::ifstream in(engine::Files::Combine(dir.File("data"), "analytics.jsonl"));
    std::string line;
    int presses = 0;
    while (std::getline(in, line)) {
        const engine::Json event = engine::Json::parse(line);
        // Events without an id yield the empty default here and are skipped like those with
        // another id, where a plain lookup would fail.
        if (event.value("id", std::string()) != "showcase:button:press") continue;
        // The value carries the running count of presses, so the first matching line must hold 1
        // and the second 2, in file order.
        EXPECT_EQ(event["value"], ++presses);
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(PlatformShowcaseRunTest, AnAdvertisementWithoutRewardPaysNothing) {
    std::string out;
    const int code = Run("--ads noreward",
                         "frames 2\n"
                         "tap Canvas/WatchAdButton\n"
                         "wait 1\n"
                         "expect-text Canvas/RewardsText \"Rewards: 0\"\n",
                         &out);
    EXPECT_EQ(code, 0) << out;
}

}  // namespace
