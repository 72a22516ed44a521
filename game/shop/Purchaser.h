#pragma once
// The shop logic.
//
// Built so far: the start-up (main-scene action, `isReady` one frame later) and the shop settings.
// Still to come with the shop issue: the daily offer and rotation timers of CheckDailyOfferTimer, the
// panel's tabs and the offers.
#include "engine/core/Event.h"
#include "engine/runtime/Ref.h"
#include "game/frame/Singleton.h"
#include "game/shop/IAP_UI.h"

struct IAPSettings;

class Purchaser : public Singleton<Purchaser> {
public:
    static inline engine::Event<> OpenResourcesAction;
    static inline engine::Event<> OpenCurrencyAction;

    bool isReady = false;
    const IAPSettings* iapSettings = nullptr;
    engine::Ref<IAP_UI> ui;

    void InitPurchaserManager(const IAPSettings* settings);
    void CheckDailyOfferTimer() {}
    // True raises OpenCurrencyAction; the shop panel it shows on its currency tab comes with the
    // shop issue, as does closing it with false.
    void OpenIapPanelCurrency(bool value) {
        if (value) OpenCurrencyAction.Invoke();
    }
    // The same for the resources tab, raising OpenResourcesAction.
    void OpenIapPanelResources(bool value) {
        if (value) OpenResourcesAction.Invoke();
    }

private:
    engine::Routine SetReadyNextFrame();
    engine::RoutineHandle readyRoutine_;
};
