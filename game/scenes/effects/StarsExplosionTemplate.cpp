/*
 * Shows a particle burst inside the UI by filming it: a rig out in the world holds the stars and a
 * camera, and a raw image on the canvas is the screen for them. The builder hands camera, image
 * and particles to ParticleEffect_StarsExplosion, which ties them together. The particles neither
 * loop nor play on awake, so they have to be started.
 */
#include "game/scenes/effects/StarsExplosionTemplate.h"

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/ParticleEffect_StarsExplosion.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

// Only the effect cameras draw this layer.
constexpr int kEffectLayer = 30;
// Each rig films its own patch of the world, far from the game's.
int rigCount = 0;

engine::GameObject* BuildStarsExplosion(engine::Transform* parent) {
    engine::RectTransform* root = ui::Rect("ParticleEffect_StarsExplosion", parent, {0.5f, 0.5f}, {420, 420});
    auto* image = root->gameObject()->AddComponent<engine::RawImage>();
    image->raycastTarget = false;

    engine::GameObject* rig = engine::GameObject::Create("StarsExplosionRig");
    // Rigs stand 40 units apart in 64 places: the first at x 10000, the second at 10040, and the
    // 65th back at 10000. A camera sees only 4.4 units of height, so neighbours stay out of its
    // picture.
    rig->transform()->setPosition({10000.0f + 40.0f * static_cast<float>(rigCount++ % 64), -10000.0f, 0});
    engine::GameObject* cameraObject = engine::GameObject::Create("EffectCamera", rig->transform());
    cameraObject->transform()->setLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 2.2f;
    camera->backgroundColor = engine::Color::clear();
    // A mask with only bit 30 set; it has to match the layer given to the stars below.
    camera->cullingMask = 1 << kEffectLayer;

    engine::GameObject* starsObject = engine::GameObject::Create("Stars", rig->transform());
    starsObject->setLayer(kEffectLayer);
    auto* stars = starsObject->AddComponent<engine::ParticleSystem>();
    stars->sprite = engine::Sprites::Get("ui/star");
    stars->main.duration = 0.9f;
    stars->main.loop = false;
    stars->main.playOnAwake = false;
    stars->main.startLifetime = {0.5f, 0.85f};
    stars->main.startSpeed = {2.4f, 4.2f};
    stars->main.startSize = {0.22f, 0.42f};
    stars->main.startColor = {engine::Color::FromRgba8(255, 214, 110), engine::Color::FromRgba8(255, 250, 226)};
    stars->main.gravityModifier = 0.25f;
    stars->emission.rateOverTime = 0.0f;
    // With the steady rate at zero, all stars come from here: 22 at once and 10 more after 0.12
    // seconds.
    stars->emission.bursts = {{0.0f, 22}, {0.12f, 10}};
    stars->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    stars->shape.radius = 0.15f;

    auto* effect = root->gameObject()->AddComponent<ParticleEffect_StarsExplosion>();
    effect->myCamera = camera;
    effect->myImage = image;
    effect->stars = stars;
    return root->gameObject();
}

}  // namespace

void RegisterStarsExplosionTemplate() { engine::Templates::Register("ParticleEffect_StarsExplosion", BuildStarsExplosion); }

}  // namespace game
