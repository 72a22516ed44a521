/*
 * Plays the survivor's moves one at a time, each started by a public method that does nothing
 * without a survivor. A move first ends the walk, the only one here that runs as a lasting
 * coroutine, so that it cannot go on shifting him under the new animation. Update writes the
 * current track and the count of work loops to the label.
 */
#include "game/scenes/animationtest/AnimationTestController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/AnimationState.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/player/AnimationController.h"

namespace game {

void AnimationTestController::Stop() { walking_.Stop(); }

void AnimationTestController::Walk() {
    if (!survivor) return;
    Stop();
    walking_ = StartCoroutine(Pace());
}

engine::Routine AnimationTestController::Pace() {
    engine::Transform* t = survivor->transform();
    // Starts toward the farther end: with turns at 0.1 and 0.95 the middle is 0.525, so from 0.6
    // he goes left first.
    float direction = t->position().x < (leftX + rightX) / 2 ? 1.0f : -1.0f;
    for (;;) {
        survivor->SetFaceDir(static_cast<int>(direction));
        survivor->PlayWalkAnim();
        const float goal = direction > 0 ? rightX : leftX;
        // The survivor is tested before t is used, because t is a plain pointer into him.
        // MoveTowards does not pass the goal, so the distance does reach the tolerance.
        while (survivor && std::fabs(t->position().x - goal) > 1e-3f) {
            engine::Vector3 p = t->position();
            p.x = engine::Mathf::MoveTowards(p.x, goal, walkSpeed * engine::Time::deltaTime());
            t->setPosition(p);
            co_await engine::NextFrame();
        }
        if (!survivor) co_return;
        // A short look around at each end, as the shelter pauses him.
        survivor->PlayRandomIdleAnim();
        co_await engine::Seconds(1.2);
        direction = -direction;
    }
}

void AnimationTestController::Idle() {
    if (!survivor) return;
    Stop();
    survivor->PlayIdleAnim();
}

void AnimationTestController::LookAround() {
    if (!survivor) return;
    Stop();
    survivor->PlayRandomIdleAnim();
}

void AnimationTestController::Kneel() {
    if (!survivor) return;
    Stop();
    survivor->PlayKneelingIdleAnim();
}

void AnimationTestController::Sleep() {
    if (!survivor) return;
    Stop();
    survivor->PlaySleepAnim();
}

void AnimationTestController::WakeUp() {
    if (!survivor) return;
    walking_.Stop();
    StartCoroutine(Wake());
}

engine::Routine AnimationTestController::Wake() {
    // A reference of its own, tested again after the wait in case he is gone by then.
    engine::Ref<AnimationController> c = survivor;
    const engine::RoutineHandle waking = c->StartCoroutine(c->SetToDefaultPose());
    co_await waking;
    if (c) c->PlayIdleAnim();
}

void AnimationTestController::Work() {
    if (!survivor || workSpots.empty()) return;
    Stop();
    // Each press takes the next spot and wraps round: three spots give 0, 1, 2, 0.
    const PlayerAnimationData* spot = workSpots[static_cast<size_t>(workSpot_++ % static_cast<int>(workSpots.size()))];
    workLoops_ = 0;
    survivor->SetFaceDir(FaceDir::Right);
    survivor->PlayAnim(*spot, true, [this] { ++workLoops_; });
}

void AnimationTestController::Die() {
    if (!survivor) return;
    Stop();
    survivor->PlayDeathAnim();
}

void AnimationTestController::Update() {
    if (!survivor || !stateLabel) return;
    engine::TrackEntry* e = survivor->skeletonAnimation->AnimationState()->GetCurrent(0);
    stateLabel->text = fmt::format("{}  \u2022  counts as \"{}\"{}", e ? e->Animation()->Name() : "-",
                                   survivor->actualAnimationName(),
                                   workLoops_ > 0 ? fmt::format("  \u2022  {} loops", workLoops_) : "");
}

}  // namespace game
