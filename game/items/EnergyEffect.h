#pragma once
// The bar of an energy item.
#include "game/items/ItemEffect.h"

class EnergyEffect : public ItemEffect {};
