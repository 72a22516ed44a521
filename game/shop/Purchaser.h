#pragma once
// The shop's manager: the shop settings, the shop rotation (which set of gems packs and which set
// of money offers the shop window shows, changed on a wall-clock timer), the daily free gems offer
// and its timer, opening the shop window on one of its tabs for every other part of the game, and
// the grant table: what a gems pack, the recovery pack, a beginner pack and the special offer give.
//
// Those four are bought with real money, so they go through the store (engine::Store): the pack
// is granted only when the store reports the purchase as made. A package whose contents would not
// all fit is refused before the store is asked, with the out-of-space popup, so that no purchase
// is ever paid and then refused or half lost; the space test counts the cells each row really
// needs (a row of five unstackable items needs five). A refused take is not counted.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/sdk/Store.h"
#include "game/frame/Singleton.h"
#include "game/frame/TimerListener.h"
#include "game/frame/data/ItemData.h"
#include "game/shop/IAP_UI.h"

struct GemsOffer_iap;
struct IAPSettings;

class Purchaser : public Singleton<Purchaser> {
public:
    static inline engine::Event<> OpenResourcesAction;
    static inline engine::Event<> OpenCurrencyAction;

    engine::Ref<IAP_UI> ui;
    TimerListenerPtr dailyOfferTimer;
    bool isReady = false;
    const IAPSettings* iapSettings = nullptr;
    TimerListenerPtr rotationTimerListener = std::make_shared<TimerListener>();

    // --- start-up -----------------------------------------------------------------------------
    void InitPurchaserManager(const IAPSettings* settings);
    void OnMainSceneRun();
    void Awake() override;
    void OnDestroy() override;

    // --- the daily free offer and the rotation ------------------------------------------------
    // At load: listens again to the timer of a used daily offer, then sets up the rotation.
    void CheckDailyOfferTimer();
    void SetShopRotatioTimer();
    void OnPassTimerShopRotation(const std::string& timerId);
    // Uses up the daily free offer and starts its timer; false (and nothing changes) when it is
    // already used.
    bool UseDailyReward();
    void RenewDailyOffer();
    void OnOneTikTimer(float seconds, float fraction, const std::string& timerId);
    void OnPassTimer(const std::string& timerId);

    // --- the shop window ----------------------------------------------------------------------
    void SetUI(IAP_UI* window);
    void OpenIapPanel(bool value);
    // Switches the window to its currency tab whatever the value; true then shows it (raising
    // OpenCurrencyAction), false closes it.
    void OpenIapPanelCurrency(bool value);
    // The same for the resources tab, raising OpenResourcesAction.
    void OpenIapPanelResources(bool value);

    // --- buying through the store -------------------------------------------------------------
    // `onGranted` runs after the gems are added (the tile's burst).
    void BuyGemsOffer(const GemsOffer_iap* offer, std::function<void()> onGranted = {});
    void BuyRecoveryPack();
    // The pack at PlayerSaveData.buyPackageIndex.
    void BuyBeginnerPack();
    void BuySpecialOffer();
    // The store's product names of the packages.
    static constexpr const char* RecoveryPackProduct = "recovery_pack";
    static constexpr const char* SpecialOfferProduct = "special_offer";
    // The shown price of a product ("$2.99"), or "" when the store does not sell it.
    static std::string PriceText(const std::string& productId) { return engine::Store::PriceText(productId); }

    // --- the grant table (after an approved purchase) -----------------------------------------
    void GrantGemsOffer(const GemsOffer_iap* offer);
    void GrantRecoveryPack();
    void GrantBeginnerPack();
    void GrantSpecialOffer();

    // --- helpers the shop's panels share ------------------------------------------------------
    // Cells per storage section the rows need: a row needs one cell per stack its units make, a
    // currency row none.
    static std::map<StorageType, int> SlotsNeeded(const std::vector<ItemCraftingMaterials>& rows);
    static bool HaveSpaceFor(const std::vector<ItemCraftingMaterials>& rows);
    // One unit into storage, else the backpack, else (when `withHands`) the hands; false when none
    // took it.
    static bool PlaceItem(const ItemData* item, bool withHands);
    // Every unit of the rows, one at a time (currency at once).
    static void PlaceRows(const std::vector<ItemCraftingMaterials>& rows);
    // The popup "Out of space!" with its advice to make room.
    static void OpenOutOfSpace();

private:
    engine::Routine AfterAsignVariables();
    // Asks the store for the product; `grant` runs when the purchase is made.
    void Purchase(const std::string& productId, const std::string& title, std::function<void()> grant);
    void OnPurchaseCompleted(const engine::PurchaseOutcome& outcome);
    void CountTake();
    void ListenDailyOfferTimer();

    engine::RoutineHandle readyRoutine_;
    std::string pendingProduct_;
    std::function<void()> pendingGrant_;
};
