#include "game/scenes/main/MainScene.h"

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/frame/NotificationsPopup.h"
#include "game/scenes/items/EquipmentScreen.h"
#include "game/scenes/main/SurvivorScreens.h"
#include "game/services/FbInit.h"
#include "game/services/TenjinManager.h"
#include "game/shelter/SheltersTowerController.h"

namespace game {

namespace {

// So far the shelter camera, the tower with its two surface houses, the equipment screen with the
// item hub's containers, the survivor's HUD and panels, the popup and the services' objects; the
// rooms and the other panels come with their issues.
void BuildMainScene(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;
    camera->backgroundColor = engine::Color::FromRgba8(32, 30, 34);
    cameraObject->transform()->setPosition({0, 0, -10});

    engine::GameObject* tower = engine::GameObject::Create("SheltersTower");
    auto* controller = tower->AddComponent<SheltersTowerController>();
    engine::GameObject* before = engine::GameObject::Create("HouseBeforeComic", tower->transform());
    engine::GameObject* after = engine::GameObject::Create("HouseAfterComic", tower->transform());
    after->SetActive(false);
    controller->houseModelBeforeComic = before;
    controller->houseModelAfterComic = after;

    engine::EventSystem::GetOrCreate();
    BuildEquipmentScreen();
    BuildSurvivorScreens();
    BuildNotificationsPopup();
    engine::GameObject::Create("TenjinManager")->AddComponent<TenjinManager>();
    engine::GameObject::Create("FbInit")->AddComponent<FbInit>();
}

}  // namespace

void RegisterMainScene() {
    engine::SceneManager::RegisterBuilder("MainGameScene", BuildMainScene);
    RegisterSurvivorTemplates();
}

}  // namespace game
