/*
 * Builds a skeleton and its animation state from the component's fields and moves them forward in
 * time. The accessors and Advance call Initialize on demand, so fields may be filled late. Advance
 * keeps a fixed order: the state updates its time, applies its pose, and the bones' world
 * transforms follow from that pose.
 */
#include "engine/anim/SkeletonInstance.h"

#include "engine/core/Debug.h"

namespace engine {

bool SkeletonInstance::Initialize(bool overwrite) {
    if (valid() && !overwrite) return true;
    // Without this, each accessor call would try the failed load and log its error again.
    if (failed_ && !overwrite) return false;
    state_.reset();
    skeleton_.reset();
    failed_ = false;
    // An empty name does not set failed_, so a name filled in later is still tried.
    if (skeletonDataAsset.empty()) return false;
    std::shared_ptr<const engine::SkeletonData> data;
    try {
        data = SkeletonData::Load(skeletonDataAsset);
    } catch (const SkeletonDataException& e) {
        Debug::LogException(e);
        failed_ = true;
        return false;
    }
    skeleton_ = std::make_shared<engine::Skeleton>(data);
    if (!initialSkinName.empty() && initialSkinName != "default") skeleton_->SetSkin(initialSkinName);
    skeleton_->SetSlotsToSetupPose();
    if (initialFlipX) skeleton_->ScaleX = -skeleton_->ScaleX;
    state_ = std::make_shared<engine::AnimationState>(std::make_shared<AnimationStateData>(data));
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, loop);
    // Poses the skeleton at time zero. valid() is already true, so Advance does not re-enter
    // Initialize.
    Advance(0);
    return true;
}

engine::Skeleton* SkeletonInstance::Skeleton() {
    if (!valid()) Initialize(false);
    return skeleton_.get();
}

engine::AnimationState* SkeletonInstance::AnimationState() {
    if (!valid()) Initialize(false);
    return state_.get();
}

const engine::SkeletonData* SkeletonInstance::SkeletonData() {
    engine::Skeleton* s = Skeleton();
    return s ? &s->Data() : nullptr;
}

bool SkeletonInstance::SetAnimationStateData(std::shared_ptr<AnimationStateData> data) {
    if (!Skeleton() || !data) return false;
    // The starting animation is not set again; the caller must set one.
    state_ = std::make_shared<engine::AnimationState>(std::move(data));
    return true;
}

void SkeletonInstance::Advance(float deltaSeconds) {
    // Fields filled after the component woke take effect on its first frame.
    if (!valid() && !Initialize(false)) return;
    const auto skeleton = skeleton_;
    const auto state = state_;
    if (!skeleton || !state) return;
    state->Update(deltaSeconds * timeScale);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

}  // namespace engine
