// The game's popup in the main scene: each open operation's layout, texts and callbacks, closing by
// its buttons, and its pop animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "game/frame/Notifications_UI.h"
#include "game/frame/NotificationsManager.h"
#include "game/player/PlayerManager.h"
#include "tests/support/LaterRunTest.h"

namespace {

using testing_support::GameHarness;

class PopupsTest : public testing_support::LaterRunTest {
protected:
    // The base set-up comes first, then the game is started, and only then is the popup fetched,
    // since it is reached through the running notifications manager. The pointer is borrowed from
    // there and must not be deleted.
    void SetUp() override {
        LaterRunTest::SetUp();
        StartLaterRun();
        popup = NotificationsManager::instance().notifications_UI.get();
        ASSERT_NE(popup, nullptr);
    }
    // The one layout shown, by name.
    static std::string ShownLayout() {
        // The names of all active layouts are joined, so two shown together give a string that
        // matches no expected name, and none shown gives an empty one.
        std::string shown;
        for (const char* name : {"Notification1", "Notification2", "Notification3", "Notification4", "SpecialNotification"}) {
            engine::GameObject* layout = GameHarness::Find(std::string("Notifications/") + name);
            if (layout && layout->activeSelf()) shown += name;
        }
        return shown;
    }
    // A missing text reads as "?", which keeps it apart from a text that exists but is empty, as
    // the header of layout 3 is expected to be.
    static std::string Text(const std::string& path) { return GameHarness::TextAt("Notifications/" + path).value_or("?"); }
    Notifications_UI* popup = nullptr;
};

TEST_F(PopupsTest, EachOpenOperationShowsOneLayoutWithItsTexts) {
    EXPECT_FALSE(popup->IsOpen());
    // An empty callback with its type spelled out, so that the overloads, which differ in their
    // texts and callbacks, resolve as intended.
    const auto none = Notifications_UI::Callback();
    struct Case {
        std::function<void()> open;
        std::string layout;
        std::vector<std::pair<std::string, std::string>> texts;
    };
    // The arguments choose the layout: two leading texts with two callbacks give 1, a single
    // message with two callbacks gives 2, a callback between texts gives 3, and one text with one
    // callback gives 4. Extra texts before the callbacks caption the decline button first, then
    // the confirm button.
    const std::vector<Case> cases = {
        {[&] { popup->OpenNotification("Are you sure? You will lose:", "2 x Wood", none, none); },
         "Notification1",
         {{"Notification1/Header", "Are you sure? You will lose:"}, {"Notification1/Content", "2 x Wood"}}},
        {[&] { popup->OpenNotification("Leave?", "Everything", "Stay", "Go", none, none); },
         "Notification1",
         {{"Notification1/Header", "Leave?"}, {"Notification1/DeclineButton/Caption", "Stay"},
          {"Notification1/ConfirmButton/Caption", "Go"}}},
        {[&] { popup->OpenNotification("Do you really want to destroy this room?", none, none); },
         "Notification2",
         {{"Notification2/Header", "Do you really want to destroy this room?"}}},
        {[&] { popup->OpenNotification("Sell it?", "Keep", "Sell", none, none); },
         "Notification2",
         {{"Notification2/DeclineButton/Caption", "Keep"}, {"Notification2/ConfirmButton/Caption", "Sell"}}},
        {[&] { popup->OpenNotification("Out of space!", "", none, "Get rid of something"); },
         "Notification3",
         {{"Notification3/HeaderBold", "Out of space!"}, {"Notification3/Header", ""},
          {"Notification3/Content", "Get rid of something"}}},
        {[&] { popup->OpenNotification("You do not have the required item!", none); },
         "Notification4",
         {{"Notification4/Header", "You do not have the required item!"}}},
        {[&] { popup->OpenSpecialNotification("Your weapon is broken!", none, none); },
         "SpecialNotification",
         {{"SpecialNotification/Header", "Your weapon is broken!"}}},
    };
    // The popup is not closed between the rows, so each open must also hide the layout left by the
    // one before.
    for (const Case& c : cases) {
        c.open();
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(ShownLayout(), c.layout);
        for (const auto& [path, text] : c.texts) EXPECT_EQ(Text(path), text) << path;
    }
}

TEST_F(PopupsTest, TheButtonsCloseFirstAndRunTheirStoredCallback) {
    std::vector<std::string> calls;
    // The decline callback comes before the confirm callback, the same order as the button
    // captions.
    popup->OpenNotification("Destroy?", [&] { calls.push_back("decline"); }, [&] { calls.push_back("confirm"); });
    // Replaced by another popup: the first one's callbacks do not run.
    popup->OpenNotification("Destroy it now?", [&] { calls.push_back("decline 2"); }, [&] {
        // The callback records whether the popup is still open when it runs. Closing has to come
        // first: a callback that opens another popup would otherwise have it closed right away.
        calls.push_back(popup->IsOpen() ? "confirm 2 while open" : "confirm 2");
    });
    game.Step();
    ASSERT_TRUE(game.Tap("Notifications/Notification2/ConfirmButton"));
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm 2"}));
    EXPECT_FALSE(popup->IsOpen());
    // Layout 4 takes only a confirm: the decline stored before stays, with no button to reach it.
    popup->OpenNotification("Noted", Notifications_UI::Callback());
    EXPECT_TRUE(static_cast<bool>(popup->onDecline));
    game.Step();
    ASSERT_TRUE(game.Tap("Notifications/Notification4/ConfirmButton"));
    // The confirm stored here was empty, so the tap closes the popup and adds no call; the count
    // stays at 1.
    EXPECT_EQ(calls.size(), 1u);
    popup->OpenNotification("Once more?", [&] { calls.push_back("decline 3"); }, [&] { calls.push_back("confirm 3"); });
    game.Step();
    ASSERT_TRUE(game.Tap("Notifications/Notification2/DeclineButton"));
    EXPECT_EQ(calls.back(), "decline 3");
    popup->OpenNotification("Forced", [&] { calls.push_back("never"); });
    // A forced close hides the layout without running the stored callback: "never" is not recorded
    // and "decline 3" remains the last call.
    popup->ForceCloseNotification();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(ShownLayout(), "");
    EXPECT_EQ(calls.back(), "decline 3");
}

TEST_F(PopupsTest, OpeningPopsTheLayoutAndARespawnHidesIt) {
    popup->OpenNotification("Pop", Notifications_UI::Callback());
    engine::Transform* layout = GameHarness::Find("Notifications/Notification4")->transform();
    EXPECT_EQ(layout->localScale(), popup->initScaleOpen);
    // Frames for 90% of the opening time at 60 frames per second; a speed of 2 would give about
    // 27. At that point the scale is beyond 1, because the pop overshoots before it settles.
    game.Step(static_cast<int>(0.9f / popup->openAnimSpeed * 60));
    EXPECT_GT(layout->localScale().x, 1.0f);
    game.StepSeconds(1);
    // One more second is enough for the animation to end near its normal size.
    EXPECT_NEAR(layout->localScale().x, 1.0f, 0.02f);
    // The survivor's respawn hides every layout.
    const auto& listeners = PlayerManager::instance().playerDeathListeners;
    // The popup must be registered exactly once. The cast turns it into the interface pointer that
    // the list holds, which may differ from the address of the object itself.
    ASSERT_EQ(std::count(listeners.begin(), listeners.end(), static_cast<IPlayerDeathListener*>(popup)), 1);
    // Called directly, so the hiding is tested without having to let the survivor die.
    popup->OnPlayerRespawn();
    EXPECT_EQ(ShownLayout(), "");
}

}  // namespace
