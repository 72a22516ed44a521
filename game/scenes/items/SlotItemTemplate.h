#pragma once
// The inventory cell template "SlotItem": an inset well with the item's icon, its count, a
// condition bar, the repair, ready and spoiled badges and the lock, wired to a SlotItem. A cell takes
// the tag of the parent it is made under, which names its container.
#include "engine/core/Math.h"

namespace game {

inline constexpr const char* SlotItemTemplateName = "SlotItem";
inline constexpr engine::Vector2 SlotItemSize{150, 150};

void RegisterSlotItemTemplate();

}  // namespace game
