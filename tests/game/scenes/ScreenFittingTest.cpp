// The shelter on the three screen shapes a phone may have: the reference 1080 x 1920, a tall
// 1080 x 2340 with its notch, and a wide 1536 x 2048 tablet. Every part of the HUD and of the
// equipment screen lies on the screen, the gem counter clear of the stat bars, the HUD below the
// notch, the shelter's overlays on their rooms, as wide as the world they stand on, and the world
// map's top bar and buttons on the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Equipment_UI.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersTowerController.h"
#include "tests/support/LaterRunTest.h"

namespace {

using testing_support::GameHarness;

struct ScreenShape {
    const char* name;
    int width, height;
    bool notch;  // taller than 16:9
};

class ScreenFittingTest : public testing_support::LaterRunTest, public testing::WithParamInterface<ScreenShape> {
protected:
    static engine::Rect OnScreen(const std::string& path) {
        const engine::GameObject* object = GameHarness::Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        return engine::RectTransformUtility::ScreenRect(static_cast<const engine::RectTransform*>(object->transform()));
    }
    void ExpectInside(const std::string& path) const {
        const engine::Rect r = OnScreen(path);
        const ScreenShape& s = GetParam();
        EXPECT_GE(r.xMin(), -0.5f) << path;
        EXPECT_GE(r.yMin(), -0.5f) << path;
        EXPECT_LE(r.xMax(), static_cast<float>(s.width) + 0.5f) << path;
        EXPECT_LE(r.yMax(), static_cast<float>(s.height) + 0.5f) << path;
    }
};

TEST_P(ScreenFittingTest, TheHudEquipmentAndMapFitAndTheOverlaysStayOnTheWorld) {
    const ScreenShape& shape = GetParam();
    game.SetScreenSize(shape.width, shape.height);
    StartLaterRun();
    game.StepSeconds(2);

    for (const char* part : {"PlayerHUD/Top/Avatar", "PlayerHUD/Top/HealthBar/Bar", "PlayerHUD/Top/EnergyBar/Bar",
                             "PlayerHUD/Top/Currency", "PlayerHUD/Top/Settings", "PlayerHUD/BottomBar/MapPanel/Map",
                             "PlayerHUD/BottomBar/Quests"})
        ExpectInside(part);
    const engine::Rect gems = OnScreen("PlayerHUD/Top/Currency/Gems");
    for (const char* bar : {"PlayerHUD/Top/HealthBar/Bar", "PlayerHUD/Top/HungerBar/Bar", "PlayerHUD/Top/EnergyBar/Bar"})
        EXPECT_FALSE(gems.Overlaps(OnScreen(bar))) << bar;
    // Below a tall phone's notch: the top of the HUD 100 layout units (of 1080 across) down.
    const float unit = static_cast<float>(shape.width) / 1080;
    const float belowTop = static_cast<float>(shape.height) - OnScreen("PlayerHUD/Top/Avatar").yMax();
    if (shape.notch) EXPECT_GE(belowTop, 100 * unit);
    else EXPECT_LT(belowTop, 100 * unit);

    // The world shows the whole width of the shelter, and the build position's overlay (as wide
    // as that width) stands exactly over it.
    const engine::Camera* camera = engine::Camera::main();
    const float y = SheltersManager::instance().sheltersTowerController->currentElementPos;
    const float left = camera->WorldToScreenPoint({-9, y, 0}).x;
    const float right = camera->WorldToScreenPoint({9, y, 0}).x;
    EXPECT_GE(left, -0.5f);
    EXPECT_LE(right, static_cast<float>(shape.width) + 0.5f);
    const engine::Rect overlay = OnScreen("ShelterTowerUI/CreatorOverlay");
    EXPECT_NEAR(overlay.xMin(), left, 2);
    EXPECT_NEAR(overlay.xMax(), right, 2);
    EXPECT_NEAR(overlay.center().y, camera->WorldToScreenPoint({0, y, 0}).y, 2);

    ASSERT_TRUE(game.Tap("PlayerHUD/BottomBar/Storage"));
    game.StepSeconds(1.5);  // its opening pop
    ASSERT_TRUE(EquipmentManager::instance().equipment_UI->IsOpen());
    ExpectInside("EquipmentScreen/Window");
    ExpectInside("EquipmentScreen/Window/TopButtons/CloseButton");
    ExpectInside("EquipmentScreen/Window/TopButtons/BackArrow");
    ASSERT_TRUE(game.Tap("EquipmentScreen/Window/TopButtons/CloseButton"));
    game.StepSeconds(0.5);

    // The world map: its top bar whole and below the notch, its location buttons on the screen.
    ASSERT_TRUE(game.Tap("PlayerHUD/BottomBar/MapPanel/Map"));
    game.StepSeconds(1);
    ExpectInside("WorldMap/Body/SafeArea/TopBar/Close");
    ExpectInside("WorldMap/Body/MapView/Content/Part1/Locations/Location_crash_site");
    const float mapBelowTop = static_cast<float>(shape.height) - OnScreen("WorldMap/Body/SafeArea/TopBar").yMax();
    if (shape.notch) {
        EXPECT_GE(mapBelowTop, 100 * unit - 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFittingTest,
                         testing::Values(ScreenShape{"Reference", 1080, 1920, false}, ScreenShape{"Tall", 1080, 2340, true},
                                         ScreenShape{"Wide", 1536, 2048, false}),
                         [](const testing::TestParamInfo<ScreenShape>& shape) { return shape.param.name; });

}  // namespace
