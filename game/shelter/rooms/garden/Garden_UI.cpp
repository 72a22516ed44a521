/*
 * Registers the garden panel with the room mediator when it awakes.
 */
#include "game/shelter/rooms/garden/Garden_UI.h"

#include "game/shelter/RoomMechnicsManager.h"

void Garden_UI::Awake() { RoomMechnicsManager::instance().RegisterGardenUi(this); }
