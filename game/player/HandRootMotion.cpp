/*
 * Turns the movement of two hand bones into movement of the object this component sits on. Play
 * arms it; Update counts the delay and then runs one step per frame, chosen by type. Each step
 * compares the hands with the positions stored by the step before, moves the object and stores
 * them again, so those positions must be fresh when the first step runs.
 */
#include "game/player/HandRootMotion.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

// For a full new delay Stop has to come first: while the motion is running startAfterDelay stays
// set and the steps simply go on.
void HandRootMotion::Play(float delayValue) {
    delay = delayValue;
    start = true;
}

void HandRootMotion::Stop() {
    start = false;
    startAfterDelay = false;
    timeDelay = 0;
}

void HandRootMotion::RecordHands() {
    if (rightHandBone) rightHandBoneLastPos = rightHandBone->position();
    if (leftHandBone) leftHandBoneLastPos = leftHandBone->position();
}

void HandRootMotion::ClimbingUp() {
    if (!rightHandBone || !leftHandBone) return;
    // With the right hand up 0.1 and the left down 0.1 the object rises 0.1. The right hand is
    // asked first, so it decides when both rise; when both sink nothing moves.
    const float dR = rightHandBone->position().y - rightHandBoneLastPos.y;
    const float dL = leftHandBone->position().y - leftHandBoneLastPos.y;
    // The hand that goes up pulls; the one coming down is the one holding on.
    if (dR >= 0)
        transform()->Translate({0, dR, 0}, engine::Space::Self);
    else if (dL >= 0)
        transform()->Translate({0, dL, 0}, engine::Space::Self);
    // Read after the move, so that a shift the move itself gave the hands is not taken for
    // animation in the next frame.
    RecordHands();
}

void HandRootMotion::ClimbingDown() {
    if (!rightHandBone || !leftHandBone) return;
    const float dR = rightHandBone->position().y - rightHandBoneLastPos.y;
    const float dL = leftHandBone->position().y - leftHandBoneLastPos.y;
    if (dR <= 0)
        transform()->Translate({0, dR, 0}, engine::Space::Self);
    else if (dL <= 0)
        transform()->Translate({0, dL, 0}, engine::Space::Self);
    RecordHands();
}

void HandRootMotion::FollowRightHand() {
    if (!rightHandBone) return;
    // The body moves against the hand, so the hand stays put on the rung.
    const engine::Vector3 moved = rightHandBone->position() - rightHandBoneLastPos;
    transform()->Translate(-moved, engine::Space::Self);
    rightHandBoneLastPos = rightHandBone->position();
}

void HandRootMotion::EnterLadder() { FollowRightHand(); }

void HandRootMotion::LeaveLadder() { FollowRightHand(); }

void HandRootMotion::Update() {
    if (!start) return;
    timeDelay += engine::Time::deltaTime();
    if (timeDelay >= delay && !startAfterDelay) {
        startAfterDelay = true;
        // The stored positions may be long out of date; without this the first step would jump by
        // the whole difference. The step run below in the same frame then measures no movement.
        RecordHands();
    }
    if (!startAfterDelay) return;
    switch (type) {
        case RootAnimType::ClimbingUp: ClimbingUp(); break;
        case RootAnimType::ClimbingDown: ClimbingDown(); break;
        case RootAnimType::EnterLadder: EnterLadder(); break;
        case RootAnimType::LeaveLedder: LeaveLadder(); break;
    }
}
