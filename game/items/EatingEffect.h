#pragma once
// The bar of eating and drinking.
#include "game/items/ItemEffect.h"

class EatingEffect : public ItemEffect {};
