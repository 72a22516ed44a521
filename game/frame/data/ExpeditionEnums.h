/*
 * Defines the kinds of expedition room, the qualities and kinds of buff, and the difficulty of a
 * location, with explicit 32-bit values. The ToString overloads are defined in EnumNames.cpp;
 * LocationLVLDificulty gets its names from a helper in ExpeditionReaders.cpp.
 */
#pragma once
// `Enums`: the expedition enumerations.
#include <cstdint>

namespace Enums {

enum class ExpeditionRoom : int32_t {
    NormalItem = 0,
    PremiumItem = 1,
    Quest = 2,
    Enemy = 3,
    Boss = 4,
    Buff = 5,
    Choice = 6,
};

enum class BuffQuality : int32_t {
    Normal = 0,
    Epic = 1,
    Legendary = 2,
};

enum class BuffType : int32_t {
    None = 0,
    Attack = 1,
    Defence = 2,
    ResourcesGather = 3,
    SkillDamage = 4,
    MaxAmmoCapacity = 5,
    SkillCooldownReduction = 6,
};

const char* ToString(ExpeditionRoom value);
const char* ToString(BuffQuality value);
const char* ToString(BuffType value);

}  // namespace Enums

enum class LocationLVLDificulty : int32_t {
    Low = 0,
    Medium = 1,
    Hard = 2,
};
