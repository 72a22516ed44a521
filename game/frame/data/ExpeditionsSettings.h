/*
 * Holds an expedition's travel animation time and a list of pointers to items.
 */
#pragma once
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"

struct ExpeditionsSettings : BaseScriptableObject {
    float travelAnimationTime = 0;  // seconds
    std::vector<const ItemData*> itemsNeedToPvp;
};
