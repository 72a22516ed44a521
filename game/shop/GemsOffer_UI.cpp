/*
 * Fills a gems tile from its offer and passes a click on to Purchaser. Nothing is credited here:
 * the callback only plays the sound and the burst.
 */
#include "game/shop/GemsOffer_UI.h"

#include "engine/assets/Templates.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/ShopOffers.h"
#include "game/shop/Purchaser.h"

void GemsOffer_UI::Init(const GemsOffer_iap* offer) {
    data = offer;
    // Without an offer the tile keeps its earlier look, though `data` is already cleared.
    if (!offer) return;
    if (icon) {
        icon->sprite = engine::Sprites::Get(offer->icon);
        icon->SetNativeSize();
    }
    count = offer->count;
    if (countHolder) countHolder->text = "x" + std::to_string(count);
    if (priceText) priceText->text = Purchaser::PriceText(offer->Id);
    if (best) best->SetActive(offer->displayBestText);
    if (offer->displayBestText && bestText) bestText->text = offer->bestTextValue;
    if (countBackground) countBackground->sprite = offer->displayBestText ? bestBackground : normalBackground;
}

// The gems come when the store reports the purchase, with the sound and the burst; a rotation
// may have replaced the tile by then.
void GemsOffer_UI::OnBuyClick() {
    // The callback may outlive the tile, so it holds a Ref and tests it; the sound needs no tile
    // and plays regardless.
    const engine::Ref<GemsOffer_UI> self = this;
    Purchaser::instance().BuyGemsOffer(data, [self] {
        AudioManager& audio = AudioManager::instance();
        if (audio.allAudio) audio.PlaySound(audio.allAudio->premium_shop_buy);
        if (self) self->PlayParticles();
    });
}

void GemsOffer_UI::PlayParticles() {
    if (burstEffect.empty()) return;
    // The burst is a separate object that removes itself after 1.5 seconds.
    if (engine::GameObject* burst = engine::Templates::Instantiate(burstEffect, burstHolder.get()))
        engine::Object::Destroy(burst, 1.5f);
}
