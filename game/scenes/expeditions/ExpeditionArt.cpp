/*
 * Makes the world-space art of the expeditions in code and registers it under string names, so
 * that a background part, a loot box or a particle burst can be instantiated by name. One table of
 * looks drives the backgrounds: a loop over it registers two parts per location, both made by the
 * same builder from sprite paths derived from the id. The loot boxes are registered per kind in
 * the same way. A box refers to its puff and star burst by template name only, so those two have
 * to be registered as well before a box can spawn them.
 */
#include "game/scenes/expeditions/ExpeditionArt.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleSystem.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/LootBox.h"
#include "game/expeditions/WorldPart.h"
#include "game/scenes/main/ShelterSceneArt.h"

namespace game::expeditions {

namespace {

// Draw order of a location's world: the far hills, the near scenery, the ground, then the boxes
// and the characters (the survivor's renderers sort from 0, the enemies' from 20).
constexpr int kFarOrder = -300;
constexpr int kMidOrder = -200;
constexpr int kGroundOrder = -100;
// Offsets from this order place the box's companions: the glow goes to -11, just under the box,
// and the puff to -5, over the box but still under the survivor's 0.
constexpr int kLootOrder = -10;

// Creates one picture as a child of the part. The renderer is given the sprite's name instead of a
// sprite, unlike the loot box, which fetches its sprites while it is built. Every layer sits at z
// 0, so the sorting order alone decides which covers which.
engine::SpriteRenderer* Layer(engine::Transform* parent, const std::string& name, const std::string& sprite, int order,
                              float y = 0) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->setLocalPosition({0, y, 0});
    auto* renderer = object->AddComponent<DeferredSpriteRenderer>();
    renderer->spriteName = sprite;
    renderer->setSortingOrder(order);
    return renderer;
}

// Both parts of a location share the far and ground pictures and differ in the middle one. For
// "suburbs" the center part takes locations/suburbs/mid_center and the loop part
// locations/suburbs/mid_loop.
engine::GameObject* BuildPart(engine::Transform* parent, const std::string& id, bool center) {
    engine::GameObject* root = engine::GameObject::Create(center ? "CenterPart" : "LoopPart", parent);
    // Must equal the width declared for the part's address in RegisterLocationParts; both read
    // PartWidth, 8 units.
    root->AddComponent<WorldPart>()->width = PartWidth;
    const std::string base = "locations/" + id + "/";
    Layer(root->transform(), "Far", base + "far", kFarOrder);
    Layer(root->transform(), "Mid", base + (center ? "mid_center" : "mid_loop"), kMidOrder);
    Layer(root->transform(), "Ground", base + "ground", kGroundOrder);
    return root;
}

// The kind is both the end of the template name and the end of the sprite name, so a new kind
// needs a picture called "loot/" plus that kind.
engine::GameObject* BuildLootBox(engine::Transform* parent, const std::string& kind) {
    engine::GameObject* root = engine::GameObject::Create("LootBox", parent);
    root->setLayer(LocationPlayerMove::LootLayer);
    engine::GameObject* shine = engine::GameObject::Create("Shine", root->transform());
    auto* glow = shine->AddComponent<engine::SpriteRenderer>();
    glow->sprite = engine::Sprites::Get("loot/shine");
    glow->setSortingOrder(kLootOrder - 1);
    engine::GameObject* art = engine::GameObject::Create("Art", root->transform());
    auto* picture = art->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Get("loot/" + kind);
    picture->setSortingOrder(kLootOrder);
    // The box and its glow take the tap, also where the survivor kneeling at it covers them; the
    // walker stops at the glow's edge, so he kneels beside the box rather than over it.
    auto* collider = root->AddComponent<engine::BoxCollider2D>();
    // With the offset below, the area spans x from -0.85 to 0.85 and y from -0.35 to 0.95 around
    // the root, so most of it lies above the box's origin.
    collider->size = {1.7f, 1.3f};
    collider->offset = {0, 0.3f};
    auto* box = root->AddComponent<LootBox>();
    box->shineParticle = shine;
    box->boxColider = collider;
    box->spriteRenderer = picture;
    // True for one of the nine registered kinds; a renamed pile would silently become an ordinary
    // box.
    box->IsResource = kind == "resource_pile";
    box->poofParticleParitcle = PuffTemplate;
    box->explosionEffect_UI = StarBurstTemplate;
    return root;
}

// A one-shot puff: the continuous rate is zero and all 24 particles leave at time 0, so the last
// is gone after 0.8 seconds, the longest lifetime.
engine::GameObject* BuildPuff(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("LootPuff", parent);
    auto* puff = root->AddComponent<engine::ParticleSystem>();
    puff->main.loop = false;
    puff->main.duration = 0.4f;
    puff->main.startLifetime = {0.4f, 0.8f};
    puff->main.startSpeed = {0.6f, 1.6f};
    puff->main.startSize = {0.12f, 0.3f};
    puff->main.startColor = {engine::Color::FromRgba8(230, 214, 190, 220), engine::Color::FromRgba8(160, 140, 120, 200)};
    // Negative, so the dust drifts slightly upward instead of falling.
    puff->main.gravityModifier = -0.05f;
    puff->emission.rateOverTime = 0;
    puff->emission.bursts = {{0, 24}};
    puff->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    puff->shape.radius = 0.3f;
    puff->sprite = engine::Sprites::Get("effects/puff");
    puff->setSortingOrder(kLootOrder + 5);
    return root;
}

// A burst of stars over a found-items cell when its icon lands.
engine::GameObject* BuildStarBurst(engine::Transform* parent) {
    // The root needs a RectTransform because the stars are drawn on a canvas; their speeds and
    // sizes are therefore in canvas units, far larger numbers than the puff's world units.
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LootStars", parent);
    static_cast<engine::RectTransform*>(root->transform())->setSizeDelta({10, 10});
    auto* stars = root->AddComponent<engine::UiParticleSystem>();
    stars->burstCount = 14;
    stars->minSpeed = 160;
    stars->maxSpeed = 420;
    stars->minLifetime = 0.35f;
    stars->maxLifetime = 0.7f;
    stars->minSize = 16;
    stars->maxSize = 30;
    stars->gravity = 300;
    stars->palette = {engine::Color::FromRgba8(255, 214, 102), engine::Color::FromRgba8(255, 244, 200),
                      engine::Color::FromRgba8(255, 170, 60)};
    stars->sprite = engine::Sprites::Get("loot/star");
    // Started last, once the count, ranges, palette and sprite are in place.
    stars->Play();
    return root;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Each row holds the id, the scene name and the sky colour.
const std::vector<LocationLook>& LocationLooks() {
    static const std::vector<LocationLook> looks = {
        {"crash_site", "Location_crash_site", engine::Color::FromRgba8(132, 150, 168)},
        {"suburbs", "Location_suburbs", engine::Color::FromRgba8(150, 170, 186)},
        {"dark_forest", "Location_dark_forest", engine::Color::FromRgba8(70, 86, 96)},
        {"junkyard", "Location_junkyard", engine::Color::FromRgba8(168, 150, 120)},
        {"old_mine", "Location_old_mine", engine::Color::FromRgba8(96, 92, 104)},
        {"abandoned_fort", "Location_abandoned_fort", engine::Color::FromRgba8(140, 128, 136)},
        {"wasteland", "Location_wasteland", engine::Color::FromRgba8(196, 164, 120)},
    };
    return looks;
}

// Compares ids exactly and returns null for an unknown one, so callers must check. The pointer
// leads into the static table and must not be deleted.
const LocationLook* FindLook(const std::string& id) {
    for (const LocationLook& look : LocationLooks())
        if (look.id == id) return &look;
    return nullptr;
}

// Registers two addresses for each look, fourteen for the seven rows; a new row in the table needs
// no change here.
void RegisterLocationParts() {
    for (const LocationLook& look : LocationLooks()) {
        for (const bool center : {true, false}) {
            const std::string address = "locations/" + look.id + (center ? "/center" : "/loop");
            const std::string id = look.id;
            // The id and the flag are captured by value, because the builder can run long after
            // this loop's variables are gone.
            engine::Addressables::RegisterTemplate(address, [id, center](engine::Transform* parent) {
                return BuildPart(parent, id, center);
            });
            // Declared by address, so the width is known without a part having been built.
            WorldPart::DeclareTemplateWidth(address, PartWidth);
        }
    }
}

// Makes the boxes' templates from a list of kinds, then the two effects under the names that
// BuildLootBox writes into each box.
void RegisterLootTemplates() {
    for (const char* kind :
         {"crate", "cabinet", "junk", "locker", "military_crate", "pouch", "supply_drop", "toolbox", "resource_pile"}) {
        const std::string name = kind;
        engine::Templates::Register("loot/" + name, [name](engine::Transform* parent) { return BuildLootBox(parent, name); });
    }
    engine::Templates::Register(PuffTemplate, BuildPuff);
    engine::Templates::Register(StarBurstTemplate, BuildStarBurst);
}

}  // namespace game::expeditions
