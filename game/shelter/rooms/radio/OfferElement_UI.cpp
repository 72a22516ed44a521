/*
 * Fills one line of an offer and relays its button. InitOfferElement stores the item, price, index
 * and callback and writes the texts; a click hands the stored values back through the callback,
 * and the owner then asks for the animation and the new count. Every widget reference is tested
 * before use, so a template may leave some out.
 */
#include "game/shelter/rooms/radio/OfferElement_UI.h"

#include "engine/render/Sprite.h"
#include "game/frame/AddToStorageAnimator_UI.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"

void OfferElement_UI::InitOfferElement(bool buy, const OffersSaveModel& row, const ItemBuyData& itemRow, int index,
                                       Action callback) {
    itemData = itemRow.item;
    price = itemRow.price;
    myIndex = index;
    onButtonAction = std::move(callback);
    if (iconImage && itemData) iconImage->sprite = engine::Sprites::Get(itemData->icon);
    if (priceText) priceText->text = std::to_string(price);
    if (maxText) maxText->text = std::to_string(itemRow.count);
    if (buttonText) buttonText->text = buy ? "BUY" : "SELL";
    // Buying and selling have separate counters, both addressed by the row's index. With saved
    // counts {2, 1}, index 2 lies past the end and shows 0.
    const auto& counts = buy ? row.buyCount : row.sellCount;
    RefreshCount(index >= 0 && index < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(index)] : 0);
}

void OfferElement_UI::OnButtonClick() {
    // The action may end this line and its offer: the click sound first.
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    // The line passes itself along, so the owner can animate, recount or remove exactly the line
    // that was clicked.
    if (onButtonAction) onButtonAction(itemData, price, this, myIndex);
}

void OfferElement_UI::RefreshCount(int count) {
    if (actualText) actualText->text = std::to_string(count);
}

void OfferElement_UI::PlayAnimation() {
    AddToStorageAnimator_UI* animator = EquipmentManager::instance().addToStorageAnimator_ui.get();
    if (!animator) return;
    // Only lines with addAnimation set send their item flying; the money's animation below does
    // not depend on it.
    if (addAnimation && itemData && iconImage) animator->AddTravelItem(itemData, iconImage->transform()->position());
    // The copies rise from the icon and the price themselves.
    if (cashIcon)
        animator->AddDisapearingImageAnim(*cashIcon, cashIcon->transform(), cashIcon->rectTransform(), cashIcon->transform(),
                                          moveDistance);
    // The rising text is the prefix joined to the price shown: a prefix of "-" and a price of 50
    // give "-50".
    if (priceText)
        animator->AddDisappearingTextAnim(textBeforeTextAnim + priceText->text, animatedTextColor, *priceText,
                                          priceText->rectTransform(), priceText->transform(), moveDistance);
}

// Counterpart of ContentDisplay: each sets both panels, so the two are not shown together.
void OfferElement_UI::NoneDisplay() {
    if (nonePanel) nonePanel->SetActive(true);
    if (contentPanel) contentPanel->SetActive(false);
}

void OfferElement_UI::ContentDisplay() {
    if (nonePanel) nonePanel->SetActive(false);
    if (contentPanel) contentPanel->SetActive(true);
}
