#include "game/scenes/main/MainScene.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/expeditions/ExpeditionScenes.h"
#include "game/scenes/frame/NotificationsPopup.h"
#include "game/scenes/items/EquipmentScreen.h"
#include "game/scenes/main/ShelterWorld.h"
#include "game/scenes/main/SurvivorScreens.h"
#include "game/services/FbInit.h"
#include "game/services/TenjinManager.h"

namespace game {

namespace {

// So far the shelter (camera, tower, rooms, overlays, room shop and room popups), the equipment
// screen with the item hub's containers, the survivor's HUD and panels, the world map with the
// travel and the location's death panels, the popup and the services' objects; the other panels
// come with their issues.
void BuildMainScene(engine::Scene&) {
    engine::EventSystem::GetOrCreate();
    BuildShelter();
    BuildEquipmentScreen();
    BuildSurvivorScreens();
    BuildExpeditionScreens();
    BuildNotificationsPopup();
    engine::GameObject::Create("TenjinManager")->AddComponent<TenjinManager>();
    engine::GameObject::Create("FbInit")->AddComponent<FbInit>();
}

}  // namespace

void RegisterMainScene() {
    engine::SceneManager::RegisterBuilder("MainGameScene", BuildMainScene);
    RegisterShelterTemplates();
    RegisterSurvivorTemplates();
    RegisterExpeditionScenes();
}

}  // namespace game
