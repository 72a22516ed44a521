#pragma once
// The location's room panels and figures: the buff giver's panel with its three offers, the choice
// room's panel with its two boxes, the quest giver's panel with its item rows, and the buff giver,
// quest giver and choice-room sign standing on the location.
#include "engine/runtime/Transform.h"

class Location_UI;

namespace game {

inline constexpr const char* BuffGiverTemplate = "npc/buff_giver";
inline constexpr const char* QuestGiverTemplate = "npc/quest_giver";
inline constexpr const char* ChoiceRoomTemplate = "location/choice_room";
inline constexpr const char* QuestItemRowTemplate = "location/quest_item_row";

void RegisterLocationRoomTemplates();
// Builds the three panels under the location panel's body (hidden) and hands them to the panel.
void BuildLocationRoomPanels(Location_UI* panel, engine::Transform* body);

}  // namespace game
