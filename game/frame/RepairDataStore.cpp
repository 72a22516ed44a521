/*
 * Flattens the slot tables of repair rooms into save rows and rebuilds them on loading. A pointer
 * to an item cell cannot be saved, so a row holds the cell's container tag and position, and
 * loading asks the equipment manager for the cell. The cells must therefore exist before the slots
 * are read back.
 */
#include "game/frame/RepairDataStore.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"
#include "game/items/OnHandController.h"
#include "game/items/SlotItem.h"
#include "game/shelter/rooms/repair/RepairWorkshopShelter.h"

void RepairDataStore::SaveRepairSlots(const InShelterSlotsTable& slots, const std::string& roomId) {
    for (const auto& [index, slot] : slots) {
        if (!slot) continue;
        RepairItemModel row;
        row.index = index;
        row.isUnlock = slot->isUnlock;
        row.isCollected = slot->isCollected;
        row.uniqueRoomId = roomId;
        row.timerId = slot->timerId;
        row.isRepair = slot->inAction;
        row.lvlRequired = slot->requiredLvl;
        row.premiumPrice = slot->premiumPrice;
        // A slot without a cell leaves the tag empty, which loading takes as no item.
        if (const SlotItem* cell = slot->slotItem.get()) {
            row.storageTag = cell->tag();
            const ItemData* item = cell->holdItem;
            const bool inHands = cell->CompareTag(ONHANDTAG);
            // The type of the held item picks the fixed index, so a weapon in the hands is stored
            // as 5 wherever its cell sits among its siblings. An empty hand cell falls through to
            // the sibling index.
            if (inHands && item && item->type == ItemType::Weapon) row.itemStorageSelfIndex = OnHandController::WeaponSlotIndex;
            else if (inHands && item && item->type == ItemType::Armor) row.itemStorageSelfIndex = OnHandController::ArmorSlotIndex;
            else row.itemStorageSelfIndex = cell->transform()->GetSiblingIndex();
        }
        // Rows are appended, so the store has to be reset before a new save or the old rows stay.
        data.push_back(row);
    }
}

bool RepairDataStore::GetRepairSlotsFor(RepairWorkshopShelter* room, const std::string& roomId,
                                        InShelterSlotsTable& slots) const {
    slots.clear();
    bool matched = false;
    for (const RepairItemModel& row : data) {
        if (row.uniqueRoomId != roomId) continue;
        matched = true;
        auto slot = std::make_shared<InShelterSlotsData>();
        slot->index = row.index;
        slot->isUnlock = row.isUnlock;
        slot->isCollected = row.isCollected;
        slot->timerId = row.timerId;
        slot->inAction = row.isRepair;
        slot->requiredLvl = row.lvlRequired;
        slot->premiumPrice = row.premiumPrice;
        if (!row.storageTag.empty()) {
            SlotItem* cell = EquipmentManager::instance().GetSlotItemReferenceByTagAndIndex(row.storageTag,
                                                                                           row.itemStorageSelfIndex);
            // The slot still enters the table, only without its item.
            if (!cell) {
                engine::Debug::LogError(fmt::format("Saved repair slot {0} of room {1} names no cell ({2} {3})", row.index,
                                                    roomId, row.storageTag, row.itemStorageSelfIndex));
            } else {
                slot->slotItem = cell;
                // Only a repair that is both stopped and collected leaves its cell untied; stopped
                // but uncollected still needs the room.
                if (row.isRepair || !row.isCollected) {
                    cell->myRepairShelter = room;
                    cell->repairSlotIndex = row.index;
                }
            }
        }
        slots[row.index] = std::move(slot);
    }
    return matched;
}
