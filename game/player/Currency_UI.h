#pragma once
// The money and gems counters of a screen. Either text may be absent on a given screen. Each
// change of a counter rewrites its text from the saved value; a tap opens the shop on its currency
// tab.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

class Currency_UI : public engine::Component {
public:
    engine::Ref<engine::Text> moneyHolder;
    engine::Ref<engine::Text> premiumHolder;

    void Awake() override;
    void OnCurrencyClick();

private:
    void OnMoneyChanged(int total, int amount);
    void OnGemsChanged(int total, int amount);
};
