#pragma once
// Development tool: loops a character up and down a ladder for ever, walking to the ladder,
// jumping on, climbing with hand root motion, getting off at the top, walking away, and back
// down the same way; for judging the ladder animations against a real ladder.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/player/AnimationsLadderPoints.h"
#include "game/player/HandRootMotion.h"

class TestAnimationController : public engine::Component {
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
    engine::Ref<engine::Transform> movingObject;
    engine::Ref<engine::Transform> fronLadderPos;  // not read
    engine::Ref<engine::Transform> endLadderPos;   // not read
    engine::Vector3 takedFronLadderPos;             // not read
    engine::Vector3 takedEndLadderPos;              // not read
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;
    float speed = 0;
    engine::Vector3 target;
    float ladderHeight = 5;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<AnimationsLadderPoints> ladderPoints;
    float startAnimationOffset = 0;
    engine::Ref<HandRootMotion> handRootMotion;

    void MovingUpSequence(engine::Transform* from, engine::Transform* to);
    void MovingDownSequence(engine::Transform* from, engine::Transform* to);
    void FaceMovingObjecToTarget();

    void Start() override;
    void Update() override;

private:
    engine::Routine MovingUp();
    engine::Routine MovingDown();
    // Walks level to the marker's x and z; each frame moves `step`, or speed x frame time when 0.
    engine::Routine WalkTo(engine::Transform* marker, float step);
    engine::Routine Play(const std::string& animation);
    // Climbs with the hands until the character is within `near` of the target height.
    engine::Routine Climb(const std::string& animation, RootAnimType type, float near);
    void Face(float scaleX);
};
