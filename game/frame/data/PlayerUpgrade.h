#pragma once
// The gym's trainings: one per attribute, one group per training level.
#include <cstdint>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"

enum class PLayerUpgradeEnum : int32_t {
    Vigor = 0,
    Strength = 1,
    Condition = 2,
    Endurance = 3,
    Agility = 4,
    Speed = 5,
    Dexterity = 6,
    Luck = 7,
};

enum class LostParamEnum : int32_t {
    Energy = 0,
    Health = 1,
    Food = 2,
};

// The hand that holds a weapon view.
enum class FaceDir : int32_t {
    Left = 0,
    Right = 1,
};

const char* ToString(PLayerUpgradeEnum value);
const char* ToString(LostParamEnum value);

struct UpgradePlayerGroup {
    int gymLvlRequired = 0;
    float lvlUpgradeValue = 0;  // added to the attribute
    int learnTime = 0;          // seconds
    int learnPrice = 0;         // money
    int skipPrice = 0;          // gems to finish at once
    LostParamEnum lostParam = LostParamEnum::Energy;
    float lostParamValue = 0;
};

struct PlayerSingleUpgrade : BaseScriptableObject {
    PLayerUpgradeEnum upgrade = PLayerUpgradeEnum::Vigor;
    std::vector<UpgradePlayerGroup> group;
};

struct PlayerUpgrade : BaseScriptableObject {
    std::vector<const PlayerSingleUpgrade*> upgrade;
};
