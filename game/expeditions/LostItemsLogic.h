#pragma once
// The found items to take away, item by item; the item hub takes them out of the backpack (money
// out of the purse) while the found-items tally holds still.
#include "game/expeditions/ILostItemsLogic.h"
#include "game/items/ItemCountTable.h"

class LostItemsLogic : public ILostItemsLogic {
public:
    ItemCountTable _toRemove;

    void AddItemToRemove(const ItemData* item, int count) override;
    void RemoveItems() override;
    void ClearDictionaryToRemove() override { _toRemove.clear(); }
    bool HasAnyToRemove() const override { return !_toRemove.empty(); }
};
