/*
 * Builds the shelter as a tree of objects and registers the builders of the pieces that are placed
 * later. Apart from the camera, the world hangs below one tower object, so positions are local to
 * it and derive from shared layout constants. The tower's controller gets references to the
 * containers, houses and ground pieces once they exist. The elevator and the survivor are added
 * last. BuildShelter runs the world first and then the overlays, the room shop and the popups.
 */
#include "game/scenes/main/ShelterWorld.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/GameCameraController.h"
#include "game/frame/MatchCameraWidth.h"
#include "game/player/AnimationController.h"
#include "game/player/Pathfinding.h"
#include "game/player/PlayerShelterMovement.h"
#include "game/scenes/characters/FighterTemplates.h"
#include "game/scenes/main/RoomPopups.h"
#include "game/scenes/main/RoomShop.h"
#include "game/scenes/main/RoomTemplates.h"
#include "game/scenes/main/ShelterLayout.h"
#include "game/scenes/main/ShelterOverlays.h"
#include "game/scenes/main/ShelterSceneArt.h"
#include "game/shelter/ElevatorController.h"
#include "game/shelter/SheltersTowerController.h"
#include "game/shelter/TerrainObstacle.h"

namespace game {

namespace {

using namespace shelter;
using engine::Vector3;

// Deep enough for the room limit with every power generator at its top level, and some below.
constexpr int kEarthTiles = 24;
// Both the height used to find a tile's centre and the step to the next tile, so neighbours meet
// edge to edge. 24 tiles of 14 units reach 336 units down.
constexpr float kEarthTileHeight = 14;

// Drawn once seen: the pictures are rasterised when first drawn.
engine::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent, const std::string& sprite,
                               Vector3 position, int order) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->setLocalPosition(position);
    auto* renderer = object->AddComponent<DeferredSpriteRenderer>();
    renderer->spriteName = sprite;
    renderer->setSortingOrder(order);
    return renderer;
}

// The match and controller components sit on the same object as the camera. The camera stands at z
// -10 because the sprites lie at z 0; what covers what among them is decided by their sorting
// order.
void BuildCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->setTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = CameraHalfHeight;
    camera->backgroundColor = engine::Color::FromRgba8(44, 58, 76);
    object->AddComponent<MatchCameraWidth>()->sceneWidth = SceneWidth;
    object->transform()->setPosition({0, 0, -10});
    auto* controller = object->AddComponent<GameCameraController>();
    controller->myCamera = camera;
    // A flick coasts for about half a second before it dies away.
    controller->decelerationFactor = 8;
}

// One strip of surface with a column of earth tiles under it, grouped below a single object.
void BuildGround(engine::Transform* tower) {
    engine::GameObject* ground = engine::GameObject::Create("Ground", tower);
    Sprite("Surface", ground->transform(), "shelter/surface", {0, SurfaceHeight, 0}, order::Surface);
    for (int i = 0; i < kEarthTiles; ++i) {
        // The first tile's top lies 2.8 below SurfaceHeight and each further one 14 lower. Tile 2
        // has its top at SurfaceHeight - 30.8 and its centre at SurfaceHeight - 37.8.
        const float top = SurfaceHeight - 2.8f - static_cast<float>(i) * kEarthTileHeight;
        // Picture 0 is used for the top tile alone; below it pictures 2 and 1 take turns, so the
        // sequence runs 0, 2, 1, 2, 1.
        Sprite("Earth" + std::to_string(i), ground->transform(), "shelter/earth_" + std::to_string(i == 0 ? 0 : 1 + i % 2),
               {0, top - kEarthTileHeight / 2, 0}, order::Earth);
    }
}

// The picture is a child shifted by InteriorX, which keeps the creator's own origin free for
// whoever places it.
engine::GameObject* BuildDigSite(engine::Transform* parent) {
    engine::GameObject* creator = engine::GameObject::Create("ShelterCreator", parent);
    Sprite("DigSite", creator->transform(), "shelter/dig_site", {InteriorX, 0, 0}, order::DigSite);
    return creator;
}

// One builder serves the different obstacles: the name picks the picture and also labels the
// object.
engine::GameObject* BuildObstacle(engine::Transform* parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create("Obstacle_" + name, parent);
    // Loaded at once: the creator's overlay shows the obstacle's picture.
    engine::SpriteRenderer* art = Sprite("Art", object->transform(), "shelter/obstacles/" + name, {InteriorX, 0, 0}, order::Obstacle);
    art->sprite = engine::Sprites::Get("shelter/obstacles/" + name);
    object->AddComponent<TerrainObstacle>()->spriteRenderer = art;
    return object;
}

// The elevator stands at the top room's stop; the cabin rides below it, one level a room, and
// waits at the top room until the survivor's first ride.
void BuildElevator(engine::Transform* tower) {
    engine::GameObject* elevatorObject = engine::GameObject::Create("Elevator", tower);
    // The height is the top room's position plus the cabin's height within a room, so the cabin,
    // at local zero, starts at that room's stop.
    elevatorObject->transform()->setLocalPosition({ShaftX, FirstElementPos + CabinY, 0});
    engine::SpriteRenderer* cabin = Sprite("Cabin", elevatorObject->transform(), "shelter/elevator_cabin", {0, 0, 0}, order::Cabin);
    engine::GameObject* centre = engine::GameObject::Create("CenterPoint", cabin->transform());
    // The cabin already stands CabinY above the room's position. Subtracting CabinY cancels that,
    // so the point lies at NodeY within the room, and as the cabin's child it rides along.
    centre->transform()->setLocalPosition({0, NodeY - CabinY, 0});
    // A child of the elevator and not of the cabin, so it keeps marking the start while the cabin
    // moves.
    engine::GameObject* start = engine::GameObject::Create("StartPosition", elevatorObject->transform());
    auto* elevator = elevatorObject->AddComponent<ElevatorController>();
    elevator->elevatorRepresentation = cabin->transform();
    elevator->elevatorCenterPoint = centre->transform();
    elevator->elevatorStartPosition = start->transform();
    elevator->elevatorMoveHeight = ElevatorMoveHeight;
    elevatorObject->AddComponent<ElevatorCabinLook>()->cabin = cabin;
}

// The survivor's figure, half as tall as a room, walking at the pace its walk cycle plants its
// feet at; a few seconds of walking between short pauses.
void BuildSurvivor(engine::Transform* tower) {
    constexpr float kScale = 1.5f;
    constexpr float kWalkAtScaleOne = 0.9f;
    engine::GameObject* walker = engine::GameObject::Create("Survivor", tower);
    walker->AddComponent<Pathfinding>();
    AnimationController* figure = BuildFighter("Figure", "survivor", walker->transform(), order::Survivor);
    // The figure is scaled and handed over as the moving object; its parent, the walker, carries
    // the components.
    figure->transform()->setLocalScale({kScale, kScale, 1});
    auto* movement = walker->AddComponent<PlayerShelterMovement>();
    movement->movingObject = figure->transform();
    movement->animationController = figure;
    // A larger figure takes longer strides, so the speed grows with the scale: 0.9 * 1.5 = 1.35.
    // Changing kScale alone keeps the feet from sliding.
    movement->speed = kWalkAtScaleOne * kScale;
    movement->minMoveTime = 3;
    movement->maxMoveTime = 7;
    movement->minIdleTime = 1.2f;
    movement->maxIdleTime = 2.5f;
}

}  // namespace

// Has to run before the tower asks for a template. The creator's address must stay equal to the
// one BuildShelterWorld gives the tower.
void RegisterShelterTemplates() {
    engine::Templates::Register("shelter/creator", BuildDigSite);
    // Each builder holds its own copy of the name; "obstacles/rock", for example, builds an object
    // with the picture "shelter/obstacles/rock".
    for (const char* name : {"rock", "boulder", "concrete", "bunker_door"})
        engine::Templates::Register(std::string("obstacles/") + name,
                                    [name = std::string(name)](engine::Transform* parent) { return BuildObstacle(parent, name); });
    RegisterRoomTemplates();
    RegisterShelterOverlayTemplates();
    RegisterRoomShopTemplates();
    RegisterRoomPopupTemplates();
}

void BuildShelterWorld() {
    BuildCamera();
    engine::GameObject* towerObject = engine::GameObject::Create("SheltersTower");
    engine::Transform* t = towerObject->transform();
    BuildGround(t);
    engine::GameObject* before = engine::GameObject::Create("HouseBeforeComic", t);
    Sprite("House", before->transform(), "shelter/house_before", {-1.5f, SurfaceHeight - 0.1f, 0}, order::House);
    engine::GameObject* after = engine::GameObject::Create("HouseAfterComic", t);
    Sprite("House", after->transform(), "shelter/house_after", {-1.5f, SurfaceHeight - 0.1f, 0}, order::House);
    // Both houses stand on the same spot, so one of them has to be hidden; the world starts with
    // the earlier one.
    after->SetActive(false);

    engine::GameObject* rooms = engine::GameObject::Create("Rooms", t);
    engine::GameObject* obstacles = engine::GameObject::Create("Obstacles", t);
    engine::SpriteRenderer* pit = Sprite("ShaftPit", t, "shelter/shaft_pit", {ShaftX, FirstElementPos + 2.5f, 0}, order::Room);
    engine::GameObject* endTile = engine::GameObject::Create("Bedrock", t);
    Sprite("Rock", endTile->transform(), "shelter/bedrock", {0, 0, 0}, order::Bedrock);
    // Three deeper pieces at 15, 30 and 45 units below the first. As children of the end tile they
    // follow when it is moved.
    for (int i = 1; i < 4; ++i)
        Sprite("Rock" + std::to_string(i), endTile->transform(), "shelter/bedrock_deep", {0, -15.0f * static_cast<float>(i), 0},
               order::Bedrock);

    auto* tower = towerObject->AddComponent<SheltersTowerController>();
    // An address, not an object: it must match a registered template.
    tower->shelterCreatorPrefab = "shelter/creator";
    tower->roomsContainer = rooms->transform();
    tower->terrainObstacleContainer = obstacles->transform();
    tower->groundTile = pit->transform();
    tower->groundEndTile = endTile->transform();
    tower->space = 0;
    tower->elementHeight = ElementHeight;
    // The pit and the elevator are placed from the same constant, which keeps them lined up with
    // the first element.
    tower->currentElementPos = FirstElementPos;
    tower->houseModelBeforeComic = before;
    tower->houseModelAfterComic = after;

    BuildElevator(t);
    BuildSurvivor(t);
}

}  // namespace game

namespace game {

void BuildShelter() {
    BuildShelterWorld();
    BuildShelterOverlays();
    BuildRoomShop();
    BuildRoomPopups();
}

}  // namespace game
