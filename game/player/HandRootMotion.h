#pragma once
// Moves a climbing character with its hands: while a ladder animation plays, the frame-to-frame
// motion of the hand bones becomes motion of the character, so the hand that holds a rung stays
// where it is and the body seems pulled along the ladder. Used by the ladder test tool; in the
// game AnimationController::Clear only stops it.
#include <cstdint>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

enum class RootAnimType : int32_t {
    ClimbingUp = 0,
    ClimbingDown = 1,
    EnterLadder = 2,
    LeaveLedder = 3,
};

class HandRootMotion : public engine::Component {
public:
    std::string anim_walk = "walking/walk";
    std::string anim_idle_1 = "idle/idle";
    std::string anim_idle_2 = "idle/idle -kneeling";
    std::string anim_idle_3 = "idle/idle - looking at down";
    std::string anim_idle_4 = "idle/idle - looking at up";
    std::string anim_jump_on_ladder_up = "climbing a ladder/climbing a ladder - jump up";
    std::string anim_jump_on_ladder_down = "climbing a ladder/climbing a ladder - jump down";
    std::string move_on_ladder_up = "climbing a ladder/climbing a ladder - up";
    std::string move_on_ladder_down = "climbing a ladder/climbing a ladder - down";
    std::string enter_on_ladder = "climbing a ladder/climbing a ladder - start";
    std::string exit_ladder = "climbing a ladder/climbing a ladder - end";

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // Objects kept on the hand bones (bone followers).
    engine::Ref<engine::Transform> rightHandBone;
    engine::Ref<engine::Transform> leftHandBone;
    engine::Vector3 rightHandBoneLastPos;
    engine::Vector3 leftHandBoneLastPos;
    bool start = false;
    float delay = 0;
    float timeDelay = 0;
    bool startAfterDelay = false;
    RootAnimType type = RootAnimType::ClimbingUp;

    // Asks for the motion after `delay` seconds; the time already counted is kept.
    void Play(float delayValue);
    void Stop();
    void SetAnimationType(RootAnimType value) { type = value; }

    // One step of each rule, then the hands are recorded again.
    void ClimbingUp();
    void ClimbingDown();
    void EnterLadder();
    void LeaveLadder();

    void Update() override;

private:
    void RecordHands();
    void FollowRightHand();
};
