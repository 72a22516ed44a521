/*
 * Shows the player's money and gems and keeps both current by listening to PlayerCurrency's change
 * events. The events report later changes only, so Awake also fills each text once.
 */
#include "game/player/Currency_UI.h"

#include <string>

#include "game/frame/AudioManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/shop/Purchaser.h"

void Currency_UI::Awake() {
    PlayerCurrency::OnMoneyValueChanged.Register(this, &Currency_UI::OnMoneyChanged);
    PlayerCurrency::OnGemsValueChanged.Register(this, &Currency_UI::OnGemsChanged);
    if (moneyHolder) moneyHolder->text = std::to_string(PlayerCurrency::Money());
    if (premiumHolder) premiumHolder->text = std::to_string(PlayerCurrency::Gems());
}

// The arguments are ignored; the total is read again from PlayerCurrency, the same source Awake
// uses.
void Currency_UI::OnMoneyChanged(int, int) {
    if (moneyHolder) moneyHolder->text = std::to_string(PlayerCurrency::Money());
}

void Currency_UI::OnGemsChanged(int, int) {
    if (premiumHolder) premiumHolder->text = std::to_string(PlayerCurrency::Gems());
}

void Currency_UI::OnCurrencyClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    Purchaser::instance().OpenIapPanelCurrency(true);
}
