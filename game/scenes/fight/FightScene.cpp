/*
 * Builds the development fight in two steps, one scene per step. The "Fight" scene leaves a
 * starter object behind and loads the normal "Loading" scene; the starter waits for the save,
 * fills the hands and backpack where they lack something, hides the shelter and loads the arena
 * scene on top. The arena's builder then creates the world, the fight and skill controllers, the
 * FightArena component and its overlay, and joins them by setting fields. The order matters: the
 * enemy list is read from the loaded game data, and the overlay takes the fight controller out of
 * the arena.
 */
#include "game/scenes/fight/FightScene.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/FightSlotsController_UI.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/expeditions/fight/GrenadesAnimationsController.h"
#include "game/expeditions/skills/SkillController.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/items/EquipmentManager.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/expeditions/FightSlotsPanel.h"
#include "game/scenes/fight/FightArena.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/scenes/fight/SkillsPanel.h"
#include "game/scenes/fight/WinPanel.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

// Used for both the registration and the additive load, so the two names stay the same.
constexpr const char* kArenaScene = "FightArena";
// Over the shelter's panels, under the win panel.
constexpr int kOverlaySortingOrder = 30;
// Far to the side of the shelter's world, so that only the arena is in view.
constexpr engine::Vector3 kArenaOrigin{400, 0, 0};

// The camera has no parent and gets its position from kArenaOrigin directly, while the backdrop
// hangs under `world` and uses local coordinates. Moving the arena means changing the constant,
// not just the transform, or the camera stays behind.
void BuildWorld(engine::Transform* world) {
    engine::GameObject* cameraObject = engine::GameObject::Create("ArenaCamera");
    cameraObject->setTag("MainCamera");
    // The road's edge 200 px under the middle of the screen.
    cameraObject->transform()->setPosition(kArenaOrigin + engine::Vector3{0, 0.625f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Half the visible height, so the view is 6 units high. With 0.625 units for 200 px there are
    // 320 px to a unit, which makes 1920 px from top to bottom.
    camera->orthographicSize = 3.0f;
    camera->depth = 10;
    camera->backgroundColor = engine::Color::FromRgba8(45, 58, 78);
    cameraObject->AddComponent<engine::AudioListener>();

    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", world);
    backdrop->transform()->setLocalPosition({0, 0, 5});
    auto* picture = backdrop->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Get("fight/backdrop");
    // Far below the other sorting orders, so the fighters and effects are drawn over the road.
    picture->setSortingOrder(-100);
}

// Needs `arena->fightController` set beforehand, because the skills panel and the consumables bar
// both receive it here. The button callbacks keep the plain `arena` pointer, and the canvas is not
// a child of the arena, so the arena has to live as long as its buttons can be pressed.
void BuildOverlay(FightArena* arena, SkillController* skills) {
    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("FightUI");
    ScreenCanvas(canvasObject, kOverlaySortingOrder);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* root = canvasObject->transform();

    // The enemy ahead, chosen with the arrows while no fight runs.
    engine::RectTransform* plate = Rect("NamePlate", root, {0.5f, 0}, {940, 210}, {0, 600});
    Picture(plate, "ui/frame", true);
    arena->namePlate = plate->gameObject();
    arena->enemyName = ShadowLabel(Rect("EnemyName", plate, {0.5f, 1}, {640, 80}, {0, -62}), "", type::Title,
                                   TextAnchor::MiddleCenter, colors::Cream, true);
    arena->enemyInfo = ShadowLabel(Rect("EnemyInfo", plate, {0.5f, 0}, {640, 60}, {0, 52}), "", type::Small,
                                   TextAnchor::MiddleCenter, colors::Parchment);
    // A layer as large as the plate: the buttons can be anchored to the plate's edges and still be
    // hidden together through `choiceButtons`, with the name and info left visible.
    engine::RectTransform* choice = Fill("Choice", plate);
    RaisedButton("PrevEnemy", choice, {0, 0.5f}, {130, 130}, {90, 0}, "\u2039", ButtonStyle::Neutral,
                 [arena] { arena->NextEnemy(-1); });
    RaisedButton("NextEnemy", choice, {1, 0.5f}, {130, 130}, {-90, 0}, "\u203a", ButtonStyle::Neutral,
                 [arena] { arena->NextEnemy(1); });
    RaisedButton("FightButton", choice, {0.5f, 0}, {420, 130}, {0, -110}, "FIGHT!", ButtonStyle::Danger,
                 [arena] { arena->Go(); }, "ui/icon_damage");
    arena->choiceButtons = choice->gameObject();

    // The skills along the bottom, under the plate.
    arena->skillsPanel = BuildSkillsPanel(root, skills, arena->fightController.get());
    // The consumables bar in the sky over the fighters, counted from the hands and backpack.
    arena->fightSlots = BuildFightSlotsPanel(root, arena->fightController.get(), nullptr);
    // The shared builder places the bar for its own screen, so it is moved here. Both anchors on
    // one point at the top centre keep the bar's size fixed and make the position below an offset
    // from the top edge.
    auto* slotsRect = static_cast<engine::RectTransform*>(arena->fightSlots->transform());
    slotsRect->setAnchorMin({0.5f, 1});
    slotsRect->setAnchorMax({0.5f, 1});
    // Under the survivor's bars and clear of the enemy's health bar.
    slotsRect->setAnchoredPosition({0, -395});
    slotsRect->setLocalScale({0.78f, 0.78f, 1});

    // After a death.
    engine::RectTransform* banner = Fill("DefeatBanner", root);
    DimBackground(banner);
    engine::RectTransform* window = Window("Window", banner, {0.5f, 0.5f}, {820, 560});
    TitleRibbon(window, "DEFEATED");
    // The skull is only a picture, so it must not catch touches.
    Picture(Rect("Skull", window, {0.5f, 1}, {170, 170}, {0, -200}), "fight/skull")->raycastTarget = false;
    ShadowLabel(Rect("Text", window, {0.5f, 1}, {720, 60}, {0, -330}), "The survivor fell. Get up and fight on.",
                type::Small, TextAnchor::MiddleCenter, colors::Parchment);
    RaisedButton("TryAgain", window, {0.5f, 0}, {420, 130}, {0, 90}, "GET UP", ButtonStyle::Action,
                 [arena] { arena->TryAgain(); });
    arena->defeatBanner = banner->gameObject();
    // Hidden once its parts are in place; the arena keeps the reference to bring it up after a
    // death.
    banner->gameObject()->SetActive(false);
}

// Collects the enemies in the order of their first appearance, each location's ordinary enemies
// before its bosses. With locations {a, b, boss c} and {b, d} the result is a, b, c, d. The
// pointers still belong to the game data, and without locations the list is empty.
std::vector<const EnemyData*> LocationEnemies() {
    std::vector<const EnemyData*> list;
    auto add = [&list](const EnemyData* enemy) {
        // Skips empty entries and compares by pointer, so an enemy shared by several locations is
        // listed once. The plain search keeps the order, which a set would not.
        if (enemy && std::find(list.begin(), list.end(), enemy) == list.end()) list.push_back(enemy);
    };
    for (const LocationSettingsData* location : GameDataLoader::Get().locationGameData.locations) {
        for (const LocationEnemyData& e : location->locationEnemys) add(e.enemy);
        for (const EnemysExpeditionPosition& boss : location->bosess) add(boss.enemy);
    }
    return list;
}

// Runs when the starter loads the arena scene, after the save and game data are there. The fight
// controller and enemy list are set before the overlay is built, since the overlay reads the
// controller.
void BuildArenaScene(engine::Scene&) {
    engine::GameObject* world = engine::GameObject::Create("Arena");
    world->transform()->setPosition(kArenaOrigin);
    BuildWorld(world->transform());
    engine::GameObject* fightObject = engine::GameObject::Create("FightController");
    auto* fight = fightObject->AddComponent<FightController>();
    auto* skills = fightObject->AddComponent<SkillController>();
    skills->fightController = fight;
    // The throws hang under the arena's world, so they share its far-off origin.
    fight->_grenadesAnimationsController =
        engine::GameObject::Create("Throws", world->transform())->AddComponent<GrenadesAnimationsController>();
    auto* arena = world->AddComponent<FightArena>();
    arena->world = world->transform();
    arena->fightController = fight;
    arena->enemies = LocationEnemies();
    BuildOverlay(arena, skills);
    arena->winPanel = BuildWinPanel();
}

// Waits for the save, arms the survivor and opens the arena over the hidden shelter.
class FightSceneStarter : public engine::Component {
public:
    void Start() override { StartCoroutine(OpenWhenLoaded()); }

private:
    // Runs across the scene change: first the wait, then the equipment, then the hiding of the
    // shelter and last the arena, which therefore finds the hands and backpack ready.
    engine::Routine OpenWhenLoaded() {
        // The starter exists before the game manager does, so HasInstance has to be asked first;
        // the second half is evaluated only once there is an instance.
        co_await engine::Until([] { return GameManager::HasInstance() && GameManager::instance().isLoad; });
        EquipmentManager& hub = EquipmentManager::instance();
        // A weapon already in the hands is kept; the machete is only for a survivor without one.
        if (!hub.GetEquipedWeapon()) {
            const ItemData* pushedOut = nullptr;
            float pushedCondition = 1;
            int pushedCount = 0;
            hub.AddToOnHand(GameDataManager::instance().TryGetItemDataById("machete"), 1, 1, pushedOut, pushedCondition,
                            pushedCount);
            hub.RefreshAllEquipment();
        }
        // Something for the consumables bar to count: med-kits and a grenade, no molotov (its cell
        // offers the advertisement refill).
        GameDataManager& data = GameDataManager::instance();
        // Filled up only from zero: no med-kits become two, while a single one stays a single one.
        if (hub.GetItemCountFromBackpack("medkit") == 0) hub.AddToBackpack(data.TryGetItemDataById("medkit"), 2, 1, false);
        if (hub.GetItemCountFromBackpack("grenade") == 0) hub.AddToBackpack(data.TryGetItemDataById("grenade"), 1, 1, false);
        GameManager::instance().DeactivGameCamera();
        // The shelter's overlays follow its camera; out of the way while the arena is up.
        if (engine::GameObject* overlays = engine::GameObject::Find("ShelterTowerUI")) overlays->SetActive(false);
        // Additive, so the shelter scene and its objects stay loaded underneath.
        engine::SceneManager::LoadScene(kArenaScene, engine::LoadSceneMode::Additive);
        // Leaves the new scene a frame to start its components before the message that scripts
        // wait for.
        co_await engine::NextFrame();
        engine::Debug::Log("Fight arena ready");
    }
};

// The starter must be marked to survive before "Loading" replaces this scene, otherwise it would
// go with the scene and the arena would never open.
void BuildFightScene(engine::Scene&) {
    engine::GameObject* starter = engine::GameObject::Create("FightSceneStarter");
    engine::GameObject::DontDestroyOnLoad(starter);
    starter->AddComponent<FightSceneStarter>();
    engine::SceneManager::LoadScene("Loading");
}

}  // namespace

// Only makes the names known and builds nothing yet. Has to run before "Fight" is loaded.
void RegisterFightScene() {
    engine::SceneManager::RegisterBuilder("Fight", BuildFightScene);
    engine::SceneManager::RegisterBuilder(kArenaScene, BuildArenaScene);
}

}  // namespace game
