/*
 * Holds the shop's contents as plain records without behaviour. Single offers carry an amount and,
 * for items and money, a price in gems; sets group gem or money offers, and IAPSettings gathers
 * the sets, the item offers by category, the pack contents and the timers. Records refer to each
 * other through raw const pointers and free nothing, so the objects pointed to must outlive them.
 * Pack items are held by value instead.
 */
#pragma once
// The shop's offers, sets and settings.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"

struct ItemOffer_iap : BaseScriptableObject {
    const ItemData* item = nullptr;
    int count = 0;
    int price = 0;  // gems
};

struct MoneyOffer_iap : BaseScriptableObject {
    std::string icon;
    int count = 0;  // money
    int price = 0;  // gems
    bool displayBestText = false;
    std::string bestTextValue;
    // A count of 1000 with 200 extra gives 1200 when the flag is set and 1000 when it is not.
    int extraCount = 0;  // added to count when displayBestText is set
};

// Has no price field, unlike the item and money offers.
struct GemsOffer_iap : BaseScriptableObject {
    std::string icon;
    int count = 0;  // gems
    bool displayBestText = false;
    std::string bestTextValue;
    int extraCount = 0;
};

struct GemsOfferSet : BaseScriptableObject {
    std::vector<const GemsOffer_iap*> gemsOffers_iap;
};

struct MoneyOfferSet : BaseScriptableObject {
    std::vector<const MoneyOffer_iap*> moneyOffers_iap;
};

struct BeginnerPackSet : BaseScriptableObject {
    std::string publicPackageName;  // shown and reported
    std::vector<ItemCraftingMaterials> beginnerPackItems;
};

struct IAPSettings : BaseScriptableObject {
    float beginnerPackSecondsTimer = 0;
    std::vector<const BeginnerPackSet*> beginnerPackSets;
    float recoveryPackSecondsTimer = 0;
    int recoveryPackCashRewardCount = 0;
    std::vector<ItemCraftingMaterials> recoveryPackItems;
    // Null until filled in, as is the second item.
    const ItemData* specialOffer_item1 = nullptr;
    const ItemData* specialOffer_item2 = nullptr;
    int rotationTimeInSeconds = 0;
    std::vector<const GemsOfferSet*> gemsOfferSets;
    int dailyPremiumCoinsReward = 0;
    std::vector<const ItemOffer_iap*> equipmentOffers;
    std::vector<const ItemOffer_iap*> drinksOffers;
    std::vector<const ItemOffer_iap*> cookingOffers;
    std::vector<const ItemOffer_iap*> medicinesOffers;
    std::vector<const ItemOffer_iap*> foodsOffers;
    std::vector<const ItemOffer_iap*> seedsOffers;
    std::vector<const ItemOffer_iap*> resourcesOffers;
    std::vector<const MoneyOfferSet*> moneyOfferSets;
};
