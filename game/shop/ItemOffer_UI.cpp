/*
 * Sells item units for gems. A click passes the gem check, then the space check, then places units
 * one by one, and takes the gems only after at least one was placed.
 */
#include "game/shop/ItemOffer_UI.h"

#include "game/frame/AddToStorageAnimator_UI.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shop/Purchaser.h"

void ItemOffer_UI::Init(const ItemData* offerItem, int offerPrice) {
    item = offerItem;
    count = 1;
    price = offerPrice;
    if (icon && item) icon->sprite = engine::Sprites::Get(item->icon);
    if (priceHolder) priceHolder->text = std::to_string(price);
}

void ItemOffer_UI::Init(const ItemData* offerItem, int offerCount, int offerPrice) {
    // The shorter Init sets the count to 1, so the real count must be written after it.
    Init(offerItem, offerPrice);
    count = offerCount;
    if (countHolder) countHolder->text = std::to_string(count);
}

void ItemOffer_UI::OnBuyClick() {
    if (!item) return;
    if (!PlayerCurrency::HaveGems(price)) {
        Purchaser::instance().OpenIapPanelCurrency(true);
        return;
    }
    // A count of zero or less also ends in the out-of-space popup, before anything is placed or
    // paid.
    if (count <= 0 || !Purchaser::HaveSpaceFor({{item, count}})) {
        Purchaser::OpenOutOfSpace();
        return;
    }
    EquipmentManager& hub = EquipmentManager::instance();
    // Flights start at the icon, or at the tile itself when it has no icon.
    const engine::Vector3 from = icon ? icon->transform()->position() : transform()->position();
    int placed = 0;
    for (int unit = 0; unit < count; ++unit) {
        // Units that find no place are skipped and get no flight.
        if (!Purchaser::PlaceItem(item, true)) continue;
        ++placed;
        if (AddToStorageAnimator_UI* animator = hub.addToStorageAnimator_ui.get()) animator->AddTravelItem(item, from);
    }
    // Placing can still fail after the space check; when no unit went in, the purchase is neither
    // counted nor charged.
    if (placed == 0) {
        Purchaser::OpenOutOfSpace();
        return;
    }
    PlayerData& data = UserPreferences::instance().playerData;
    data.buyPackageCount += 1;
    GameAnalyticsManager::instance().SendBuyPackageCountEvent(data.buyPackageCount);
    PlayerCurrency::ConsumeGems(price);
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->premium_shop_buy);
}
