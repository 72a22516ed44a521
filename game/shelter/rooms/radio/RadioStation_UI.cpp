#include "game/shelter/rooms/radio/RadioStation_UI.h"

#include "game/shelter/RoomMechnicsManager.h"

void RadioStation_UI::Awake() { RoomMechnicsManager::instance().RegisterRadioStationUI(this); }
