// The holdout executable run headless, as CI and players' scripts run it.
#include <gtest/gtest.h>

#include "engine/frontend/LaunchOptions.h"
#include "engine/persistence/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunHoldout;
using testing_support::TempDir;

// The frame count bounds the run, so the process must end by itself. Finding log.txt inside the
// temporary folder also shows that --data-dir decides where the log goes.
TEST(HeadlessRun, TenFramesExitCleanlyAndLeaveALog) {
    TempDir dir;
    std::string out;
    EXPECT_EQ(RunHoldout("--headless --frames 10 --data-dir '" + dir.path() + "'", &out), 0) << out;
    EXPECT_TRUE(engine::Files::Exists(dir.File("log.txt")));
}

// A refused command line exits with 2 and prints both the reason and the usage text. Status 1 is
// what a failing script gives, so callers can tell the two apart.
TEST(HeadlessRun, BadFlagsExitWithUsage) {
    struct Case {
        const char* args;
        const char* message;
    };
    // The two --fixed-dt cases expect the same message: 0 gives no progress, and 20 seconds at
    // 1e-300 would be 2e301 frames, yet the step itself is what gets refused. The --ads and
    // --store cases carry no --headless, so their values are checked without it too.
    for (const Case& c : {Case{"--headless --bogus", "unknown option '--bogus'"},
                          Case{"--headless --frames ten", "--frames needs a whole number"},
                          Case{"--headless --frames", "missing value after --frames"},
                          Case{"--headless --now yesterday", "--now needs a round-trip ISO 8601 time"},
                          Case{"--headless --fixed-dt 0", "--fixed-dt needs a time step"},
                          // Runs that would never end.
                          Case{"--headless", "--headless needs --frames N, --seconds S or --script FILE"},
                          Case{"--headless --seconds 1e308", "would run more than 2147483647 frames"},
                          Case{"--headless --seconds 20 --fixed-dt 1e-300", "--fixed-dt needs a time step"},
                          Case{"--ads sometimes", "--ads takes fill, nofill or noreward"},
                          Case{"--store maybe", "--store takes approve, decline or cancel"}}) {
        std::string out;
        EXPECT_EQ(RunHoldout(c.args, &out), 2) << c.args;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_NE(out.find("Usage: holdout"), std::string::npos) << out;
    }
}

TEST(LaunchOptions, ParsesEveryFlag) {
    // The list begins with the first flag, with no program name before it. --frames and --seconds
    // are accepted together.
    const auto r = engine::ParseLaunchOptions({"--headless", "--frames", "5", "--seconds", "2.5", "--fixed-dt", "0.1",
                                               "--data-dir", "/tmp/x", "--now", "2026-12-26T09:00:00.0000000+01:00",
                                               "--ads", "noreward", "--store", "decline", "--seed", "7"});
    // Stops here on a failed parse, because the optional values below are dereferenced without a
    // check.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 5);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_DOUBLE_EQ(r.options.fixedDt, 0.1);
    EXPECT_EQ(*r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.ads, "noreward");
    EXPECT_EQ(r.options.store, "decline");
    EXPECT_EQ(*r.options.seed, 7u);
}

}  // namespace
