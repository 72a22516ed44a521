// The debug options panel: F1 opens it in a development build, a click on a row runs the option,
// and a release build accepts registrations and shows nothing.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdk/DebugOptions.h"
#include "engine/sdk/SdkOverlay.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::DebugOptions;

// Registers three options before each test, feeds key and mouse input frame by frame, and reads
// back what the option callbacks did to the fixture's own counters and switch. The registrations
// capture the fixture, so they must not be run after it is gone. DebugOptions::Available decides
// which tests run: two need a development build and skip otherwise, and the last needs a release
// build.
class DebugOptionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        DebugOptions::AddAction("Cheats", "AddXP", [this] { xp += 1000; });
        DebugOptions::AddAction("Cheats", "AddMoney", [this] { money += 10000; });
        DebugOptions::AddSwitch("Display", "Show FPS", [this] { return fps; }, [this](bool v) { fps = v; });
    }
    // Down and up each get a frame of their own, so a later Press of the same key counts as a new
    // press.
    void Press(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Step();
        engine::Input::FeedKey(key, false);
        Step();
    }
    void Click(engine::Vector2 at) {
        engine::Input::FeedMousePosition(at);
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
    int xp = 0;
    int money = 0;
    bool fps = false;
};

TEST_F(DebugOptionsTest, F1OpensThePanelAndRowsRunTheirOption) {
    if (!DebugOptions::Available) GTEST_SKIP() << "release build";
    EXPECT_FALSE(DebugOptions::IsPanelOpen());
    Press(engine::KeyCode::F1);
    ASSERT_TRUE(DebugOptions::IsPanelOpen());
    EXPECT_TRUE(engine::sdk_detail::IsUiInputBlocked());

    const auto rows = DebugOptions::Layout();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].second->name, "AddXP");
    EXPECT_EQ(rows[2].second->name, "Show FPS");
    // One click must add exactly 1000: the option runs once for the press and release together,
    // not once for each.
    Click(rows[0].first.center());
    // Three clicks take fps from false to true, false and true again, which shows that the switch
    // reads its current value before each change.
    Click(rows[2].first.center());
    Click(rows[2].first.center());
    Click(rows[2].first.center());
    EXPECT_EQ(xp, 1000);
    EXPECT_EQ(money, 0);
    EXPECT_TRUE(fps);

    Press(engine::KeyCode::F1);
    EXPECT_FALSE(DebugOptions::IsPanelOpen());
    EXPECT_FALSE(engine::sdk_detail::IsUiInputBlocked());
    Click(rows[1].first.center());  // closed: clicks go to the game
    EXPECT_EQ(money, 0);
}

TEST_F(DebugOptionsTest, ReRegisteringReplacesAndOwnersRemoveTheirOptions) {
    if (!DebugOptions::Available) GTEST_SKIP() << "release build";
    int owner = 0;
    DebugOptions::AddAction("Cheats", "AddXP", [this] { xp += 1; }, &owner);
    DebugOptions::AddAction("Cheats", "AddGems", [] {}, &owner);
    // SetUp left three options; AddXP has the same group and name as one of them and replaces it,
    // and only AddGems is new, which makes 4.
    EXPECT_EQ(DebugOptions::Options().size(), 4u);
    EXPECT_TRUE(DebugOptions::Invoke("Cheats", "AddXP"));
    EXPECT_EQ(xp, 1);
    DebugOptions::RemoveOwner(&owner);
    // The replacement AddXP belongs to the owner too, so 4 - 2 leaves 2. The option it replaced
    // does not come back.
    EXPECT_EQ(DebugOptions::Options().size(), 2u);
    EXPECT_FALSE(DebugOptions::Invoke("Cheats", "AddXP"));
}

TEST_F(DebugOptionsTest, ReleaseBuildAcceptsAndIgnores) {
    if (DebugOptions::Available) GTEST_SKIP() << "development build";
    EXPECT_TRUE(DebugOptions::Options().empty());
    Press(engine::KeyCode::F1);
    EXPECT_FALSE(DebugOptions::IsPanelOpen());
    EXPECT_FALSE(DebugOptions::Invoke("Cheats", "AddXP"));
}

}  // namespace
