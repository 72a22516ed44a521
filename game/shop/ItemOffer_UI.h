#pragma once
// An item offer tile of the shop window: `count` units of an item for gems. The units are placed
// one at a time (storage, else backpack, else hands), each flying to the storage button. The offer
// is bought whole or not at all: when the units would not all fit, the out-of-space popup shows
// and no gems are taken, so a partly placed offer never costs its full price.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;

class ItemOffer_UI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countHolder;  // absent on equipment tiles
    engine::Ref<engine::Text> priceHolder;
    int count = 0;
    int price = 0;
    const ItemData* item = nullptr;

    // One unit: the equipment tiles.
    void Init(const ItemData* offerItem, int offerPrice);
    void Init(const ItemData* offerItem, int offerCount, int offerPrice);
    void OnBuyClick();
};
