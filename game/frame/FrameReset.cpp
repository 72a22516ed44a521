/*
 * Registers one hook that empties the static event and observer lists at each runtime reset. A new
 * static list that takes handlers from objects has to be added to it.
 */
#include "game/frame/FrameReset.h"

#include "engine/runtime/Runtime.h"
#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/player/PlayerCurrency.h"
#include "game/quests/Tutorial.h"
#include "game/quests/DailyCalendar_UI.h"
#include "game/shop/IAP_UI.h"
#include "game/shop/Purchaser.h"

void RegisterFrameResetHook() {
    // Lives as long as the process, so later calls do nothing and the hook is added once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Captures nothing and touches only static lists, so it doesn't depend on any object being
    // alive when it runs.
    engine::Runtime::AddResetHook([] {
        PlayerCurrency::OnMoneyValueChanged.RemoveAllObservers();
        PlayerCurrency::OnGemsValueChanged.RemoveAllObservers();
        CurrentLocationItemsFound::OnSlotItemChanged.RemoveAllObservers();
        Tutorial::HideAllArrow.Clear();
        IAP_UI::DailyOfferTimer.Clear();
        IAP_UI::DailyRewardActive.Clear();
        DailyCalendar_UI::OkCommand.Clear();
        Purchaser::OpenResourcesAction.Clear();
        Purchaser::OpenCurrencyAction.Clear();
    });
}
