/*
 * Registers the panel with the room mediator when it awakes.
 */
#include "game/shelter/rooms/repair/RepairWorkshop_UI.h"

#include "game/shelter/RoomMechnicsManager.h"

void RepairWorkshop_UI::Awake() { RoomMechnicsManager::instance().RegisterRepairUI(this); }
