/*
 * Registers the distillery panel with the room mediator when it awakes.
 */
#include "game/shelter/rooms/distillery/Distillery_UI.h"

#include "game/shelter/RoomMechnicsManager.h"

void Distillery_UI::Awake() { RoomMechnicsManager::instance().RegisterDistilleryUI(this); }
