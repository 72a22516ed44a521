#pragma once
// The radio station's trade panel: a window listing the room's offers, each with its trader, its
// countdown and its buy and sell lines.
#include "engine/runtime/Transform.h"

namespace game {

void RegisterRadioStationTemplates();
void BuildRadioStationPanel(engine::Transform* parent);

}  // namespace game
