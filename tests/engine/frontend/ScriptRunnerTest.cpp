// Scripted runs of the holdout executable on the engine's showcase scene.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/persistence/Files.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunHoldout;
using testing_support::TempDir;

// Every test gets its own temporary folder, which holds the script, the data folder and whatever
// the script writes.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Runs the showcase headless with the script; returns the exit code.
    int Run(const std::string& script, std::string* out) {
        const std::string file = dir.File("script.txt");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the executable reads it.
        std::ofstream(file) << script;
        // The data folder is a subfolder, so what the run stores stays apart from script.txt.
        return RunHoldout("--headless --scene EngineShowcase --data-dir '" + dir.File("data") + "' --script '" + file + "'",
                          out);
    }
    TempDir dir;
};

TEST_F(ScriptRunnerTest, AScriptThatHoldsPassesAndEndsTheRun) {
    const std::string shot = dir.File("after-taps.png");
    std::string out;
    // The label goes from "Press me" to "Clicked 1" to "Clicked 2", one step per tap, so a lost or
    // doubled tap fails the next expectation. Expected text may be quoted or bare. A # after a
    // space starts a comment, while the one inside <color=#FFCC33> stays part of the text. The
    // later commands have no expectation of their own; the exit code shows that they were
    // accepted.
    const int code = Run(
        "# the button counts clicks on its caption\n"
        "frames 2\n"
        "expect-text ShowcaseCanvas/Button/Label Press me\n"
        "\n"
        "tap ShowcaseCanvas/Button\n"
        "expect-text ShowcaseCanvas/Button/Label \"Clicked 1\"\n"
        "tap ShowcaseCanvas/Button   # and once more\n"
        "expect-text ShowcaseCanvas/Button/Label Clicked 2\n"
        "expect-text ShowcaseCanvas/Title <b>Engine</b> <color=#FFCC33>showcase</color>\n"
        "drag ShowcaseCanvas/ScrollView/Viewport/Content/Row08 ShowcaseCanvas/ScrollView/Viewport/Content/Row01\n"
        "wait 0.5\n"
        "key Escape\n"
        "focus off\n"
        "focus on\n"
        "pause on\n"
        "pause off\n"
        "advance-clock 3600\n"
        "screenshot " + shot + "\n",
        &out);
    EXPECT_EQ(code, 0) << out;
    // The picture (the reference screen, 1080 x 1920) shows the button in its second colour (blue
    // again after two clicks).
    const auto tex = engine::Texture::Load(shot);
    // Stops before the pointer is used if the screenshot was not written or cannot be loaded.
    ASSERT_TRUE(tex) << out;
    EXPECT_EQ(tex->At(600, 800), 0x466EC8FFu);
}

TEST_F(ScriptRunnerTest, AFailingExpectationExitsOneNamingTheLine) {
    std::string out;
    const int code = Run(
        "frames 1\n"
        "tap ShowcaseCanvas/Button\n"
        "expect-text ShowcaseCanvas/Button/Label Clicked 5\n"
        "expect-text ShowcaseCanvas/Button/Label Clicked 1\n",
        &out);
    EXPECT_EQ(code, 1);
    // Script lines are counted from 1, and the message gives the file name with the line.
    EXPECT_NE(out.find("script.txt:3"), std::string::npos) << out;
    EXPECT_NE(out.find("expected \"Clicked 5\" but the text is \"Clicked 1\""), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, BadLinesAndMissingObjectsNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nfly away\n", "script.txt:2: unknown command 'fly'"},
        {"wait soon\n", "script.txt:1: expected a number of seconds"},
        {"key Hyper\n", "script.txt:1: unknown key 'Hyper'"},
        {"frames 1\n\n# note\ntap ShowcaseCanvas/Nowhere\n", "script.txt:4: tap ShowcaseCanvas/Nowhere: no active object"},
        {"expect-log nobody said this\n", "script.txt:1: expect-log nobody said this: no log line reads"},
        {"expect-text ShowcaseCanvas/Button Press me\n", "'ShowcaseCanvas/Button' has no Text"},
        // Numbers a run could never finish, or that overflow a frame count.
        {"frames 5e9\n", "script.txt:1: expected a whole number of frames from 0 to 2147483647"},
        {"wait 1e308\n", "script.txt:1: expected a number of seconds from 0 to 31536000"},
        {"advance-clock -1e300\n", "script.txt:1: expected a number of seconds from -3153600000 to 3153600000"},
    };
    for (const Case& c : cases) {
        std::string out;
        // Mistakes in the script's text and failures while it runs share exit code 1; neither
        // gives the 2 of a bad command line.
        EXPECT_EQ(Run(c.script, &out), 1) << c.script;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.script << "\n" << out;
    }
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunBeforeLaterLines) {
    std::string out;
    // The last line expects a text the label does not have and would make the run exit with 1, so
    // a 0 proves that quit stopped the script before it.
    EXPECT_EQ(Run("frames 1\nquit\nexpect-text ShowcaseCanvas/Button/Label never\n", &out), 0) << out;
}

// A script that is missing, or a folder, is an error, not an empty script.
TEST_F(ScriptRunnerTest, AScriptThatIsNoFileIsAnError) {
    // On Linux a folder can be opened for reading and fails only at the read, so the folder case
    // covers more than a failed open.
    for (const std::string& script : {dir.File("none.txt"), dir.path()}) {
        std::string out;
        EXPECT_EQ(RunHoldout("--headless --scene EngineShowcase --data-dir '" + dir.File("data") + "' --script '" +
                                 script + "'",
                             &out),
                  1);
        EXPECT_NE(out.find("cannot read the script " + script), std::string::npos) << out;
    }
}

}  // namespace
