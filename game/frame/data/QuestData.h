#pragma once
// A quest giver of a location: what it asks for and what it gives.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"

struct QuestData : BaseScriptableObject {
    std::string npcPrefab;  // the giver's template
    std::string npc_icon;   // sprite name, may be empty
    std::string questName = "Default";
    std::string questText;
    bool guaranteedSpawn = false;
    std::vector<ItemCraftingMaterials> requiredItems;
    std::vector<ItemCraftingMaterials> rewardItems;
};
