/*
 * Hands this panel to the room mediator as soon as it awakes.
 */
#include "game/shelter/rooms/workshop/ShelterWorkshop_UI.h"

#include "game/shelter/RoomMechnicsManager.h"

void ShelterWorkshop_UI::Awake() { RoomMechnicsManager::instance().RegisterWorkshopShelterUI(this); }
