/*
 * Reads a price back from a label and passes the check and the charge on to PlayerCurrency.
 * CanPayOrOpenShop takes nothing, so a caller can do its work between the check and Pay.
 */
#include "game/shelter/ShelterPrices.h"

#include <charconv>

#include "game/player/PlayerCurrency.h"
#include "game/shop/Purchaser.h"

namespace ShelterPrices {

int PriceShownBy(const engine::Text* label) {
    if (!label) return 0;
    const std::string& text = label->text;
    int value = 0;
    // Parsing stops at the first character that is no digit: "250x" gives 250, while " 250" or a
    // number too large for int gives 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

bool CanPayOrOpenShop(Currency currency, int price) {
    const bool has = currency == Currency::Money ? PlayerCurrency::HaveMoney(price) : PlayerCurrency::HaveGems(price);
    if (!has) Purchaser::instance().OpenIapPanelCurrency(true);
    return has;
}

bool Pay(Currency currency, int price) {
    return currency == Currency::Money ? PlayerCurrency::ConsumeMoney(price) : PlayerCurrency::ConsumeGems(price);
}

}  // namespace ShelterPrices
