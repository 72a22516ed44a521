#pragma once
// Keeps an object on a bone of a world skeleton: weapon views, hand points and effect anchors
// hang on such objects so they move with the animation. Runs after the skeletons have posed.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {

class BoneFollower : public Component {
public:
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string boneName;
    bool followBoneRotation = true;
    // A mirrored skeleton mirrors the follower too (its local y scale turns negative).
    bool followSkeletonFlip = true;

    // Places the object on the bone now; LateUpdate does it every frame.
    bool Follow();
    void LateUpdate() override;
};

}  // namespace engine
