// The frame-kit showcase as a player uses it: the storage window filled by the item hub, its tabs,
// its popups answering back, and a picture of it drawn at a phone's resolution.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/frontend/Screenshot.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Scene.h"
#include "game/items/EquipmentManager.h"
#include "game/scenes/Game.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

class FrameKitShowcaseTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        game::RegisterGame();
        engine::SceneManager::LoadScene("FrameKitShowcase");
        game.StepSeconds(0.5);
    }
};

TEST_F(FrameKitShowcaseTest, TheStorageWindowShowsTheHubsSectionsAndTheirCounts) {
    ASSERT_TRUE(EquipmentManager::instance().isReady);
    const std::string tabs = "Showcase/Window/Content/StoragePage/StoragePanel/SectionTabs/";
    EXPECT_EQ(GameHarness::TextAt(tabs + "FridgeTab/Count"), "5/8");
    EXPECT_EQ(GameHarness::TextAt(tabs + "StorageTab/Count"), "7/13");
    ASSERT_TRUE(game.Tap(tabs + "WeaponTab"));
    EXPECT_TRUE(GameHarness::Find(tabs + "WeaponTab/Select")->activeSelf());
    EXPECT_FALSE(GameHarness::Find(tabs + "FridgeTab/Select")->activeSelf());
    ASSERT_TRUE(game.Tap("Showcase/Window/Content/StoragePage/SortFoodButton"));
    // The food of the general section and the backpack joined the fridge's stacks; one more cell.
    EXPECT_EQ(GameHarness::TextAt(tabs + "FridgeTab/Count"), "6/8");
}

TEST_F(FrameKitShowcaseTest, APopupAnswersThroughItsCallbacks) {
    ASSERT_TRUE(game.Tap("Showcase/Window/Tabs/PopupsTab"));
    ASSERT_TRUE(game.Tap("Showcase/Window/Content/PopupsPage/QuestionButton"));
    game.StepSeconds(0.3);
    EXPECT_EQ(GameHarness::TextAt("Notifications/Notification2/Header"), "Do you really want to destroy this room?");
    ASSERT_TRUE(game.Tap("Notifications/Notification2/DeclineButton"));
    EXPECT_EQ(GameHarness::TextAt("Showcase/Window/Content/PopupsPage/Status"), "Kept the room");
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::Screenshot::Write(dir.File("popups.png")));
    EXPECT_GT(std::filesystem::file_size(dir.File("popups.png")), 20000u);
}

}  // namespace
