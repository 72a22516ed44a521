#pragma once
// The report channel of items gained (positive counts) or taken away (negative counts) on the
// current location. The item hub reports through it; the trip tally that adds the reports up comes
// with the expeditions issue.
#include "game/frame/Observable.h"

struct ItemData;

class CurrentLocationItemsFound {
public:
    static inline Observable::Subject<const ItemData*, int> OnSlotItemChanged;

    static void AddItemData(const ItemData* item, int value) { OnSlotItemChanged.Rise(item, value); }
};
