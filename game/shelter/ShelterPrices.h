#pragma once
// The shelter panels' way with prices: a price is read back from the label that shows it, and a
// player short of money or gems is sent to the shop's currency tab with nothing else changed.
#include <string>

#include "engine/ui/Text.h"

namespace ShelterPrices {

enum class Currency { Money, Gems };

// The integer the label shows; 0 for a missing label or a text that is no number.
int PriceShownBy(const engine::Text* label);
// True when the player has `price`; otherwise opens the shop on its currency tab.
bool CanPayOrOpenShop(Currency currency, int price);
// Takes `price`; false (and nothing taken) when the player is short.
bool Pay(Currency currency, int price);

}  // namespace ShelterPrices
