/*
 * Registers the crafting panel with the room mediator when it awakes.
 */
#include "game/shelter/rooms/crafting/ShelterCrafting_UI.h"

#include "game/shelter/RoomMechnicsManager.h"

void ShelterCrafting_UI::Awake() { RoomMechnicsManager::instance().RegisterShelterCraftingUI(this); }
