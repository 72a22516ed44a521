/*
 * Runs one throw as a single routine: wait, flight, roll, explosion, then removal of its own
 * object, so an instance serves one throw. The curve has to be set before the routine starts,
 * because points that are not set read as the origin. Frame time drives both the flight and the
 * roll, and the particle system's duration decides how long the object outlives the blast.
 */
#include "game/expeditions/fight/GrenadeScript.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/AudioManager.h"

namespace {

// Flight parameter per second: every flight lasts about 2/3 s, whatever its length.
constexpr float kFlightSpeed = 1.5f;
constexpr double kRollSeconds = 1.0;
constexpr float kRollSpeed = 0.25f;
constexpr float kRollSpinDegrees = -2.0f;

void Play(const AudioData* AllAudio::*sound) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*sound);
}

}  // namespace

void GrenadeScript::Awake() {
    if (trailRenderer) trailRenderer->emitting = false;
}

engine::Routine GrenadeScript::PlayGrenadeAnim(float delay) {
    co_await engine::Seconds(delay);
    if (!grenade) co_return;
    grenade->setPosition(GetBezierPosition(0));
    if (trailRenderer) {
        trailRenderer->Clear();
        trailRenderer->emitting = true;
    }
    Play(&AllAudio::granat_rzut);
    float t = 0;
    // The test comes before the step, so the last position is taken with t just above 1, slightly
    // past p3: with 0.1 s frames t runs 0.15, 0.30 and so on to 0.90, then 1.05.
    while (t <= 1) {
        t += kFlightSpeed * engine::Time::deltaTime();
        grenade->setPosition(GetBezierPosition(t));
        co_await engine::NextFrame();
    }
    // It rolls on the way it came down.
    const float dx = curve.Point(curve.p3).x - curve.Point(curve.p2).x;
    // A last stretch that is exactly vertical gives 0, and the grenade then stays in place without
    // spinning until the roll time is over.
    const float direction = dx > 0 ? 1.0f : dx < 0 ? -1.0f : 0.0f;
    Play(&AllAudio::granat_odbicie);
    double rolled = 0;
    while (rolled < kRollSeconds) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        rolled += dt;
        grenade->setPosition(grenade->position() + engine::Vector3{direction * dt * kRollSpeed, 0, 0});
        if (grenadeSprite) grenadeSprite->transform()->Rotate({0, 0, 1}, direction * kRollSpinDegrees);
    }
    if (trailRenderer) trailRenderer->emitting = false;
    if (grenadeSprite) grenadeSprite->setEnabled(false);
    const engine::Vector3 at = grenade->position();
    if (explostion) explostion->setPosition({at.x, at.y, 0});
    Play(&AllAudio::granat_wybuch);
    // Stays 0 without a particle system, so there is no explosion to wait for.
    float lasts = 0;
    if (explostionPS) {
        explostionPS->Play();
        lasts = explostionPS->main.duration;
    }
    co_await engine::Seconds(lasts);
    if (explostionPS) explostionPS->Stop();
    engine::Object::Destroy(gameObject());
}
