#pragma once
// A decorative clock: three hands turning at the rates of real clock hands (scaled by
// `rotateSpeed`) and markers drifting from `startPos` to `endPos` while they change colour and size,
// each on its own timer so that they move out of step.
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Image.h"

class ClockScript : public engine::Component {
public:
    float rotateSpeed = 1;
    engine::Ref<engine::Transform> hourHand;
    engine::Ref<engine::Transform> minHand;
    engine::Ref<engine::Transform> secondHand;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    std::vector<engine::Ref<engine::Transform>> zToAnim;
    std::vector<engine::Ref<engine::Image>> zToAnimImage;  // filled at start
    std::vector<float> animTimerLerp;                      // one per marker
    float animSpeed = 0;
    engine::Color startColor;
    engine::Color endColor;
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{1, 1, 1};

    void Start() override;
    void Update() override;

private:
    static void Turn(engine::Transform* hand, float degrees);
};
