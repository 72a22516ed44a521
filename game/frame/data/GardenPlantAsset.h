#pragma once
// The growth pictures of one garden plant.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"

struct GardenPlantAsset : BaseScriptableObject {
    const ItemData* referencItem = nullptr;  // the grown item, matched with the seed's returnItem
    std::vector<std::string> animSprites;    // sprite names, shown in order as the job progresses
    int startLoopFrame = 0;                  // first picture of the part that repeats once grown
};
