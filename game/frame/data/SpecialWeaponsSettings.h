#pragma once
// Effects of the special items (medkit, molotov...), keyed by their type.
#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemEnums.h"

struct SpecialWeaponsSettings : BaseScriptableObject {
    SpecialItemType type = SpecialItemType::None;
    float dmgOrHealthRegen = 0;  // damage per tick of a damage-over-time effect, or a medkit's health
    bool workOverTimer = false;
    float workTime = 0;   // seconds the effect lasts
    float ticksTime = 0;  // seconds between ticks
};
