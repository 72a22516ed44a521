#pragma once
// The tally of the current trip: money and gems earned on the location and the items found there.
// Still to come with the expeditions issue: listening to the currency and found-item subjects.
#include "game/items/ItemCountTable.h"

struct AcquiredEquipmentInExpedition {
    int MoneyEarnedInCurrentLocation = 0;
    int GemsEarnedInCurrentLocation = 0;
    ItemCountTable FoundItems;         // empty outside a trip
    bool ChangeItemsOnFinish = false;  // the tally is held still while set
};
