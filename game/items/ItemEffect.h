#pragma once
// The bar of one item-use effect over a character: it appears, waits, fills from the stat's old
// value to its new one and disappears, with the effect's particles playing meanwhile. The fill is
// a transform moved between its empty and full local positions (under a clipping bar), and a
// marker shows the target value from the start. The eating, energy and healing bars share this
// layout; the healing bar also reports every step of its fill (to the HUD's health bar).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

class ItemEffect : public engine::Component {
public:
    using TickPercent = std::function<void(float)>;

    std::vector<engine::Ref<engine::ParticleSystem>> allParticles;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::Transform> progressBarFillTransform;
    engine::Ref<engine::Transform> progressBarFillTargetTransform;
    engine::Vector3 progressBarEmptyPos;
    engine::Vector3 progressBarFullPos;
    engine::RoutineHandle fillAnim;

    virtual void FillProgress(float percent);
    virtual void StopEffect();
    virtual void ClearEffect();
    virtual void PlayEffect(float startPercent, float targetPercent, float delay, float speed, TickPercent tickPercent);
    void FillProgressTarget(float percent);

    bool IsShown() const { return progressBar && progressBar->activeSelf(); }

protected:
    // Whether the fill's steps go to `tickPercent`.
    virtual bool ReportsProgress() const { return false; }

private:
    engine::Routine Fill(float startPercent, float targetPercent, float delay, float speed, TickPercent tickPercent);
    void Place(engine::Transform* transform, float percent) const;
};
