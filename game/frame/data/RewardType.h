#pragma once
// What a quest, a calendar day or a tower-defense wave grants. Fragments, defense coins and auto
// merges go to the tower-defense profile, the rest to the main save. Stored as these integers.
#include <cstdint>

enum class RewardType : int32_t {
    Money = 0,
    Cola = 1,  // gems
    Item = 2,
    SiteFragment = 3,
    ConstructorFragment = 4,
    DefenseCoin = 5,
    AutoMerge = 6,
    None = 7,
    EXP = 8,
};
