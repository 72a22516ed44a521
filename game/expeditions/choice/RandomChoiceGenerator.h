#pragma once
// The choice rooms' draw of one location visit: the location's weighted boxes followed by its
// resources, each resource made a box of its own, drawn by weight without replacement.
#include <memory>
#include <vector>

#include "game/expeditions/choice/IRandomChoiceGenerator.h"
#include "game/frame/data/LootData.h"

class RandomChoiceGenerator : public IRandomChoiceGenerator {
public:
    RandomChoiceGenerator(const std::vector<LootBoxExtendedData>& boxes,
                          const std::vector<LootResourceExtendedData>& resources);

    std::pair<const LootBoxData*, const LootBoxData*> GetTwoRandomLootBoxData() override;
    // Weighted draw without replacement; a draw that finds nothing falls back to the heaviest
    // candidates, and a single pick is shown twice.
    std::vector<const LootBoxData*> RandomSelect(int count);

    const std::vector<LootBoxExtendedData>& Candidates() const { return _lootBoxesExtended; }

private:
    static void InCaseDataSettingsError(std::vector<const LootBoxData*>& selected,
                                        const std::vector<std::pair<const LootBoxData*, double>>& remaining);
    std::vector<LootBoxExtendedData> _lootBoxesExtended;
    // The boxes made from the resources, owned here for the visit.
    std::vector<std::unique_ptr<LootBoxData>> _resourceBoxes;
};
