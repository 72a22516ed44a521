#pragma once
// The four markers of a ladder: where a character starts the jump onto it at the bottom, where it
// walks to after leaving it at the top, where it starts entering it at the top, and where it walks
// to after jumping off at the bottom.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class AnimationsLadderPoints : public engine::Component {
public:
    engine::Ref<engine::Transform> startJumpOnLadderPoint;
    engine::Ref<engine::Transform> moveAwayFromLadderPoint;
    engine::Ref<engine::Transform> startEnterOnLadderPoint;
    engine::Ref<engine::Transform> moveAwayFromLadderDownPoint;
};
