#pragma once
// The buttons of the animation test scene: the survivor's moves outside fights (walking to and
// fro with footsteps, idles, sleep and waking, the rooms' work spots, death), played through his
// AnimationController as the shelter will play them. The builder fills the fields.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "game/frame/data/AnimationData.h"

class AnimationController;

namespace game {

class AnimationTestController : public engine::Component {
public:
    engine::Ref<AnimationController> survivor;
    engine::Ref<engine::Text> stateLabel;
    float leftX = 0, rightX = 0;  // where the walk turns
    float walkSpeed = 0;          // world units a second that keep the feet planted
    std::vector<const PlayerAnimationData*> workSpots;

    void Walk();
    void Idle();
    void LookAround();
    void Kneel();
    void Sleep();
    void WakeUp();
    void Work();
    void Die();

    int workLoops() const { return workLoops_; }
    void Update() override;

private:
    void Stop();
    engine::Routine Pace();
    engine::Routine Wake();

    engine::RoutineHandle walking_;
    int workSpot_ = 0;
    int workLoops_ = 0;
};

}  // namespace game
