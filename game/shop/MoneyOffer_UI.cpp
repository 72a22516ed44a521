/*
 * Trades gems for money at once, without the store: a click checks the balance, spends the price,
 * pays the money and plays the effect. Too few gems lead to the currency page instead.
 */
#include "game/shop/MoneyOffer_UI.h"

#include "engine/assets/Templates.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/ShopOffers.h"
#include "game/player/PlayerCurrency.h"
#include "game/shop/Purchaser.h"

void MoneyOffer_UI::Init(const MoneyOffer_iap* offer) {
    myOffer = offer;
    if (!offer) return;
    count = offer->count;
    price = offer->price;
    if (icon) {
        icon->sprite = engine::Sprites::Get(offer->icon);
        icon->SetNativeSize();
    }
    // Shows the base count only; the extra of a best-value offer is not included.
    if (countHolder) countHolder->text = "x" + std::to_string(count);
    if (offer->displayBestText && bestText) bestText->text = offer->bestTextValue;
    if (priceHolder) priceHolder->text = std::to_string(price);
    if (best) best->SetActive(offer->displayBestText);
    if (countBackground) countBackground->sprite = offer->displayBestText ? bestBackground : normalBackground;
}

void MoneyOffer_UI::OnBuyClick() {
    if (!myOffer) return;
    if (!PlayerCurrency::HaveGems(price)) {
        Purchaser::instance().OpenIapPanelCurrency(true);
        return;
    }
    // Reached only after the balance check.
    PlayerCurrency::ConsumeGems(price);
    PlayerCurrency::AddMoney(count);
    // The extra is paid only with the badge: a count of 500 and an extra of 100 pay 600, or 500
    // without it.
    if (myOffer->displayBestText) PlayerCurrency::AddMoney(myOffer->extraCount);
    PlayParticles();
}

void MoneyOffer_UI::PlayParticles() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->premium_shop_buy);
    // The sound has already played, so a tile without a burst template is still heard.
    if (burstEffect.empty()) return;
    if (engine::GameObject* burst = engine::Templates::Instantiate(burstEffect, burstHolder.get()))
        engine::Object::Destroy(burst, 1.5f);
}
