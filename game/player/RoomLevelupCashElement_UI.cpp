/*
 * Writes a reward amount as a label: 5 becomes "x 5".
 */
#include "game/player/RoomLevelupCashElement_UI.h"

#include <string>

void RoomLevelupCashElement_UI::SetElement(int value) {
    if (shelterNameHolder) shelterNameHolder->text = "x " + std::to_string(value);
}
