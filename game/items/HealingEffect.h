#pragma once
// The bar of medicine; it reports every step of its fill.
#include "game/items/ItemEffect.h"

class HealingEffect : public ItemEffect {
protected:
    bool ReportsProgress() const override { return true; }
};
