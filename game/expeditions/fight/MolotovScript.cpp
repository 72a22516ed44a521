/*
 * Both kinds of throw run through one private routine, which takes the burn length and an optional
 * callback. It waits, flies the item along the curve, swaps it for the impact effects and destroys
 * its object once the fire has had time to die out. The curve must be set beforehand, and an
 * instance serves one throw.
 */
#include "game/expeditions/fight/MolotovScript.h"

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/AudioManager.h"

namespace {

constexpr float kFlightSpeed = 1.5f;

void Play(const AudioData* AllAudio::*sound) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*sound);
}

// The system and every particle system below it.
std::vector<engine::ParticleSystem*> WithChildren(engine::ParticleSystem* root) {
    std::vector<engine::ParticleSystem*> all;
    if (!root) return all;
    for (engine::ParticleSystem* ps : root->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) all.push_back(ps);
    return all;
}

void PlaceAt(engine::Component* c, engine::Vector3 at) {
    if (c) c->transform()->setPosition({at.x, at.y, 0});
}

}  // namespace

// Keeps the rag fire and the trail quiet while the item waits out its delay; the throw switches
// them on.
void MolotovScript::Awake() {
    if (molotovBottleFire) molotovBottleFire->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (molotovLineRenderer) molotovLineRenderer->emitting = false;
}

engine::Routine MolotovScript::PlayMolotovAnim(float delay) { return Throw(delay, kMolotovBurnSeconds, {}); }

engine::Routine MolotovScript::PlayFlashbangAnim(float delay, float duration, std::function<void()> callback) {
    return Throw(delay, duration, std::move(callback));
}

engine::Routine MolotovScript::Throw(float delay, float burnLength, std::function<void()> callback) {
    // Stored before the delay, so BurnLength already answers while the throw is waiting.
    burnLength_ = burnLength;
    co_await engine::Seconds(delay);
    // Called before the check for the item, so it still runs when there is nothing to fly.
    if (callback) callback();
    if (!molotov) co_return;
    molotov->setPosition(GetBezierPosition(0));
    if (molotovBottleFire) molotovBottleFire->Play();
    if (molotovLineRenderer) {
        molotovLineRenderer->Clear();
        molotovLineRenderer->emitting = true;
    }
    Play(&AllAudio::granat_rzut);
    float t = 0;
    while (t <= 1) {
        t += kFlightSpeed * engine::Time::deltaTime();
        molotov->setPosition(GetBezierPosition(t));
        co_await engine::NextFrame();
    }

    // Impact.
    if (molotovSprite) molotovSprite->setEnabled(false);
    if (molotovBottleFire) molotovBottleFire->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (molotovLineRenderer) molotovLineRenderer->emitting = false;
    Play(&AllAudio::molotov_wybuch);
    // The landing point is read from p3 and not from the item, whose last step goes slightly past
    // the end of the curve.
    const engine::Vector3 at = curve.Point(curve.p3);
    if (explostion) explostion->setPosition({at.x, at.y, 0});
    if (explostionPS) {
        explostionPS->Clear();
        explostionPS->Play();
    }
    if (molotovGasoline) {
        PlaceAt(molotovGasoline.get(), at);
        molotovGasoline->Stop();
        molotovGasoline->Clear();
        molotovGasoline->Play();
    }
    if (molotovFire) {
        PlaceAt(molotovFire.get(), at);
        molotovFire->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        // The fire is stopped and cleared first, so the new length holds from its restart. The
        // child systems get the duration as well, to end together with the root.
        for (engine::ParticleSystem* ps : WithChildren(molotovFire.get())) ps->main.duration = burnLength;
        molotovFire->main.startLifetime = burnLength;
        molotovFire->Play();
    }
    Play(&AllAudio::granat_wybuch);
    // A root particle emitted at the very end of the burn still lives for another burn length:
    // with 3 s, one emitted at second 3 fades at second 6, so the object must last that long.
    co_await engine::Seconds(2.0 * burnLength);
    if (explostionPS) explostionPS->Stop();
    engine::Object::Destroy(gameObject());
}
