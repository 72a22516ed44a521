#pragma once
// One explore button of the finish window, with the energy and food the trip costs.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

class ExploreButtonController : public engine::Component {
public:
    engine::Ref<engine::Text> SleepCostText;
    engine::Ref<engine::Text> HungryCostText;
};
