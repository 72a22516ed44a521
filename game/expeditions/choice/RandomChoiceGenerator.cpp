/*
 * Merges a location's loot boxes and resources into one weighted candidate list and draws pairs
 * from it. The constructor builds the list once; each draw then works on a copy, so taking a box
 * out affects that draw alone. A fallback step fills the result when the weights yielded too
 * little, and the pair holds null where there is still no box.
 */
#include "game/expeditions/choice/RandomChoiceGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"

RandomChoiceGenerator::RandomChoiceGenerator(const std::vector<LootBoxExtendedData>& boxes,
                                             const std::vector<LootResourceExtendedData>& resources)
    : _lootBoxesExtended(boxes) {
    for (const LootResourceExtendedData& resource : resources) {
        // The candidate list keeps raw pointers to these boxes. They stay valid when this vector
        // grows, because only the unique_ptrs move and not the boxes.
        _resourceBoxes.push_back(resource.GetLootBoxData());
        _lootBoxesExtended.push_back({_resourceBoxes.back().get(), resource.PercentProbability});
    }
}

std::pair<const LootBoxData*, const LootBoxData*> RandomChoiceGenerator::GetTwoRandomLootBoxData() {
    const std::vector<const LootBoxData*> pair = RandomSelect(2);
    return {pair.size() > 0 ? pair[0] : nullptr, pair.size() > 1 ? pair[1] : nullptr};
}

std::vector<const LootBoxData*> RandomChoiceGenerator::RandomSelect(int count) {
    std::vector<LootBoxExtendedData> sorted = _lootBoxesExtended;
    // Ascending order matters to the fallback, which takes the heaviest candidates from the end.
    std::sort(sorted.begin(), sorted.end(),
              [](const LootBoxExtendedData& a, const LootBoxExtendedData& b) {
                  return a.PercentProbability < b.PercentProbability;
              });
    std::vector<std::pair<const LootBoxData*, double>> remaining;
    for (const LootBoxExtendedData& entry : sorted)
        remaining.emplace_back(entry.LootBoxData, static_cast<double>(entry.PercentProbability) / 100.0);
    std::vector<const LootBoxData*> selected;
    for (int i = 0; i < count; ++i) {
        double total = 0;
        for (const auto& [box, weight] : remaining) total += weight;
        // [0, 1): the top end is drawn again, so a draw never reaches past the last weight.
        double r = engine::Random::value();
        if (r >= 1.0) r = 0.0;
        double running = 0;
        for (auto it = remaining.begin(); it != remaining.end(); ++it) {
            running += it->second;
            // With weights 0.2, 0.3 and 0.5 and r = 0.4, the target is 0.4: the running sum passes
            // it at 0.5, so the second box is taken. The next draw has a total of 0.7 from the
            // other two.
            if (total * r < running) {
                selected.push_back(it->first);
                // Erasing invalidates the iterator, so the loop must end right after it.
                remaining.erase(it);
                break;
            }
        }
    }
    InCaseDataSettingsError(selected, remaining);
    return selected;
}

void RandomChoiceGenerator::InCaseDataSettingsError(std::vector<const LootBoxData*>& selected,
                                                    const std::vector<std::pair<const LootBoxData*, double>>& remaining) {
    // Nothing is selected when the weights sum to zero, as 0 < 0 never holds. Fewer than two
    // candidates then leave the result empty.
    if (selected.empty() && remaining.size() >= 2) {
        selected.push_back(remaining[remaining.size() - 1].first);
        selected.push_back(remaining[remaining.size() - 2].first);
    } else if (selected.size() == 1) {
        selected.push_back(selected.front());
    }
}
