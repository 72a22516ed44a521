/*
 * Copies a bone's pose onto the component's own transform in each late update, taking the bone's
 * position through the owner's local space to world space.
 */
#include "engine/anim/BoneFollower.h"

#include <cmath>

#include "engine/runtime/Transform.h"

namespace engine {

bool BoneFollower::Follow() {
    SkeletonAnimation* sa = skeletonAnimation.get();
    if (!sa) return false;
    engine::Skeleton* skeleton = sa->Skeleton();
    Bone* bone = skeleton ? skeleton->FindBone(boneName) : nullptr;
    if (!bone) return false;
    Transform* owner = sa->transform();
    transform()->setPosition(owner->TransformPoint(sa->SkeletonToLocal({bone->WorldX(), bone->WorldY()})));
    if (followBoneRotation)
        transform()->setRotation(owner->rotation() * Quaternion::Euler(0, 0, bone->WorldRotationX()));
    if (followSkeletonFlip) {
        Vector3 s = transform()->localScale();
        // Only an odd number of negative scales mirrors: (-1, 1) gives -1, while (-1, -1) is a
        // half turn and gives 1.
        const float flip = skeleton->ScaleX * skeleton->ScaleY < 0 ? -1.0f : 1.0f;
        const float y = std::fabs(s.y) * flip;
        if (y != s.y) transform()->setLocalScale({s.x, y, s.z});
    }
    return true;
}

void BoneFollower::LateUpdate() { Follow(); }

}  // namespace engine
