#pragma once
// The timed buff an item grants when used: modifiers that name the survivor's attributes by kind.
#include <cstdint>
#include <string>
#include <vector>

enum class AttributeModifierType : int32_t {
    Addition = 0,
    Multiplication = 1,
    Division = 2,
    Override = 3,
};

struct AttributeModifierInfo {
    std::string AttributeName;  // full kind name, "GameBuffs.PlayerAttributes.HungerAmount"
    float ModifierValue = 0;
    AttributeModifierType ModifierType = AttributeModifierType::Addition;
};

struct BuffEffectBase {
    std::vector<AttributeModifierInfo> AttributeModifierInfos;  // applied in order
    int64_t DurationInSeconds = 0;
};

// The six attribute kind names a modifier may name.
const std::vector<std::string>& AttributeKindNames();
