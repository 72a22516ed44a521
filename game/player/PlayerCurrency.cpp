/*
 * Reads and changes the money and gems kept in the user preferences, with no copy of its own.
 * Adding and consuming raise the matching event after the balance has changed; the plain setters
 * raise none, so listeners do not hear of them.
 */
#include "game/player/PlayerCurrency.h"

#include "game/frame/UserPreferences.h"

namespace {
PlayerData& Data() { return UserPreferences::instance().playerData; }
}  // namespace

int PlayerCurrency::Money() { return Data().money; }
void PlayerCurrency::SetMoney(int value) { Data().money = value; }
int PlayerCurrency::Gems() { return Data().gems; }
void PlayerCurrency::SetGems(int value) { Data().gems = value; }

void PlayerCurrency::AddMoney(int value) {
    Data().money += value;
    OnMoneyValueChanged.Rise(Data().money, value);
}

void PlayerCurrency::AddGems(int value) {
    Data().gems += value;
    OnGemsValueChanged.Rise(Data().gems, value);
}

bool PlayerCurrency::ConsumeMoney(int value) {
    if (Data().money < value) return false;
    Data().money -= value;
    // The amount is passed as a positive number here too: 50 spent from 120 raises the event with
    // 70 and 50, so the sign does not tell spending from earning.
    OnMoneyValueChanged.Rise(Data().money, value);
    return true;
}

bool PlayerCurrency::ConsumeGems(int value) {
    // A balance equal to the price is enough and leaves 0; when it falls short nothing changes and
    // no event is raised.
    if (Data().gems < value) return false;
    Data().gems -= value;
    OnGemsValueChanged.Rise(Data().gems, value);
    return true;
}
