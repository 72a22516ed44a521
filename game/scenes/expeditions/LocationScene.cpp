/*
 * Registers a builder for each location scene and, when one is opened, assembles the scene in
 * code. The builder first makes sure ExpeditionsManager holds the location that the scene's look
 * names, then creates the world with its holders, the walker with the cameras, and one object
 * carrying the run, fight and skill controllers. These are wired to each other by pointers, and
 * the panel comes last because it takes two of them. Templates are registered along with the
 * builders, so the names used during a run can be resolved.
 */
#include "game/scenes/expeditions/LocationScene.h"

#include "engine/assets/Templates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/GrenadesAnimationsController.h"
#include "game/expeditions/skills/SkillController.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/MatchCameraWidth.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/player/AnimationController.h"
#include "game/scenes/expeditions/ExpeditionArt.h"
#include "game/scenes/expeditions/LocationPanel.h"
#include "game/scenes/expeditions/LocationRoomPanels.h"

namespace game {

namespace {

using namespace expeditions;

// Loot boxes are placed at local y 0.64 by the run: their holder stands that much lower, so the
// boxes rest on the ground line.
constexpr float kLootRest = 0.64f;

// The survivor and the camera both hang under Walker, the object given to movingObject, so moving
// that one transform carries the two along together. The Player root above it holds the component
// and does not have to move.
LocationPlayerMove* BuildWalker(engine::Transform* world, const LocationLook& look) {
    engine::GameObject* player = engine::GameObject::Create("Player", world);
    auto* walker = player->AddComponent<LocationPlayerMove>();
    engine::GameObject* moving = engine::GameObject::Create("Walker", player->transform());
    walker->movingObject = moving->transform();
    engine::GameObject* survivor = engine::Templates::Instantiate("characters/survivor", moving->transform());
    // Instantiate may give null; the walker is then built without this figure, and
    // animationController keeps the value it had.
    if (survivor) walker->animationController = survivor->GetComponent<AnimationController>();

    engine::GameObject* cameraObject = engine::GameObject::Create("LocationCamera", moving->transform());
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setLocalPosition({CameraAhead, CameraHeight, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = CameraHalfHeight;
    camera->backgroundColor = look.sky;
    cameraObject->AddComponent<MatchCameraWidth>()->sceneWidth = SceneWidth;
    cameraObject->AddComponent<engine::AudioListener>();
    walker->cameraTransform = cameraObject->transform();
    walker->myCamera = camera;
    // The first expedition's overlay camera sees what the location camera sees; it stays off until
    // the walker starts it.
    engine::GameObject* tutorialObject = engine::GameObject::Create("TutorialCamera", cameraObject->transform());
    // Its object has no offset from the location camera, and its half height and scene width are
    // the same. Change these for one camera and the other has to follow, or the two views no
    // longer line up.
    auto* tutorialCamera = tutorialObject->AddComponent<engine::Camera>();
    tutorialCamera->orthographicSize = CameraHalfHeight;
    tutorialObject->AddComponent<MatchCameraWidth>()->sceneWidth = SceneWidth;
    tutorialCamera->depth = camera->depth - 1;
    tutorialCamera->setEnabled(false);
    walker->tutorialCamera = tutorialCamera;
    return walker;
}

void BuildLocation(const LocationLook& look, engine::Scene&) {
    ExpeditionsManager& manager = ExpeditionsManager::instance();
    // A trip that already chose this location is left as it is, part widths included. The branch
    // runs when no location is set or when the one set has another id, and then it replaces that
    // location.
    if (!manager.actualLocation || manager.actualLocation->Id != look.id) {
        // Opened on its own (for looking and testing): the location runs without a trip before it,
        // on the data read here when no start-up read it.
        GameDataManager& registry = GameDataManager::instance();
        // Only the items pointer is tested, and it stands for the whole set: if it is there,
        // nothing is read. The registry gets the addresses of the bundle's members, not copies
        // made here.
        if (!registry.itemsGameData) {
            const GameDataBundle& data = GameDataLoader::Get();
            registry.InitGameData(&data.itemsGameData, &data.offersGameData, &data.sheltersGameData, &data.questGameData,
                                  &data.commonGameData, &data.inGameSettingsGameData, &data.locationGameData);
        }
        // Has to follow the block above, because the lookup by id needs the registry to be filled.
        manager.actualLocation = registry.GetLocationSettingsDataByID(look.id);
        manager.AcquiredEquipmentInExpedition.Init();
        manager.loopPartWidth = PartWidth;
        manager.centerPartWidth = PartWidth;
        engine::Debug::Log("Location " + look.id + " opened on its own");
    }
    engine::EventSystem::GetOrCreate();
    engine::GameObject* world = engine::GameObject::Create("LocationWorld");
    engine::GameObject* parts = engine::GameObject::Create("Parts", world->transform());
    engine::GameObject* loot = engine::GameObject::Create("PickItems", world->transform());
    loot->transform()->setLocalPosition({0, -kLootRest, 0});
    engine::GameObject* enemies = engine::GameObject::Create("Enemies", world->transform());
    engine::GameObject* npcs = engine::GameObject::Create("Npcs", world->transform());
    LocationPlayerMove* walker = BuildWalker(world->transform(), look);

    // The three controllers share this object, which stands beside the world and not under it. The
    // run and the fight point at each other, and the skills point at the fight.
    engine::GameObject* run = engine::GameObject::Create("LocationController");
    auto* controller = run->AddComponent<LocationController>();
    controller->locationPlayerMove = walker;
    controller->pickItemHolder = loot->transform();
    controller->locationHolderParts = parts->transform();
    controller->enemyHolder = enemies->transform();
    controller->questNpcHolder = npcs->transform();
    // Takes the template's name, so the choice room must be registered under it before the run
    // creates one.
    controller->choiceRoomColliderGO = ChoiceRoomTemplate;
    controller->worldElementPosX = 0;
    controller->worldEventPosX = 0;
    auto* fight = run->AddComponent<FightController>();
    fight->location = controller;
    controller->fightController = fight;
    fight->_grenadesAnimationsController =
        engine::GameObject::Create("Throws", world->transform())->AddComponent<GrenadesAnimationsController>();
    auto* skills = run->AddComponent<SkillController>();
    skills->fightController = fight;
    // Built last, as the panel takes the finished controller and skills. The pointer it returns
    // closes the loop, giving the controller its way back to the panel.
    controller->location_UI = BuildLocationPanel(controller, skills);
}

}  // namespace

void RegisterLocationScenes() {
    RegisterLocationParts();
    RegisterLootTemplates();
    RegisterLocationPanelTemplates();
    RegisterLocationRoomTemplates();
    // Each builder keeps its own copy of the look, since it runs later, when the scene is opened
    // and the loop's reference is gone. Capturing by reference would leave it dangling.
    for (const LocationLook& look : LocationLooks())
        engine::SceneManager::RegisterBuilder(look.sceneName, [look](engine::Scene& scene) { BuildLocation(look, scene); });
}

}  // namespace game
