/*
 * Builds the things thrown in a fight entirely from code and registers them as templates, so a
 * throw can create one by name. Each has a flying part with a picture and trail and an explosion;
 * the bottles add a burning rag and a ground fire. The builders only assemble the parts and hand
 * them to GrenadeScript or MolotovScript, which run the throw. AddThrowPath separately gives a
 * fighter the points that the flight follows. The particle systems share one helper, so they all
 * start silent and are layered around one sorting order.
 */
#include "game/scenes/fight/ThrownTemplates.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/GameObject.h"
#include "game/expeditions/fight/GrenadeScript.h"
#include "game/expeditions/fight/GrenadesFlightPath.h"
#include "game/expeditions/fight/MolotovScript.h"
#include "game/player/AnimationController.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Transform;

// Above both fighters and their effects.
constexpr int kThrownSorting = 48;

// A particle system that waits to be played, drawing the named picture.
ParticleSystem* Particles(const std::string& name, Transform* parent, const std::string& sprite, int sortingOffset = 0) {
    // Nothing is emitted by default: the rate is 0 and there is no burst, so each caller has to
    // add one or the other. `sortingOffset` is relative to kThrownSorting, so 2 gives 50 and -1
    // gives 47.
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    // Particles already emitted stay where they are when the object moves on, so a flying bottle
    // leaves its flames behind.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 0;
    ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    ps->sprite = engine::Sprites::Get(sprite);
    ps->setSortingOrder(kThrownSorting + sortingOffset);
    return ps;
}

// Particles heading upwards within `spread` degrees either side of straight up.
void Upwards(ParticleSystem* ps, float spread) {
    // The arc opens counterclockwise from the system's own right side, so turning it by 90 -
    // spread puts its middle straight up. A spread of 35 gives an arc of 70 turned by 55, covering
    // 55 to 125 degrees.
    ps->shape.arc = spread * 2;
    ps->transform()->setLocalEulerAngles({0, 0, 90 - spread});
}

// The burst at impact: a hot flash, sparks flying out and smoke rolling up.
ParticleSystem* Explosion(Transform* root, const std::string& flashSprite, Color sparkColor, float flashSize) {
    // Returns the sparks, not the object that holds the whole burst. The callers reach that object
    // as the sparks' parent, so the sparks must stay its direct child.
    GameObject* explosion = GameObject::Create("Explostion", root);
    ParticleSystem* sparks = Particles("ExplostionPS", explosion->transform(), "skills/spark", 2);
    sparks->main.duration = 0.8f;
    sparks->main.startLifetime = {0.25f, 0.6f};
    sparks->main.startSpeed = {1.6f, 3.6f};
    sparks->main.startSize = {0.08f, 0.2f};
    sparks->main.startColor = {sparkColor, Color(1, 1, 1, 1)};
    sparks->main.gravityModifier = 0.25f;
    sparks->shape.radius = 0.1f;
    sparks->emission.bursts = {{0, 36}};
    ParticleSystem* flash = Particles("Flash", explosion->transform(), flashSprite, 3);
    flash->main.startLifetime = {0.18f, 0.3f};
    flash->main.startSpeed = 0;
    // Between four fifths and the full size: 1.5 gives flashes of 1.2 to 1.5.
    flash->main.startSize = {flashSize * 0.8f, flashSize};
    flash->shape.radius = 0.05f;
    flash->emission.bursts = {{0, 2}};
    ParticleSystem* smoke = Particles("Smoke", explosion->transform(), "skills/smoke", 1);
    smoke->main.startLifetime = {0.7f, 1.3f};
    smoke->main.startSpeed = {0.3f, 0.8f};
    smoke->main.startSize = {0.45f, 0.8f};
    // Negative gravity, so the smoke keeps gently rising.
    smoke->main.gravityModifier = -0.03f;
    smoke->shape.radius = 0.2f;
    Upwards(smoke, 70);
    // A twentieth of a second after the flash, so that the smoke follows it.
    smoke->emission.bursts = {{0.05f, 7}};
    return sparks;
}

// The flying picture with its trail; `rag` adds the burning rag (or fuse) on top of it.
GameObject* Flier(Transform* root, const std::string& sprite, Color trail, engine::Ref<engine::SpriteRenderer>& picture,
                  engine::Ref<engine::TrailRenderer>& trailRenderer) {
    // Hands back three things: the flier as the result, the picture and the trail through the
    // reference parameters. The trail sits on the flier itself, the object that is moved.
    GameObject* flier = GameObject::Create("Flier", root);
    GameObject* image = GameObject::Create("Picture", flier->transform());
    // Only the picture is scaled down; the flier stays at full scale, so the trail's width and the
    // rag's offset are not shrunk with it.
    image->transform()->setLocalScale({0.42f, 0.42f, 1});
    auto* r = image->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprites::Get(sprite);
    r->setSortingOrder(kThrownSorting + 1);
    picture = r;
    auto* t = flier->AddComponent<engine::TrailRenderer>();
    t->time = 0.22f;
    t->startWidth = 0.09f;
    t->endWidth = 0;
    t->startColor = trail;
    // The same colour with no opacity, so the tail fades out without changing its hue.
    t->endColor = Color(trail.r, trail.g, trail.b, 0);
    t->minVertexDistance = 0.03f;
    t->setSortingOrder(kThrownSorting);
    trailRenderer = t;
    return flier;
}

// Unlike the bursts this one loops, so once played it burns until it is stopped. At 45 particles a
// second, living 0.25 seconds at most, about 11 are alive at once.
ParticleSystem* RagFire(Transform* flier, const std::string& sprite, Color color, float size) {
    ParticleSystem* rag = Particles("BottleFire", flier, sprite, 2);
    // Slightly above the flier's centre, at the neck of the picture; as a child of the flier it
    // travels along.
    rag->transform()->setLocalPosition({0.02f, 0.13f, 0});
    rag->main.loop = true;
    rag->main.duration = 1;
    rag->main.startLifetime = {0.12f, 0.25f};
    rag->main.startSpeed = {0.1f, 0.35f};
    rag->main.startSize = {size * 0.6f, size};
    rag->main.startColor = color;
    rag->emission.rateOverTime = 45;
    rag->shape.radius = 0.03f;
    Upwards(rag, 35);
    return rag;
}

// The root carries the script and stays apart from the flier, so the flier can be moved without
// dragging the explosion with it.
GameObject* BuildGrenade(Transform* parent) {
    GameObject* root = GameObject::Create("Grenade", parent);
    auto* script = root->AddComponent<GrenadeScript>();
    engine::Ref<engine::SpriteRenderer> picture;
    engine::Ref<engine::TrailRenderer> trail;
    GameObject* flier = Flier(root->transform(), "characters/items/grenade", Color(0.85f, 0.9f, 0.75f, 0.7f), picture, trail);
    script->grenade = flier->transform();
    script->grenadeSprite = picture;
    script->trailRenderer = trail;
    ParticleSystem* sparks = Explosion(root->transform(), "skills/blast", Color(1, 0.6f, 0.15f, 1), 1.5f);
    // The holder of sparks, flash and smoke together, while the next field is the sparks alone.
    script->explostion = sparks->transform()->parent();
    script->explostionPS = sparks;
    return root;
}

// A molotov or a flashbang: the two differ in their pictures and colours only.
GameObject* BuildBottle(Transform* parent, bool flashbang) {
    GameObject* root = GameObject::Create(flashbang ? "Flashbang" : "Molotov", parent);
    auto* script = root->AddComponent<MolotovScript>();
    engine::Ref<engine::SpriteRenderer> picture;
    engine::Ref<engine::TrailRenderer> trail;
    GameObject* flier = Flier(root->transform(), flashbang ? "characters/items/flashbang" : "characters/items/molotov",
                              flashbang ? Color(0.8f, 0.92f, 1, 0.7f) : Color(1, 0.6f, 0.2f, 0.75f), picture, trail);
    script->molotov = flier->transform();
    script->molotovSprite = picture;
    script->molotovLineRenderer = trail;
    // The flashbang uses the same field for its fuse, with sparks in place of flames.
    script->molotovBottleFire = flashbang ? RagFire(flier->transform(), "skills/spark", Color(1, 0.95f, 0.7f, 1), 0.1f)
                                          : RagFire(flier->transform(), "skills/flame", Color(1, 1, 1, 1), 0.1f);
    // The flashbang's flash is about two and a half times as wide as the molotov's, 3.2 against
    // 1.3.
    ParticleSystem* sparks = flashbang ? Explosion(root->transform(), "skills/flash", Color(0.8f, 0.93f, 1, 1), 3.2f)
                                       : Explosion(root->transform(), "skills/blast", Color(1, 0.55f, 0.1f, 1), 1.3f);
    script->explostion = sparks->transform()->parent();
    script->explostionPS = sparks;

    // Fuel splashes only from a molotov. For a flashbang `molotovGasoline` stays empty, which code
    // using the field has to allow for.
    if (!flashbang) {
        ParticleSystem* fuel = Particles("Gasoline", root->transform(), "skills/fuel", 1);
        fuel->main.startLifetime = {0.4f, 0.8f};
        fuel->main.startSpeed = {1.0f, 2.2f};
        fuel->main.startSize = {0.07f, 0.15f};
        fuel->main.gravityModifier = 0.5f;
        fuel->shape.radius = 0.05f;
        Upwards(fuel, 75);
        fuel->emission.bursts = {{0, 18}};
        script->molotovGasoline = fuel;
    }

    // The fire: a pool (or the flash's afterglow) lasting the whole burn, with live flames,
    // embers and smoke over it; the throw sets every duration to the burning length.
    ParticleSystem* fire = Particles("Fire", root->transform(), flashbang ? "skills/flash" : "skills/ground_fire", -1);
    fire->main.startSpeed = 0;
    fire->main.startSize = flashbang ? 1.5f : 1.25f;
    fire->main.startColor = flashbang ? Color(1, 1, 1, 0.55f) : Color(1, 1, 1, 1);
    fire->shape.radius = 0;
    fire->emission.bursts = {{0, 1}};
    // The flames, embers and smoke are children of the pool, so they are placed wherever the pool
    // is and belong to the one system handed to the script.
    ParticleSystem* flames = Particles("Flames", fire->transform(), flashbang ? "skills/spark" : "skills/flame", 1);
    flames->main.startLifetime = flashbang ? engine::MinMaxCurve{0.3f, 0.7f} : engine::MinMaxCurve{0.35f, 0.7f};
    flames->main.startSpeed = flashbang ? engine::MinMaxCurve{0.2f, 0.6f} : engine::MinMaxCurve{0.6f, 1.3f};
    flames->main.startSize = flashbang ? engine::MinMaxCurve{0.06f, 0.14f} : engine::MinMaxCurve{0.22f, 0.42f};
    flames->main.startColor = flashbang ? Color(0.85f, 0.95f, 1, 1) : Color(1, 1, 1, 1);
    // A steady stream instead of a burst: 34 a second with a mean life of about half a second
    // keeps some 18 flames alive, against about 7 sparks for the flashbang.
    flames->emission.rateOverTime = flashbang ? 14.0f : 34.0f;
    flames->shape.radius = flashbang ? 0.5f : 0.42f;
    Upwards(flames, flashbang ? 80.0f : 25.0f);
    if (!flashbang) {
        ParticleSystem* embers = Particles("Embers", fire->transform(), "skills/spark", 2);
        embers->main.startLifetime = {0.6f, 1.1f};
        embers->main.startSpeed = {0.6f, 1.4f};
        embers->main.startSize = {0.04f, 0.09f};
        embers->emission.rateOverTime = 10;
        embers->shape.radius = 0.35f;
        Upwards(embers, 30);
        ParticleSystem* smoke = Particles("Smoke", fire->transform(), "skills/smoke", 0);
        // Starts above the flames instead of among them.
        smoke->transform()->setLocalPosition({0, 0.6f, 0});
        smoke->main.startLifetime = {0.9f, 1.5f};
        smoke->main.startSpeed = {0.3f, 0.6f};
        smoke->main.startSize = {0.4f, 0.7f};
        smoke->main.startColor = Color(1, 1, 1, 0.6f);
        smoke->emission.rateOverTime = 5;
        smoke->shape.radius = 0.3f;
        Upwards(smoke, 20);
    }
    script->molotovFire = fire;
    return root;
}

}  // namespace

// The bottle builder needs to know which kind to make, but a template passes only the parent, so
// two small functions fix the flag. The names are the keys by which the templates are found and
// must match their users.
void RegisterThrownTemplates() {
    engine::Templates::Register("fight/grenade", BuildGrenade);
    engine::Templates::Register("fight/molotov", [](Transform* parent) { return BuildBottle(parent, false); });
    engine::Templates::Register("fight/flashbang", [](Transform* parent) { return BuildBottle(parent, true); });
}

void AddThrowPath(AnimationController* fighter) {
    if (!fighter) return;
    GameObject* path = GameObject::Create("ThrowPath", fighter->transform());
    auto* curve = path->AddComponent<GrenadesFlightPath>();
    // From the raised hand over a high arc to the feet of an enemy at fighting distance.
    const engine::Vector3 points[] = {{0.3f, 1.85f, 0}, {0.75f, 3.0f, 0}, {1.35f, 2.7f, 0}, {1.62f, 0.3f, 0}};
    // Pairs each field of the path with the point of the same index, so both arrays must keep the
    // same order and length.
    engine::Ref<Transform>* slots[] = {&curve->p0, &curve->p1, &curve->p2, &curve->p3};
    for (int i = 0; i < 4; ++i) {
        GameObject* p = GameObject::Create("P" + std::to_string(i), path->transform());
        p->transform()->setLocalPosition(points[i]);
        *slots[i] = p->transform();
    }
    // Assigned after the loop, so the fighter gets a path with all four points set.
    fighter->grenades = curve;
}

}  // namespace game
