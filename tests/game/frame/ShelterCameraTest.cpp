// The shelter camera: dragging with one finger, the rubber band past the tower's edges and the
// spring back, coasting after a release, no drag for a tower no taller than the view or for a
// touch over the interface; and the game manager's camera operations.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameCameraController.h"
#include "game/frame/GameManager.h"
#include "game/scenes/UiParts.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

class ShelterCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->setTag("MainCamera");
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 8;
        object->transform()->setPosition({0, 0, -10});
        controller = object->AddComponent<GameCameraController>();
        controller->SetGameCameraEdges(9, -60);  // a tall tower: the centre ranges over [-52, 1]
        Step();
    }
    float Y() const { return camera->transform()->position().y; }
    // One finger: down, `frames` frames moving `dy` pixels each, then up.
    void Drag(float dy, int frames, engine::Vector2 at = {540, 960}) {
        engine::Input::FeedTouch(0, engine::TouchPhase::Began, at);
        Step();
        for (int i = 0; i < frames; ++i) {
            at.y += dy;
            engine::Input::FeedTouch(0, engine::TouchPhase::Moved, at);
            Step();
        }
        engine::Input::FeedTouch(0, engine::TouchPhase::Ended, at);
    }

    engine::Camera* camera = nullptr;
    GameCameraController* controller = nullptr;
};

TEST_F(ShelterCameraTest, TheEdgesGiveTheRangeOfTheViewCentre) {
    controller->additionalBotSpace = 2;
    controller->SetGameCameraEdges(17, -30);
    EXPECT_FLOAT_EQ(controller->maxTop, 17);
    EXPECT_FLOAT_EQ(controller->maxBot, -32);
    EXPECT_FLOAT_EQ(controller->MaxY(), 9);
    EXPECT_FLOAT_EQ(controller->MinY(), -24);
    camera->transform()->setPosition({3, 2, -10});
    controller->SetPositionY(-5);
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{0, -5, -10}));
}

TEST_F(ShelterCameraTest, AFingerMovingUpScrollsTheViewDownAndTheViewCoastsAfterTheRelease) {
    controller->SetPositionY(-20);
    Step();
    Drag(30, 10);
    const float released = Y();
    EXPECT_LT(released, -20);
    // While dragging each frame moves a share speed x dt of the finger's change.
    EXPECT_NEAR(controller->accelerationYValue, -(30 * 2 * kDt), 1e-4);
    EXPECT_TRUE(controller->isScroll);
    Step();
    const float step1 = released - Y();
    Step();
    const float step2 = (released - step1) - Y();
    // Coasting: the last drag step, shrinking each frame by the share 0.03 x dt.
    EXPECT_GT(step1, 0.9f);
    EXPECT_NEAR(step2, step1 * (1 - 0.03 * kDt), 1e-3);
}

TEST_F(ShelterCameraTest, PastAnEdgeTheDragSlowsAndAReleaseSpringsTheViewBack) {
    controller->SetPositionY(1);
    Step();
    Drag(-40, 30);  // pulling the view above its top
    const float pulled = Y();
    EXPECT_GT(pulled, 1);
    EXPECT_LT(pulled, 1 + 0.1f * 100);  // the drag speed reaches 0 ten units past the edge
    EXPECT_LT(controller->speedY, controller->camerScrollSpeed);
    Step(120);
    EXPECT_NEAR(Y(), 1, 0.01);  // sprung back, coasting stops at the edge
    EXPECT_FALSE(controller->isScroll);
}

TEST_F(ShelterCameraTest, ATowerNoTallerThanTheViewDoesNotDragButStillSpringsIntoRange) {
    controller->SetGameCameraEdges(9, -7);  // |-7| + |9| = 16: exactly the view
    controller->SetPositionY(5);
    Step();
    Drag(-30, 10);
    // Two frames of the spring toward y = 1 (before the drag and as the finger went down); the
    // drag itself moved nothing.
    EXPECT_NEAR(Y(), 1 + 4 * 0.81f, 1e-3);
    Step(120);
    EXPECT_NEAR(Y(), 1, 0.01);
}

TEST_F(ShelterCameraTest, ATouchOnTheInterfaceDoesNotDragTheShelter) {
    engine::EventSystem::GetOrCreate();
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    game::ui::ScreenCanvas(root, 0);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform* panel = game::ui::Rect("Panel", root->transform(), {0.5f, 0.5f}, {1080, 600});
    game::ui::Panel(panel, engine::Color::white())->raycastTarget = true;
    Step();
    controller->SetPositionY(-20);
    Step();
    EXPECT_FALSE(GameCameraController::IsPointerOverUIObject());
    Drag(10, 10, {540, 840});  // within the panel in the screen's middle
    EXPECT_NEAR(Y(), -20, 1e-3);
    Drag(10, 10, {540, 40});  // the bottom edge, clear of it
    EXPECT_LT(Y(), -20.5f);
}

TEST_F(ShelterCameraTest, TheGameManagerReachesTheCameraTheControllerRegistered) {
    GameManager& manager = GameManager::instance();
    EXPECT_EQ(manager.gameCameraController.get(), controller);
    EXPECT_EQ(manager.GetGameCamera(), camera);
    manager.SetGameCameraEdges(20, -40);
    EXPECT_FLOAT_EQ(controller->maxTop, 20);
    manager.SetCameraPosY(-3);
    EXPECT_FLOAT_EQ(Y(), -3);
    controller->isScroll = true;
    EXPECT_TRUE(manager.IsCameraScroll());
    manager.DeactivGameCamera();
    EXPECT_FALSE(camera->gameObject()->activeSelf());  // hidden even though it is no longer the main camera
    manager.ActivGameCamera();
    EXPECT_TRUE(camera->gameObject()->activeSelf());
}

}  // namespace
