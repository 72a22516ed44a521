#pragma once
// An item kind: a food, a weapon, a plank, a seed, a recipe ingredient. Read-only once loaded; the
// crafting rooms alone write `requiredRoomLvl` and `requiredRoomLvlReach` at run time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/BuffEffectBase.h"
#include "game/frame/data/ItemEnums.h"

struct ItemData;

// One row of ingredients, disassembly results, package contents, quest requirements and rewards,
// enemy drops and start-item cheats.
struct ItemCraftingMaterials {
    const ItemData* item = nullptr;
    int count = 0;
    StorageType storageType = StorageType::Storage;  // section the units are taken from or put into
};

// One row of a radio-station trade offer.
struct ItemBuyData {
    const ItemData* item = nullptr;
    int count = 0;  // units per trade
    int price = 0;  // money
};

struct RecipeData : BaseScriptableObject {
    std::string recipeName;
};

struct RecipesCraftingMaterials {
    int count = 0;
    const RecipeData* recipe = nullptr;
};

struct BuffEffectSO : BaseScriptableObject {
    BuffEffectBase BasicEffect;
};

struct ItemData : BaseScriptableObject {
    std::string itemName;  // read only by the tower-defense rewards; panels show `name`
    std::string icon;      // sprite name under assets/sprites
    int requireLvL = 0;
    StorageType storageType = StorageType::Storage;
    ItemType type = ItemType::Food;
    bool isStackable = false;
    int stackSize = 0;
    bool haveCondition = false;
    float conditionLose = 0;
    bool isCraftable = false;
    bool isUsable = false;
    bool isUnlock = false;
    bool canRepair = false;
    int repairTime = 0;
    int repairPrice = 0;
    int repairPremiumPrice = 0;
    int storedIndex = 0;
    int timeToCraft = 0;
    int priceToSkipCraft = 0;
    int timeToDisassemble = 0;
    int priceToSkipDisassemble = 0;
    std::vector<ItemCraftingMaterials> disassembleItems;
    const ItemData* returnItem = nullptr;
    std::vector<ItemCraftingMaterials> craftingMaterials;
    std::vector<RecipesCraftingMaterials> recipes;
    const BuffEffectSO* BuffEffect = nullptr;

    // Raised by every use of any item with the item and the count used.
    static inline engine::Event<const ItemData*, int> OnItemUsed;

    // Set at run time by the crafting rooms each time they rebuild their craft list.
    mutable int requiredRoomLvl = 0;
    mutable bool requiredRoomLvlReach = true;

    // Raises `OnItemUsed(this, count)`; the restore kinds then raise their own event.
    virtual void UseItem(float addPercent, int count, bool playSound = true) const;

    // The buff effect an item's use event carries: `BuffEffect.BasicEffect`, or nullptr without one.
    const BuffEffectBase* BasicBuffEffect() const { return BuffEffect ? &BuffEffect->BasicEffect : nullptr; }
};

// A data asset with an `OnUseItem` callback; nothing in the game raises or listens to it.
struct ItemDataEventChannel : BaseScriptableObject {
    std::function<void(const ItemData*, int)> OnUseItem;
    void RaiseEventItemUsed(const ItemData* itemData, int amount) const {
        if (OnUseItem) OnUseItem(itemData, amount);
    }
};
