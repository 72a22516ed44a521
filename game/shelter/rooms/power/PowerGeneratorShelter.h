#pragma once
// The power generator: its room space raises the number of rooms the tower may hold. The space
// joins the room manager's `additionalRoomSpace` when the generator becomes operational (also at
// every start-up) and with each level, and leaves it when the generator is destroyed; after each
// change the end-of-map piece moves and the room creator is shown again.
#include "engine/runtime/Ref.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/player/Node.h"
#include "game/shelter/ShelterKind.h"

class PowerGeneratorShelter : public ShelterKind<PowerGenerationShelterData> {
public:
    engine::Ref<Node> powerGeneratorNode;  // nothing here uses it

    // Room space at the generator's level.
    int CalculateRoomSpaceBuff() { return CalculateRoomSpaceBuffForLvL(currentLvl - 1); }
    // addSlotsToShelterCount plus addSpaceCount of rows 0 .. lvl - 1.
    int CalculateRoomSpaceBuffForLvL(int lvl);
    // addSpaceCount of the row of the upgrade just finished.
    int GetUpgradeForCurrentLvL();
    int CalculateRoomSpaceBuffMax();

    void ActionAfterBuild() override;
    void WhenEndUpgrade() override;
    bool CanDestroyShelter() override { return true; }
    bool DestroyShelter() override;
    void DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) override;

private:
    int RowSpace(int index);
    static void ShowRoomLimit();
};
