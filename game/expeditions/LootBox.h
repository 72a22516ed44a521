#pragma once
// A loot box lying in a room of a location. Tapping it opens it: a box without an advertisement
// part gives its items at once; a box with one opens the looting panel. The items picked fly as
// icons into the found-items area, where each cell bumps when its icon arrives.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/EventSystemHandlers.h"
#include "game/frame/data/ItemData.h"

class SlotItem;
struct LootBoxData;

class LootBox : public engine::Component, public engine::IPointerClickHandler {
public:
    const LootBoxData* data = nullptr;
    std::string poofParticleParitcle;  // template of the puff
    std::string explosionEffect_UI;    // template of the burst over a cell
    engine::Ref<engine::GameObject> shineParticle;
    engine::Ref<engine::Collider2D> boxColider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool IsResource = false;
    int ResourcesNumber = 0;
    bool taked = false;
    bool click = false;
    std::vector<ItemCraftingMaterials> itemsInPackNormal;
    std::vector<ItemCraftingMaterials> itemsInPackPremium;
    std::vector<engine::Ref<SlotItem>> slots;
    engine::Vector3 upSize, centerSize, downSize;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnClickLootBox();
    void AddNormalItem(const ItemCraftingMaterials& row) { itemsInPackNormal.push_back(row); }
    void AddPremiumItem(const ItemCraftingMaterials& row) { itemsInPackPremium.push_back(row); }
    void PickNormal();
    void PickPremium();
    void Pick(bool withPremium);
    void DestroyLootBox();

private:
    static engine::Routine TravelItemAnim(std::vector<ItemCraftingMaterials> rows, std::vector<engine::Ref<SlotItem>> cells,
                                          std::string burst, engine::Vector3 up, engine::Vector3 centre,
                                          engine::Vector3 down);
    static void OnEndMove(SlotItem* cell, const std::string& burst, engine::Vector3 up, engine::Vector3 centre,
                          engine::Vector3 down);
    static engine::Routine BumpAnim(engine::Ref<SlotItem> cell, std::string burst, engine::Vector3 up,
                                    engine::Vector3 centre, engine::Vector3 down);
};
