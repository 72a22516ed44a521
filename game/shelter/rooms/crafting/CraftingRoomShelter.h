#pragma once
// The part the rooms that craft share while their crafting is still to come: the upgrade panel
// lists the recipes the next level adds, under the kind's caption.
#include <string>
#include <vector>

#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ProductionShelter.h"
#include "game/shelter/ShelterUpgrade_UI.h"

template <class Data>
class CraftingRoomShelter : public ProductionShelter<Data> {
public:
    void DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) override {
        const Data* typed = this->Typed();
        if (!upgradeUI || !typed) return;
        if (const CraftingUpgradeRow* row = typed->CraftingRow(this->currentLvl - 1))
            upgradeUI->DisplayItemsUpgradeInfo(UpgradeCaption(), row->newItems);
    }

protected:
    virtual std::string UpgradeCaption() const = 0;
};
