#pragma once
// The survivor's stats as the HUD names them.
#include <cstdint>

enum class PlayerStatType : int32_t {
    Health = 0,
    Hunger = 1,
    Energy = 2,
    Prepardnes = 3,
};
