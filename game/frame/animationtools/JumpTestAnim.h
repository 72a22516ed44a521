#pragma once
// Development tool: tries the jump onto a ladder with a crossfade into the climb. Space queues
// the jump; when it has played, the climb loops.
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class JumpTestAnim : public engine::Component {
public:
    std::string anim_jump_on_ladder_up = "climbing a ladder/climbing a ladder - jump up";
    std::string anim_jump_on_ladder_down = "climbing a ladder/climbing a ladder - jump down";
    std::string move_on_ladder_up = "climbing a ladder/climbing a ladder - up";
    std::string move_on_ladder_down = "climbing a ladder/climbing a ladder - down";
    std::string enter_on_ladder = "climbing a ladder/climbing a ladder - start";
    std::string exit_ladder = "climbing a ladder/climbing a ladder - end";
    engine::Ref<engine::SkeletonAnimation> secondSkeleton;  // not read
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::shared_ptr<const engine::SkeletonData> skeletonData;
    std::shared_ptr<engine::AnimationStateData> stateData;
    engine::AnimationState* animationState = nullptr;
    engine::Ref<engine::Transform> afterJumpPos, defaultPos, torsoPosition;  // not read

    void Start() override;
    void Update() override;
};
