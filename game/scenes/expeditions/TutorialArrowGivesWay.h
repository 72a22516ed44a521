#pragma once
// Scene art of the first expedition: one arrow at a time. The arrow over the enemy marks the first
// hits of the fight; while the explore arrow shows the way there, or once a skill's arrow shows the
// button to press, it goes (until the tutorial shows it again).
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace game {

class TutorialArrowGivesWay : public engine::Component {
public:
    engine::Ref<engine::GameObject> arrow;
    std::vector<engine::Ref<engine::GameObject>> before;  // the arrows it gives way to

    void LateUpdate() override;
};

}  // namespace game
