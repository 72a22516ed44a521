#pragma once
// A thrown grenade: it flies along its curve, rolls on for a second in the direction it landed,
// and explodes. Only the look of the throw; the fight deals no grenade damage.
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/expeditions/fight/ThrownCurve.h"

class GrenadeScript : public engine::Component {
public:
    engine::Ref<engine::Transform> grenade;
    engine::Ref<engine::SpriteRenderer> grenadeSprite;
    engine::Ref<engine::Transform> explostion;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::ParticleSystem> explostionPS;
    ThrownCurve curve;

    void SetGrenadeThrowCurv(const GrenadesFlightPath* path) { curve.Set(path); }
    engine::Routine PlayGrenadeAnim(float delay);
    engine::Vector3 GetBezierPosition(float t) const { return curve.GetBezierPosition(t); }

    void Awake() override;
};
