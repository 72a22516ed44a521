#pragma once
// A thrown molotov or flashbang: the bottle (or can) flies along its curve with its rag burning and
// bursts where it lands into an explosion, spilt fuel and fire (for the flashbang: a flash). The
// two throws differ only in how long the fire burns (the molotov always 3 s, the flashbang the
// stun's length) and in the flashbang's callback right after its delay. Only the look of the
// throw: the burning and the stun are the fight's.
#include <functional>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/expeditions/fight/ThrownCurve.h"

class MolotovScript : public engine::Component {
public:
    static constexpr float kMolotovBurnSeconds = 3;

    engine::Ref<engine::Transform> molotov;
    engine::Ref<engine::SpriteRenderer> molotovSprite;  // the bottle's image, hidden at impact
    engine::Ref<engine::Transform> explostion;
    engine::Ref<engine::ParticleSystem> explostionPS;
    engine::Ref<engine::ParticleSystem> molotovFire;
    engine::Ref<engine::ParticleSystem> molotovGasoline;
    engine::Ref<engine::ParticleSystem> molotovBottleFire;
    engine::Ref<engine::TrailRenderer> molotovLineRenderer;
    ThrownCurve curve;

    void SetMolotovThrowCurv(const GrenadesFlightPath* path) { curve.Set(path); }
    engine::Routine PlayMolotovAnim(float delay);
    engine::Routine PlayFlashbangAnim(float delay, float duration, std::function<void()> callback);
    engine::Vector3 GetBezierPosition(float t) const { return curve.GetBezierPosition(t); }
    // The fire's length of the running throw (for whoever watches it).
    float BurnLength() const { return burnLength_; }

    void Awake() override;

private:
    engine::Routine Throw(float delay, float burnLength, std::function<void()> callback);
    float burnLength_ = 0;
};
