/*
 * Drives the ladder loop with coroutines: MovingUp ends by starting MovingDown through its
 * sequence method, and MovingDown ends by starting MovingUp again. The shared `target` links the
 * steps: WalkTo sets it to the marker at the character's own height, and the climb's height is
 * then added or taken away. A walk must therefore come before each climb.
 */
#include "game/frame/animationtools/TestAnimationController.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

void TestAnimationController::Start() { MovingUpSequence(startPos.get(), endPos.get()); }

void TestAnimationController::Update() {
    // The tool read the space key without acting on it.
    (void)engine::Input::GetKeyDown(engine::KeyCode::Space);
}

void TestAnimationController::MovingUpSequence(engine::Transform* from, engine::Transform* to) {
    if (!from || !to) return;
    // This is the straight distance, not the difference in y: markers 3 apart sideways and 4 in
    // height give 5.
    ladderHeight = engine::Vector3::Distance(from->position(), to->position());
    startPosition = from;
    endPosition = to;
    StartCoroutine(MovingUp());
}

void TestAnimationController::MovingDownSequence(engine::Transform* from, engine::Transform* to) {
    if (!from || !to) return;
    ladderHeight = engine::Vector3::Distance(from->position(), to->position());
    startPosition = from;
    endPosition = to;
    StartCoroutine(MovingDown());
}

void TestAnimationController::Face(float scaleX) {
    if (engine::Skeleton* s = skeletonAnimation ? skeletonAnimation->Skeleton() : nullptr) s->ScaleX = scaleX;
}

void TestAnimationController::FaceMovingObjecToTarget() {
    if (movingObject) Face(target.x > movingObject->position().x ? 1.0f : -1.0f);
}

engine::Routine TestAnimationController::WalkTo(engine::Transform* marker, float step) {
    if (!marker || !movingObject || !skeletonAnimation) co_return;
    const engine::Vector3 at = marker->position();
    target = {at.x, movingObject->position().y, at.z};
    FaceMovingObjecToTarget();
    skeletonAnimation->Skeleton()->SetBonesToSetupPose();
    skeletonAnimation->AnimationState()->SetAnimation(0, anim_walk, true);
    while (movingObject && engine::Vector3::Distance(movingObject->position(), target) >= 0.001f) {
        const float move = step > 0 ? step : speed * engine::Time::deltaTime();
        // MoveTowards does not pass the target, so with a positive move the distance shrinks to
        // zero and the loop ends.
        movingObject->setPosition(engine::Vector3::MoveTowards(movingObject->position(), target, move));
        co_await engine::NextFrame();
    }
}

engine::Routine TestAnimationController::Play(const std::string& animation) {
    if (!skeletonAnimation) co_return;
    engine::TrackEntry* e = skeletonAnimation->AnimationState()->SetAnimation(0, animation, false);
    // Waits by the clip's length in seconds, not by the track entry's completion event.
    co_await engine::Seconds(e->Animation()->Duration());
}

engine::Routine TestAnimationController::Climb(const std::string& animation, RootAnimType type, float near) {
    if (!skeletonAnimation || !movingObject || !handRootMotion) co_return;
    skeletonAnimation->AnimationState()->SetAnimation(0, animation, true);
    handRootMotion->type = type;
    handRootMotion->Play(0);
    // The sign makes one test serve both ways. Climbing up with the target at 5 and the character
    // at 5.3 gives (5 - 5.3) * 1, which is below zero, and the loop ends.
    const float direction = type == RootAnimType::ClimbingUp ? 1.0f : -1.0f;
    // Also stops once past the target, so a long frame cannot carry it beyond the window for ever.
    while (movingObject && std::fabs(movingObject->position().y - target.y) >= near &&
           (target.y - movingObject->position().y) * direction > 0)
        co_await engine::NextFrame();
    handRootMotion->Stop();
}

engine::Routine TestAnimationController::MovingUp() {
    if (!movingObject || !startPos || !ladderPoints || !handRootMotion) co_return;
    movingObject->setPosition(startPos->position());
    co_await WalkTo(ladderPoints->startJumpOnLadderPoint.get(), 0);
    Face(-1);
    co_await Play(anim_jump_on_ladder_up);
    // Starts from the level WalkTo left in `target`: y 1 with a ladder height of 5 and an offset
    // of 0.5 aims at 5.5.
    target.y += ladderHeight - startAnimationOffset;
    co_await Climb(move_on_ladder_up, RootAnimType::ClimbingUp, 0.02f);
    // Climb has stopped the hand motion, so it is started again with the type for getting off.
    handRootMotion->type = RootAnimType::LeaveLedder;
    handRootMotion->Play(0);
    co_await Play(exit_ladder);
    handRootMotion->Stop();
    co_await WalkTo(ladderPoints->moveAwayFromLadderPoint.get(), 0);
    co_await WalkTo(startPosition.get(), 0);
    // The markers are swapped for the way down. Being the last step, it leaves only one routine
    // moving the character.
    MovingDownSequence(endPos.get(), startPos.get());
}

engine::Routine TestAnimationController::MovingDown() {
    if (!movingObject || !startPosition || !ladderPoints || !handRootMotion) co_return;
    movingObject->setPosition(startPosition->position());
    Face(1);
    // Taken once and reused for every frame of the walks in this routine: speed 2 and a frame of
    // 0.02 s give steps of 0.04.
    const float step = speed * engine::Time::deltaTime();
    co_await WalkTo(ladderPoints->startEnterOnLadderPoint.get(), step);
    Face(-1);
    handRootMotion->type = RootAnimType::EnterLadder;
    engine::TrackEntry* enter = skeletonAnimation->AnimationState()->SetAnimation(0, enter_on_ladder, false);
    handRootMotion->Play(0.1f);
    co_await engine::Seconds(0.1);
    // With the 0.1 s above, a clip of 1.5 s is given 1.6 s before the hands stop.
    co_await engine::Seconds(enter->Animation()->Duration());
    handRootMotion->Stop();
    target.y -= ladderHeight;
    // The window is wider than the 0.02 used on the way up: with the target at 0 the climb ends
    // once y is below 0.2.
    co_await Climb(move_on_ladder_down, RootAnimType::ClimbingDown, 0.2f);
    co_await Play(anim_jump_on_ladder_down);
    co_await WalkTo(ladderPoints->moveAwayFromLadderDownPoint.get(), step);
    co_await WalkTo(endPosition.get(), step);
    MovingUpSequence(startPos.get(), endPos.get());
}
