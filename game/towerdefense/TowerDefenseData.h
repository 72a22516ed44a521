#pragma once
// The tower-defense mode's saved progress, as far as the main game reads it (the analytics win and
// lose events). Still to come with the tower-defense issue: the remaining fields, the initial slot
// lists, the JSON form and the profile's load and save.
#include <vector>

struct TurretSlotData {
    bool isLocked = true;   // not yet bought
    int turretTypeInt = -1; // the turret kind; -1 = empty slot
    int turretLevel = 0;    // 0 in a new empty slot, -1 in a slot emptied later
};

struct TowerDefenseData {
    int currentLevel = 0;
    int bunkardTurretLevel = 0;
    int coins = 60;
    std::vector<TurretSlotData> turretMapSlots;
    std::vector<TurretSlotData> turretUiSlots;
};
