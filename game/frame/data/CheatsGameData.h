#pragma once
// The cheats definition: start items and recipes given on the first run when enabled.
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"

struct CheatsSettings {
    bool enableCheats = false;
    int playerLvL = 0;
};

struct StartItemsCheat {
    std::vector<ItemCraftingMaterials> items;
};

struct StartRecipesCheat {
    std::vector<RecipesCraftingMaterials> recipes;
};

struct CheatsGameData : BaseScriptableObject {
    CheatsSettings cheatsSettings;
    StartItemsCheat startItemsCheat;
    StartRecipesCheat startRecipesCheat;
};
