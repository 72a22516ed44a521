/*
 * Registers the gym panel with the room mediator when it awakes.
 */
#include "game/shelter/rooms/gym/Gym_UI.h"

#include "game/shelter/RoomMechnicsManager.h"

void Gym_UI::Awake() { RoomMechnicsManager::instance().RegisterGymUI(this); }
