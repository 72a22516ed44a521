/*
 * Turns a storage room's level into cells of one section of the item hub. The hub owns the cells;
 * the room only works out counts from its data and asks for cells to be added, unlocked or
 * removed. Adding has to come before unlocking, and destruction hands back the same two counts.
 */
#include "game/shelter/rooms/storage/StorageSectionShelter.h"

#include <fmt/format.h>

#include "game/items/EquipmentManager.h"
#include "game/shelter/ShelterUpgrade_UI.h"

template <class Data>
void StorageSectionShelter<Data>::ShelterAction() {
    Shelter::ShelterAction();
    EquipmentManager& hub = EquipmentManager::instance();
    if (StorageController* storage = hub.storageController.get()) storage->SetLocationCells(false);
    hub.OpenEquipment(Section());
}

// With 15 cells at this level and 20 at the top, it adds 20 and unlocks 15, leaving 5 for
// upgrades.
template <class Data>
void StorageSectionShelter<Data>::ActionAfterBuild() {
    Shelter::ActionAfterBuild();
    EquipmentManager& hub = EquipmentManager::instance();
    hub.AddNewSlots(Section(), CalculateSpaceBuffMax());
    if (CalculateSpaceBuff() > 0) hub.UnlockSlots(Section(), CalculateSpaceBuff());
}

// Expects currentLvl to be the new level already: reaching level 2 unlocks row 0's cells.
template <class Data>
void StorageSectionShelter<Data>::WhenEndUpgrade() {
    // The hub unlocks at least one cell whatever it is asked: a row that adds none asks nothing.
    if (const int added = RowSpace(this->currentLvl - 2); added > 0) EquipmentManager::instance().UnlockSlots(Section(), added);
    this->RefreshDisplay();
}

template <class Data>
bool StorageSectionShelter<Data>::CanDestroyShelter() {
    return EquipmentManager::instance().HaveFreeSlotsCount(Section(), CalculateSpaceBuff());
}

// If the hub refuses to remove the cells, the room stays and the call returns false.
template <class Data>
bool StorageSectionShelter<Data>::DestroyShelter() {
    if (this->IsDestroyed()) return true;
    // A room that never became operational gave the hub no cells.
    if (this->isBuild && !EquipmentManager::instance().DestroyStorageSlots(CalculateSpaceBuff(), CalculateSpaceBuffMax(), Section()))
        return false;
    return Shelter::DestroyShelter();
}

template <class Data>
void StorageSectionShelter<Data>::DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) {
    if (!upgradeUI) return;
    EquipmentManager& hub = EquipmentManager::instance();
    upgradeUI->DisplayTextUpgradeInfo(fmt::format("Capacity + {0}", RowSpace(this->currentLvl - 1)),
                                      hub.GetStorageNotFreeCount(Section()), hub.GetStorageCount(Section()));
}

// The method bodies live here, so another data type needs its own line or it will not link.
template class StorageSectionShelter<StorageShelterData>;
template class StorageSectionShelter<WeaponStorageShelterData>;
template class StorageSectionShelter<FridgeShelterData>;
