#pragma once
// Development tool: hides a skeleton's slots one by one (P the next, O the one before) to find
// which picture is which.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class TurnOffSkeletonParts : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> hideSkeletonParts;  // not read
    std::vector<std::string> slotsName;
    int iterrator = 0;

    void Start() override;
    void Update() override;
};
