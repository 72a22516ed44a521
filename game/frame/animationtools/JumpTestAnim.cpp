/*
 * Queues a jump animation on Space and hangs the looping climb on the completion of that jump's
 * track entry.
 */
#include "game/frame/animationtools/JumpTestAnim.h"

#include "engine/input/Input.h"

void JumpTestAnim::Start() {
    if (!skeletonAnimation || !skeletonAnimation->Skeleton()) return;
    skeletonData = skeletonAnimation->Skeleton()->DataPtr();
    stateData = std::make_shared<engine::AnimationStateData>(skeletonData);
    stateData->SetMix(anim_jump_on_ladder_up, move_on_ladder_up, 0.3f);
    skeletonAnimation->SetAnimationStateData(stateData);
    animationState = skeletonAnimation->AnimationState();
}

void JumpTestAnim::Update() {
    if (!animationState || !engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    engine::TrackEntry* jump = animationState->AddAnimation(0, anim_jump_on_ladder_up, false, 0);
    // The callback runs after this method has returned, so it captures the state pointer and its
    // own copy of the name.
    engine::AnimationState* state = animationState;
    const std::string climb = move_on_ladder_up;
    jump->Complete.Add([state, climb](engine::TrackEntry*) { state->AddAnimation(0, climb, true, 0); });
}
