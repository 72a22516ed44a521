/*
 * Keeps the generator's share of the manager's additionalRoomSpace in step with its life. A
 * finished build adds the whole sum for the current level, a finished upgrade adds only its own
 * row, and destruction subtracts the whole sum again. These amounts cancel out only while they are
 * all derived from currentLvl and the same rows.
 */
#include "game/shelter/rooms/power/PowerGeneratorShelter.h"

#include <fmt/format.h>

#include "game/frame/data/GameSettings.h"
#include "game/shelter/ShelterUpgrade_UI.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersTowerController.h"

int PowerGeneratorShelter::RowSpace(int index) {
    const auto* row = Typed() ? Typed()->upgradesSettings.RowAt(index) : nullptr;
    // Missing data or a missing row counts as no space, so the sums need no checks of their own.
    return row ? row->addSpaceCount : 0;
}

int PowerGeneratorShelter::CalculateRoomSpaceBuffForLvL(int lvl) {
    if (!Typed()) return 0;
    int space = Typed()->addSlotsToShelterCount;
    // With a base of 4 and rows of 2 and 3, a level 3 generator passes lvl 2 and gets 4 + 2 + 3 =
    // 9.
    for (int i = 0; i < lvl; ++i) space += RowSpace(i);
    return space;
}

// Expects currentLvl to be raised already: after the upgrade from level 1 to 2 it reads row 0, the
// same row that CalculateRoomSpaceBuff now includes.
int PowerGeneratorShelter::GetUpgradeForCurrentLvL() { return RowSpace(currentLvl - 2); }

int PowerGeneratorShelter::CalculateRoomSpaceBuffMax() {
    const GameSettings* settings = GameSettings::Instance();
    int space = settings ? settings->totalRoomsCount : 0;
    if (Typed()) space += Typed()->upgradesSettings.SumAllRows<int>([](const PowerGeneratorUpgradeRow& r) { return r.addSpaceCount; });
    return space;
}

void PowerGeneratorShelter::ShowRoomLimit() {
    SheltersManager& manager = SheltersManager::instance();
    if (SheltersTowerController* tower = manager.sheltersTowerController.get()) tower->InitEndMapPosRepresentation();
    manager.SetDisplayShelterCreatorUI(false, nullptr, false);
}

void PowerGeneratorShelter::ActionAfterBuild() {
    Shelter::ActionAfterBuild();
    SheltersManager& manager = SheltersManager::instance();
    // The space is added before ShowRoomLimit, so the end-of-map piece is moved after the change.
    manager.additionalRoomSpace += CalculateRoomSpaceBuff();
    ShowRoomLimit();
    manager.GenerateNextTerrainObstacles();
}

void PowerGeneratorShelter::WhenEndUpgrade() {
    SheltersManager::instance().additionalRoomSpace += GetUpgradeForCurrentLvL();
    ShowRoomLimit();
    Shelter::WhenEndUpgrade();
}

bool PowerGeneratorShelter::DestroyShelter() {
    // A repeated call must stop here, or the space would be subtracted twice.
    if (IsDestroyed()) return true;
    // Only an operational generator added its space.
    if (isBuild) SheltersManager::instance().additionalRoomSpace -= CalculateRoomSpaceBuff();
    if (SheltersTowerController* tower = SheltersManager::instance().sheltersTowerController.get())
        tower->InitEndMapPosRepresentation();
    return Shelter::DestroyShelter();
}

void PowerGeneratorShelter::DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) {
    if (!upgradeUI) return;
    const SheltersManager& manager = SheltersManager::instance();
    const GameSettings* settings = GameSettings::Instance();
    const int limit = (settings ? settings->totalRoomsCount : 0) + manager.additionalRoomSpace;
    // The level has not risen yet, so the next upgrade's row is currentLvl - 1: row 0 at level 1.
    // The limit passed along does not include that gain.
    upgradeUI->DisplayTextUpgradeInfo(fmt::format("Room space +{0}", RowSpace(currentLvl - 1)), manager.sheltersCount, limit);
}
