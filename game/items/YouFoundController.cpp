#include "game/items/YouFoundController.h"

#include "game/items/EquipmentManager.h"

void YouFoundController::Awake() { EquipmentManager::instance().RegisterYouFoundController(this); }
