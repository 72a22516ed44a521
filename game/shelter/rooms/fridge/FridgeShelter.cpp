/*
 * Lets the storage section finish its own build or upgrade step first, so food moves only once
 * that is done.
 */
#include "game/shelter/rooms/fridge/FridgeShelter.h"

#include "game/items/EquipmentManager.h"

void FridgeShelter::ActionAfterBuild() {
    StorageSectionShelter::ActionAfterBuild();
    EquipmentManager::instance().TransferFoodToFridgeFromStorage();
}

void FridgeShelter::WhenEndUpgrade() {
    StorageSectionShelter::WhenEndUpgrade();
    EquipmentManager::instance().TransferFoodToFridgeFromStorage();
}
