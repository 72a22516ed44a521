/*
 * Fills the recovery pack's window from the shop settings and passes the take button on to
 * Purchaser. Start prepares the panel once: it notes the scale, hides the window, empties both
 * columns and then builds the rows.
 */
#include "game/shop/RecoveryPackage_Panel.h"

#include "game/frame/GameObjectExtensions.h"
#include "game/frame/data/ShopOffers.h"
#include "game/shop/Purchaser.h"

void RecoveryPackage_Panel::Start() {
    // Read before the first opening, because the swell starts from this size and returns to it.
    if (animTargetOpen) initScaleOpen = animTargetOpen->localScale();
    ClosePanel();
    // Clearing must come before Init, or it would destroy the rows just made.
    Clear();
    Init();
}

void RecoveryPackage_Panel::Init() {
    const IAPSettings* settings = Purchaser::instance().iapSettings;
    if (!settings) return;
    for (size_t i = 0; i < settings->recoveryPackItems.size(); ++i) {
        const ItemCraftingMaterials& row = settings->recoveryPackItems[i];
        // With five rows, indexes 0 and 1 go to the first container and 2 to 4 to the second.
        AddRow(i < 2 ? itemsContainer1.get() : itemsContainer2.get(), row.item, row.count);
    }
    if (moneyOfferText) moneyOfferText->text = "x" + std::to_string(settings->recoveryPackCashRewardCount);
    if (priceText) priceText->text = Purchaser::PriceText(Purchaser::RecoveryPackProduct);
}

void RecoveryPackage_Panel::Clear() {
    DestroyChildren(itemsContainer1.get());
    DestroyChildren(itemsContainer2.get());
}

void RecoveryPackage_Panel::OnBuyClick() { Purchaser::instance().BuyRecoveryPack(); }
