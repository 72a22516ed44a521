#pragma once
// The tally of the current visit: what the item hub reported as gained or used on the location,
// added up per item, and the money and gems earned there. It is what the survivor brings home; the
// finish window lists it, the lose-resources panel takes part of it, and losing focus takes it out
// of the backpack until focus returns.
#include "game/items/ItemCountTable.h"

struct ItemData;

class AcquiredEquipmentInExpedition {
public:
    int MoneyEarnedInCurrentLocation = 0;
    int GemsEarnedInCurrentLocation = 0;
    ItemCountTable FoundItems;         // empty outside a trip
    bool ChangeItemsOnFinish = false;  // reports are ignored while set

    // Empties the table and starts listening (a location has loaded).
    void Init();
    // Empties the table and stops listening (the location unloads).
    void ClearOnExitLocation();
    void Clear();
    int CountOf(const ItemData* item) const;

    void OnSlotsChanged(const ItemData* item, int delta);
    // The subjects carry the new total and the amount of the change.
    void OnMoneyChanged(int total, int amount);
    void OnGemsChanged(int total, int amount);

private:
    bool listening_ = false;
};
