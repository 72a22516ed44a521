#pragma once
// Development tool: dresses a skeleton in an outfit's attachments every frame (after putting its
// slots back to their setup), to check an outfit's pictures against every animation.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/frame/data/PlayerSkinSettings.h"

class SkeletonAttachmenstsTest : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    const PlayerSkinSettings* skinSettings = nullptr;

    void Start() override;
    void Update() override;
};
