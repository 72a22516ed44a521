#include "game/scenes/main/MainScene.h"

#include <utility>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameDataManager.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/scenes/expeditions/ExpeditionScenes.h"
#include "game/scenes/frame/NotificationsPopup.h"
#include "game/scenes/items/EquipmentScreen.h"
#include "game/scenes/main/ShelterWorld.h"
#include "game/scenes/main/RadioStationPanel.h"
#include "game/scenes/main/SurvivorScreens.h"
#include "game/scenes/shop/ShopScreens.h"
#include "game/services/FbInit.h"
#include "game/services/TenjinManager.h"

namespace game {

namespace {

// The first expedition: the crash site, with a bat in the hands to fight with.
void SetUpExpeditionTutorial() {
    const GameDataManager& data = GameDataManager::instance();
    ExpeditionTutorial& tutorial = ExpeditionTutorial::instance();
    tutorial.TutorialLocation = data.GetLocationSettingsDataByID("crash_site");
    tutorial._initialItems.clear();
    for (const auto& [id, count] : {std::pair<const char*, int>{"baseball_bat", 1}})
        if (const ItemData* item = data.TryGetItemDataById(id)) tutorial._initialItems.push_back({item, count});
}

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
    BuildShopScreens();
    engine::GameObject::Create("TenjinManager")->AddComponent<TenjinManager>();
    engine::GameObject::Create("FbInit")->AddComponent<FbInit>();
    SetUpExpeditionTutorial();
}

}  // namespace

void RegisterMainScene() {
    engine::SceneManager::RegisterBuilder("MainGameScene", BuildMainScene);
    RegisterShelterTemplates();
    RegisterSurvivorTemplates();
    RegisterExpeditionScenes();
    RegisterShopTemplates();
    RegisterRadioStationTemplates();
}

}  // namespace game
