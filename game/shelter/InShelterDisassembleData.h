#pragma once
// One unit a workshop takes apart: a candidate (no timer yet) or a running, ready or partly collected
// job. Saved as a DisassembleSaveModel row by the workshop store.
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"

struct ItemData;
class SlotItem;

struct InShelterDisassembleData {
    bool inAction = false;
    int count = 0;                     // units; 1 for every candidate
    std::vector<bool> collectedSlots;  // per row of the item's disassembleItems: placed
    std::string timerId;               // empty for a candidate
    engine::Ref<SlotItem> slotItem;    // the inventory cell the unit comes from
    const ItemData* itemData = nullptr;
};
