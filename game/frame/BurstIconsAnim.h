#pragma once
// A burst of icons flying one after another from `startPos` to `endPos`, each shown for its flight
// only; the scene's own wiring starts it.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class BurstIconsAnim : public engine::Component {
public:
    engine::SpritePtr sprite;  // not used
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    float animSpeed = 1;
    float burstDelay = 0;  // seconds between two icons
    std::vector<engine::Ref<engine::Transform>> burstObjects;

    void Start() override;
    // Stops the running burst, if any, and starts a new one.
    void PlayAnim();

private:
    engine::Routine Burst();
    engine::Routine Flight(engine::Ref<engine::Transform> icon);
    engine::RoutineHandle animation;
};
