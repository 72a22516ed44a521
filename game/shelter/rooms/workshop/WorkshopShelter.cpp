/*
 * Replaces or removes the first backpack entry of the craft list.
 */
#include "game/shelter/rooms/workshop/WorkshopShelter.h"

#include "game/frame/data/ItemKinds.h"

void WorkshopShelter::UpdateBackpackCraftingItem(const ItemData* item) {
    for (auto it = craftingItems.begin(); it != craftingItems.end(); ++it) {
        if (!dynamic_cast<const BackpackItemData*>(*it)) continue;
        if (item) *it = item;
        else craftingItems.erase(it);
        // Stopping here matters: erase has invalidated the iterator.
        return;
    }
}
