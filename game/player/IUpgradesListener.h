#pragma once
// Told when a training gains a level, with the attribute and its new level.
#include "game/frame/data/PlayerUpgrade.h"

class IUpgradesListener {
public:
    virtual ~IUpgradesListener() = default;
    virtual void OnLvLAdd(PLayerUpgradeEnum upgrade, int level) = 0;
};
