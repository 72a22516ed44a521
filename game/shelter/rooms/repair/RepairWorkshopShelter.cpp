/*
 * Updates the item reference of an existing slot; missing or null entries are ignored.
 */
#include "game/shelter/rooms/repair/RepairWorkshopShelter.h"

#include "game/items/SlotItem.h"

void RepairWorkshopShelter::SetSlotItem(int slotIndex, SlotItem* slot) {
    const auto it = slotsData.find(slotIndex);
    if (it != slotsData.end() && it->second) it->second->slotItem = slot;
}
