/*
 * Puts the shelter's rooms together from code: a registered template is a function that builds one
 * room under a given parent. BuildRoom creates the sprites, calls the function that attaches the
 * room's Shelter component, then hands that component its doors, build effect and walking graph.
 * The component must therefore exist before the wiring that follows it. Positions are local to the
 * room's centre, with the shaft at x -7.1 and the interior centred at 1.3.
 */
#include "game/scenes/main/RoomTemplates.h"

#include <functional>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/player/Node.h"
#include "game/player/NodeSystem.h"
#include "game/scenes/main/RadioStationPanel.h"
#include "game/scenes/main/ShelterLayout.h"
#include "game/scenes/main/ShelterSceneArt.h"
#include "game/shelter/BuildEffectAnim.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/rooms/bedroom/BedroomShelter.h"
#include "game/shelter/rooms/crafting/ClothingWorkshopShelter.h"
#include "game/shelter/rooms/crafting/GunsmithWorkshopShelter.h"
#include "game/shelter/rooms/crafting/KitchenShelter.h"
#include "game/shelter/rooms/crafting/PharmacyShelter.h"
#include "game/shelter/rooms/distillery/DistilleryShelter.h"
#include "game/shelter/rooms/fridge/FridgeShelter.h"
#include "game/shelter/rooms/garden/GardenShelter.h"
#include "game/shelter/rooms/gym/GymShelter.h"
#include "game/shelter/rooms/power/PowerGeneratorShelter.h"
#include "game/shelter/rooms/repair/RepairWorkshopShelter.h"
#include "game/shelter/rooms/storage/StorageShelter.h"
#include "game/shelter/rooms/storage/WeaponStorageShelter.h"
#include "game/shelter/rooms/workshop/WorkshopShelter.h"

namespace game {

namespace {

using namespace shelter;
using engine::Vector3;

// The picture is kept by name and fetched when it is first drawn. With an empty name nothing is
// drawn until the caller sets the sprite itself, as the front light does.
engine::SpriteRenderer* SpriteAt(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                 Vector3 position, int order) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->setLocalPosition(position);
    auto* renderer = object->AddComponent<DeferredSpriteRenderer>();
    renderer->spriteName = sprite;
    renderer->setSortingOrder(order);
    return renderer;
}

// The floor path of a room from the elevator door to its far wall: designers' data. The first node
// is the elevator node that joins the rooms above and below; the survivor's random targets are
// drawn from the second node to the third from last.
void AddWalkingGraph(engine::Transform* room, Shelter* shelter) {
    engine::GameObject* graphObject = engine::GameObject::Create("Nodes", room);
    auto* graph = graphObject->AddComponent<NodeSystem>();
    // The order matters twice: the first entry becomes the elevator node, and the working spot is
    // picked by its index in this list.
    const float xs[] = {ShaftX, -4.9f, -2.0f, 1.0f, 4.0f, 7.2f};
    Node* previous = nullptr;
    for (const float x : xs) {
        engine::GameObject* nodeObject = engine::GameObject::Create("Node", graphObject->transform());
        nodeObject->transform()->setLocalPosition({x, NodeY, 0});
        auto* node = nodeObject->AddComponent<Node>();
        node->nodeSystem = graph;
        if (!previous) node->nodeType = NodeType::Elevator;
        // Neighbours are linked from both sides, so that a path can lead away from the elevator
        // and back to it.
        if (previous) {
            previous->AddNeighber(node);
            node->AddNeighber(previous);
        }
        previous = node;
    }
    // The survivor's working spot, in the middle of the room.
    const auto& animations = GameDataLoader::Get().playerAnimations;
    // GetType needs the concrete kind of room, so the component has to be attached before the
    // graph is built.
    const std::string pose = shelter->GetType() == ShelterType::Gym ? "exercise" : "work_standing";
    for (const PlayerAnimationData* animation : animations) {
        // If no animation has the wanted id, the room simply gets no working spot. The loop goes
        // on after a match, so a repeated id would add a second spot.
        if (!animation || animation->Id != pose) continue;
        NodeIdleSetting spot;
        // Indices start at zero, so child 3 is the node at x 1.0, the nearest to the interior's
        // centre at 1.3. This holds only while the nodes are the sole children of the graph
        // object.
        spot.node = graphObject->transform()->GetChild(3)->gameObject()->GetComponent<Node>();
        spot.animation = animation;
        spot.faceDir = FaceDir::Right;
        shelter->idleSettings.push_back(spot);
    }
}

// The addKind function must attach a Shelter to the object it is given and return it; the result
// is dereferenced without a check.
engine::GameObject* BuildRoom(engine::Transform* parent, const std::string& name, const std::string& interior,
                              const std::function<Shelter*(engine::GameObject*)>& addKind, bool worksWithSurvivor) {
    engine::GameObject* room = engine::GameObject::Create(name, parent);
    engine::Transform* t = room->transform();
    engine::SpriteRenderer* inside = SpriteAt("Interior", t, "rooms/interior/" + interior, {InteriorX, 0, 0}, order::Room);
    SpriteAt("Shaft", t, "shelter/shaft", {ShaftX, 0, 0}, order::Room);
    // The door leaves stand 0.27 to either side of the shaft's centre, at x -7.37 and -6.83.
    engine::SpriteRenderer* left = SpriteAt("DoorLeft", t, "shelter/door_left", {ShaftX - 0.27f, -1.03f, 0}, order::Doors);
    engine::SpriteRenderer* right = SpriteAt("DoorRight", t, "shelter/door_right", {ShaftX + 0.27f, -1.03f, 0}, order::Doors);
    SpriteAt("DoorFrame", t, "shelter/door_frame", {ShaftX, 0, 0}, order::DoorFrame);

    engine::SpriteRenderer* scaffold = SpriteAt("Construction", t, "shelter/construction", {InteriorX, 0, 0}, order::Construction);
    engine::SpriteRenderer* light = SpriteAt("FrontLight", t, "", {InteriorX, 0, 0}, order::Light);
    // The light has no picture name, so its sprite is set directly and the deferred loading leaves
    // it alone. The scale comes to 1420 by 700, and alpha 0 keeps it invisible until its colour is
    // changed.
    light->sprite = engine::Sprites::White();
    light->transform()->setLocalScale({RoomSize.x * 100, RoomSize.y * 100, 1});
    light->color = engine::Color{1, 1, 1, 0};
    engine::SpriteRenderer* sparks = SpriteAt("Sparkles", t, "shelter/sparkles", {InteriorX, 0, 0}, order::Light);
    sparks->gameObject()->SetActive(false);

    Shelter* shelter = addKind(room);
    shelter->elevatorLeftDoor = left->transform();
    shelter->elevatorRightDoor = right->transform();
    shelter->activActionAnim = worksWithSurvivor;
    auto* effect = room->AddComponent<BuildEffectAnim>();
    effect->frontLight = light;
    effect->targetZscale = inside->transform();
    effect->particleObject = sparks->gameObject();
    shelter->buildEffectAnim = effect;
    // This sits on the room and not on the scaffold, so hiding the scaffold does not disable the
    // component that has to show it again.
    auto* look = room->AddComponent<ConstructionScaffold>();
    look->room = shelter;
    look->scaffold = scaffold->gameObject();
    scaffold->gameObject()->SetActive(false);

    auto* area = room->AddComponent<engine::BoxCollider2D>();
    // The area spans x -5.8 to 8.4, which leaves the shaft out. It is 6.6 high where rooms repeat
    // every 7, so a strip of 0.4 stays free between the areas of two stacked rooms.
    area->size = {RoomSize.x, RoomSize.y - 0.4f};
    area->offset = {InteriorX, 0};
    AddWalkingGraph(t, shelter);
    return room;
}

template <class Kind>
void Register(const std::string& name, const std::string& interior, bool worksWithSurvivor) {
    // The function runs long after this call has returned, so it keeps its own copies of the
    // strings.
    engine::Templates::Register("rooms/" + name, [name, interior, worksWithSurvivor](engine::Transform* parent) {
        return BuildRoom(parent, name, interior, [](engine::GameObject* room) -> Shelter* { return room->AddComponent<Kind>(); },
                         worksWithSurvivor);
    });
}

}  // namespace

void RegisterRoomTemplates() {
    Register<GardenShelter>("garden", "garden", true);
    Register<KitchenShelter>("kitchen", "kitchen", true);
    Register<GymShelter>("gym", "gym", true);
    Register<GunsmithWorkshopShelter>("gunsmith", "gunsmith", true);
    Register<BedroomShelter>("bedroom", "bedroom", false);
    Register<PharmacyShelter>("pharmacy", "pharmacy", true);
    Register<FridgeShelter>("fridge", "fridge", false);
    Register<StorageShelter>("storage", "storage", false);
    Register<DistilleryShelter>("distillery", "distillery", true);
    Register<RepairWorkshopShelter>("repair_workshop", "repair_workshop", true);
    // The radio station's component is attached by a function instead of a plain AddComponent, so
    // it cannot go through Register.
    engine::Templates::Register("rooms/radio_station", [](engine::Transform* parent) {
        return BuildRoom(parent, "radio_station", "radio_station", AddRadioStation, false);
    });
    Register<PowerGeneratorShelter>("power_generator", "power_generator", false);
    Register<ClothingWorkshopShelter>("clothing_workshop", "clothing_workshop", true);
    Register<WorkshopShelter>("workshop", "workshop", true);
    Register<WeaponStorageShelter>("weapon_storage", "weapon_storage", false);
    // The lounge has no class of its own and runs on the base Shelter.
    Register<Shelter>("lounge", "lounge", false);
}

}  // namespace game
