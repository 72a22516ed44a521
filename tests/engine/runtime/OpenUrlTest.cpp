// Opening a web page from the game: the desktop's opener runs detached, the game is not held up
// while it works, and a failure reaches the player as the device's message box.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/sdk/SystemDialog.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Application;
using engine::SystemDialog;

class OpenUrlTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        Application::SetHeadless(false);
    }

    // A stand-in for the desktop's opener: it waits until the test lets it go (at most a few
    // seconds), then ends with `exitCode`.
    std::string Opener(int exitCode) {
        const std::string path = dataDir.File("opener.sh");
        std::ofstream(path) << "#!/bin/sh\n"
                               "n=0\n"
                               "while [ ! -e \"" << Gate() << "\" ] && [ $n -lt 500 ]; do sleep 0.01; n=$((n+1)); done\n"
                               "exit " << exitCode << "\n";
        chmod(path.c_str(), 0755);
        return path;
    }
    std::string Gate() const { return dataDir.File("go"); }
    void OpenGate() { std::ofstream(Gate()) << "go"; }

    // Frames until the message box shows, for as long as a slow opener may take.
    bool StepUntilDialog() {
        for (int i = 0; i < 400 && !SystemDialog::IsShowing(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return SystemDialog::IsShowing();
    }

    static bool Logged(const std::string& text) {
        for (const auto& e : engine::Debug::Entries())
            if (e.type == engine::LogType::Error && e.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(OpenUrlTest, TheGameRunsOnWhileTheOpenerWorksAndAFailureIsShown) {
    const std::string url = "https://example.org/privacy";
    Application::SetUrlOpener(Opener(3));
    // Returns while the opener still waits: it is let go only afterwards. An opener waited for
    // here would sit out its few seconds and then succeed, with no message box.
    ASSERT_TRUE(Application::OpenURL(url));
    OpenGate();
    ASSERT_TRUE(StepUntilDialog());
    EXPECT_EQ(SystemDialog::Title(), "Cannot open the page");
    EXPECT_NE(SystemDialog::Message().find(url), std::string::npos);
    EXPECT_TRUE(Logged("Could not open " + url));
    EXPECT_TRUE(engine::sdk_detail::IsUiInputBlocked());

    // OK closes it and gives the game its input back.
    const engine::Vector2 ok = SystemDialog::OkButtonRect().center();
    engine::Input::FeedMousePosition(ok);
    engine::Input::FeedMouseButton(0, true);
    Step();
    engine::Input::FeedMouseButton(0, false);
    Step();
    EXPECT_FALSE(SystemDialog::IsShowing());
    EXPECT_FALSE(engine::sdk_detail::IsUiInputBlocked());
}

TEST_F(OpenUrlTest, OpenersThatWorkOrCannotStart) {
    struct Case {
        const char* name;
        bool present;
        int exitCode;
        bool opened;  // what OpenURL answers
        bool failureShown;
    };
    const Case cases[] = {
        {"works", true, 0, true, false},
        {"missing", false, 0, false, true},
    };
    for (const Case& c : cases) {
        SystemDialog::Reset();
        Application::SetUrlOpener(c.present ? Opener(c.exitCode) : dataDir.File("no-such-opener"));
        OpenGate();
        EXPECT_EQ(Application::OpenURL("https://example.org/"), c.opened) << c.name;
        for (int i = 0; i < 100; ++i) {  // long enough for the opener to end
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(SystemDialog::IsShowing(), c.failureShown) << c.name;
    }
    // Addresses that are not web pages are refused without starting anything.
    SystemDialog::Reset();
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("https://example.org/\n--help"));
    EXPECT_FALSE(SystemDialog::IsShowing());
}

TEST_F(OpenUrlTest, LongMessagesWrapInsideTheBox) {
    SystemDialog::Show("Cannot open the page",
                       "No browser could open https://example.org/a/very/long/address/that/does/not/fit/on/one/line.");
    const engine::Rect box = SystemDialog::BoxRect();
    EXPECT_GT(SystemDialog::MessageLines().size(), 1u);
    for (const std::string& line : SystemDialog::MessageLines())
        EXPECT_LE(engine::Font::Regular().MeasureWidth(engine::DecodeUtf8(line), 22), box.width) << line;
    EXPECT_GT(box.x, 0);
    EXPECT_LT(box.xMax(), 540);
    // Escape, a phone's back button, closes it too.
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_FALSE(SystemDialog::IsShowing());
}

}  // namespace
