#pragma once
// The tower-defense mode's profile: it lives in the tower-defense scene and owns the mode's saved
// record. Still to come with the tower-defense issue: the component itself with its load, save,
// coins, fragments and slots; until then no profile exists and `Instance` stays empty.
#include <memory>

#include "game/towerdefense/TowerDefenseData.h"

class TowerDefenseProfile {
public:
    // The live profile; none until the tower-defense mode has made one.
    static inline TowerDefenseProfile* Instance = nullptr;
    // The record it owns; may be missing.
    std::unique_ptr<TowerDefenseData> towerDefenseData;
};
