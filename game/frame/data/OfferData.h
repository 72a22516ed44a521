#pragma once
// A radio-station trade offer: rows bought for money and rows sold for it.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"

struct OfferData : BaseScriptableObject {
    std::string Name;
    int secondsToOfferEnd = 0;
    std::vector<ItemBuyData> itemsToBuy;
    std::vector<ItemBuyData> itemsToSell;

    // The most units of that row one offer trades.
    int GetBuyItemIndexMax(int index) const { return itemsToBuy.at(static_cast<size_t>(index)).count; }
    int GetSellItemIndexMax(int index) const { return itemsToSell.at(static_cast<size_t>(index)).count; }
};
