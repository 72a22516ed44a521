#pragma once
// What the world and the UI skeleton components share: the fields a scene builder fills, and the
// skeleton and animation state built from them.
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace engine {

class SkeletonInstance {
public:
    virtual ~SkeletonInstance() = default;

    // Set by scene builders before the component wakes (or followed by Initialize(true)).
    std::string skeletonDataAsset;  // a skeleton of assets/skeletons/, by name
    std::string initialSkinName;    // empty or "default": the default skin only
    std::string startingAnimation;  // played on track 0 when initialised, if set
    bool loop = false;              // whether the starting animation loops
    bool initialFlipX = false;      // face left from the start
    float timeScale = 1;            // multiplies the game's frame time for this skeleton

    // Builds the skeleton and its animation state from the fields; with `overwrite` also when they
    // exist already (the old state's entries are dropped without callbacks). False, with an error
    // logged, when the skeleton cannot be loaded.
    bool Initialize(bool overwrite);
    bool valid() const { return skeleton_ != nullptr; }

    // Initialised on first use when the fields allow it; nullptr when there is no skeleton.
    engine::Skeleton* Skeleton();
    engine::AnimationState* AnimationState();
    const engine::SkeletonData* SkeletonData();
    // Gives the skeleton a new, empty animation state on other crossfade data (its pairs of
    // mixes); the old state's entries are dropped without callbacks. False without a skeleton.
    bool SetAnimationStateData(std::shared_ptr<AnimationStateData> data);

    // Advances the state by `deltaSeconds` (times timeScale), poses the skeleton and updates its
    // bones' world placement. The components call it every frame with the game's frame time.
    void Advance(float deltaSeconds);

protected:
    // Shared so that a handler re-initialising the component mid-update does not pull the state
    // out from under the update.
    std::shared_ptr<engine::Skeleton> skeleton_;
    std::shared_ptr<engine::AnimationState> state_;
    bool failed_ = false;  // the last load failed; not retried until Initialize(true)
};

}  // namespace engine
