#pragma once
// The area an inventory cell belongs to, told by its container's tag.
#include <cstdint>

enum class ItemHoldersTypes : int32_t {
    Backpack = 0,
    Storage = 1,
    OnHand = 2,
    None = 3,
};
