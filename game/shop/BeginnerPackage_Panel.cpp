#include "game/shop/BeginnerPackage_Panel.h"

#include "game/frame/GameObjectExtensions.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ShopOffers.h"
#include "game/shop/Purchaser.h"

void BeginnerPackage_Panel::Start() {
    if (animTargetOpen) initScaleOpen = animTargetOpen->localScale();
    ClosePanel();
    // A pack the series put on offer before the window started keeps its rows.
    if (itemsList.empty()) Clear();
}

void BeginnerPackage_Panel::Clear() {
    itemsList.clear();
    DestroyChildren(itemsContainer.get());
}

void BeginnerPackage_Panel::Init(int index) {
    // The HUD checks the series whenever it returns to its layout: the same pack keeps its rows.
    if (index == actualBeginnerPackageIndex && !itemsList.empty()) return;
    Clear();
    actualBeginnerPackageIndex = index;
    const IAPSettings* settings = Purchaser::instance().iapSettings;
    if (!settings || index < 0 || index >= static_cast<int>(settings->beginnerPackSets.size())) return;
    const BeginnerPackSet* set = settings->beginnerPackSets[static_cast<size_t>(index)];
    if (packageNameHolder) packageNameHolder->text = set->publicPackageName;
    if (priceText) priceText->text = Purchaser::PriceText(set->Id);
    for (const ItemCraftingMaterials& row : set->beginnerPackItems) AddRow(itemsContainer.get(), row.item, row.count);
}

void BeginnerPackage_Panel::OnBuyClick() {
    UserPreferences::instance().playerData.playerSaveData.buyPackageIndex = actualBeginnerPackageIndex;
    Purchaser::instance().BuyBeginnerPack();
}
