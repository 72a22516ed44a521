#pragma once
// The location panel's widgets: the header with name, picture, rooms and risk, the hand-slot
// copies, the explore and retreat buttons, the retreat price in a fight, the skill buttons, the
// confetti, the win panel and the finish window.
#include "engine/runtime/Transform.h"

class Location_UI;
class LocationController;
class SkillController;

namespace game {

inline constexpr const char* HandSlotTemplate = "location/hand_slot";
inline constexpr const char* EndItemTemplate = "location/end_item";
inline constexpr const char* EndItemLostTemplate = "location/end_item_lost";

void RegisterLocationPanelTemplates();
Location_UI* BuildLocationPanel(LocationController* controller, SkillController* skills);

}  // namespace game
