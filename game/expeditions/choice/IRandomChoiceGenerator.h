#pragma once
// Draws the two loot boxes a choice room offers.
#include <utility>

struct LootBoxData;

class IRandomChoiceGenerator {
public:
    virtual ~IRandomChoiceGenerator() = default;
    virtual std::pair<const LootBoxData*, const LootBoxData*> GetTwoRandomLootBoxData() = 0;
};
