#include "game/items/Equipment_UI.h"

#include "game/items/EquipmentManager.h"

void Equipment_UI::Awake() { EquipmentManager::instance().RegisterEquipmentUI(this); }
