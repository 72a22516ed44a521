#pragma once
// A room that gives the item hub's storage one section's cells: the storage room, the weapon
// storage and the fridge. When it becomes operational (also at every start-up, since the hub's
// sections are rebuilt from the rooms each run) it adds every cell it can ever give, locked, and
// unlocks those of its level; each finished upgrade unlocks that row's cells. Its action opens the
// equipment screen on its section, and it refuses to be destroyed while its cells are in use.
#include <string>

#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ShelterKind.h"

template <class Data>
class StorageSectionShelter : public ShelterKind<Data> {
public:
    // Cells at the room's level; at its top level.
    int CalculateSpaceBuff() { return this->Typed() ? this->Typed()->CapacityAtLevel(this->currentLvl) : 0; }
    int CalculateSpaceBuffMax() { return this->Typed() ? this->Typed()->MaxCapacity() : 0; }

    void ShelterAction() override;
    void ActionAfterBuild() override;
    void WhenEndUpgrade() override;
    bool CanDestroyShelter() override;
    bool DestroyShelter() override;
    void DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) override;

protected:
    StorageType Section() { return this->Typed() ? this->Typed()->Section() : StorageType::None; }
    // addSpaceCount of row `index`; 0 beyond the rows.
    int RowSpace(int index) {
        const auto* row = this->Typed() ? this->Typed()->upgradesSettings.RowAt(index) : nullptr;
        return row ? row->addSpaceCount : 0;
    }
};
