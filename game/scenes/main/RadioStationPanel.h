#pragma once
// The radio station's trade panel: a window listing the room's offers, each with its trader, its
// countdown and its buy and sell lines.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

class Shelter;

namespace game {

void RegisterRadioStationTemplates();
// The station's room kind on a room object, with the quick button over its antenna that shows
// when a trade is possible.
Shelter* AddRadioStation(engine::GameObject* room);
void BuildRadioStationPanel(engine::Transform* parent);

}  // namespace game
