/*
 * Runs the shop's timers, opens its window and turns store purchases into goods. A Buy method
 * checks its conditions and hands Purchase a grant function; the store's answer arrives in
 * OnPurchaseCompleted, which runs that function only for a completed purchase. The pending product
 * name and grant are the shared state between the two halves. Daily offer and rotation state live
 * in the saved player data, so they carry on without a window, and SetUI passes the daily flag to
 * a window that registers later.
 */
#include "game/shop/Purchaser.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ShopOffers.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/TenjinManager.h"
#include "game/shop/SpecialPacks_UI.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }
TimerCounterManager& Timers() { return TimerCounterManager::instance(); }

engine::DateTime Later(double seconds) { return engine::DateTime::Now().AddSeconds(seconds); }

void Popup(const std::string& boldHeader, const std::string& content) {
    if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
        popup->OpenNotification(boldHeader, "", Notifications_UI::Callback(), content);
}

SpecialPacks_UI* Packs() { return PlayerManager::instance().specialPacks_UI.get(); }

}  // namespace

// --- start-up ------------------------------------------------------------------------------------

void Purchaser::Awake() {
    Singleton<Purchaser>::Awake();
    // Registered with this object as owner, which is what OnDestroy uses to take the handler off
    // again.
    engine::Store::PurchaseCompleted().Add([this](const engine::PurchaseOutcome& o) { OnPurchaseCompleted(o); }, this);
}

// The events are not owned by this object and the purchase handler captures it, so both
// registrations must go before it is destroyed.
void Purchaser::OnDestroy() {
    engine::Store::PurchaseCompleted().RemoveOwner(this);
    ExpeditionTutorial::OnExpeditionTutorialFinished.RemoveOwner(this);
}

void Purchaser::InitPurchaserManager(const IAPSettings* settings) {
    iapSettings = settings;
    GameManager::instance().RegisterOnMainSceneRun([this] { OnMainSceneRun(); });
    // The beginner series starts when the player is first left alone in the shelter: today at the
    // end of the first expedition; the shelter tutorial takes this moment over when it comes.
    ExpeditionTutorial::OnExpeditionTutorialFinished.Add([] { PlayerManager::instance().TryInitBeginnerPack(); }, this);
}

// Readiness comes one frame after the main scene runs; a repeated call drops the earlier wait and
// starts a new one.
void Purchaser::OnMainSceneRun() {
    if (readyRoutine_) StopCoroutine(readyRoutine_);
    readyRoutine_ = StartCoroutine(AfterAsignVariables());
}

engine::Routine Purchaser::AfterAsignVariables() {
    co_await engine::NextFrame();
    isReady = true;
}

// --- the daily free offer and the rotation ------------------------------------------------------

void Purchaser::ListenDailyOfferTimer() {
    // Makes a new listener for each wait. The timer id must already be in the saved data, since
    // both calls below read it from there.
    dailyOfferTimer = std::make_shared<TimerListener>();
    dailyOfferTimer->SetOnPassTimeAction([this](const std::string& id) { OnPassTimer(id); });
    dailyOfferTimer->SetOneTikTimeAction([this](float s, float f, const std::string& id) { OnOneTikTimer(s, f, id); });
    Timers().AddListenerToTimer(dailyOfferTimer, Data().dailyRewardTimerId);
    Timers().AddToUpdate(Data().dailyRewardTimerId);
}

void Purchaser::CheckDailyOfferTimer() {
    // A used offer whose timer the save lost comes back at once rather than never.
    if (!Data().dailyReward && !Timers().GetTimer(Data().dailyRewardTimerId)) RenewDailyOffer();
    // If the line above has just renewed the offer, the flag is true and no listener is made; only
    // a used offer whose timer still exists gets one.
    if (!Data().dailyReward) ListenDailyOfferTimer();
    SetShopRotatioTimer();
}

void Purchaser::SetShopRotatioTimer() {
    rotationTimerListener->SetOnPassTimeAction([this](const std::string& id) { OnPassTimerShopRotation(id); });
    PlayerSaveData& saved = Data().playerSaveData;
    const double period = iapSettings ? iapSettings->rotationTimeInSeconds : 0;
    // A saved timer that still exists is kept, so loading the game does not restart the period. A
    // new one is made only when the id is empty or finds no timer.
    if (saved.shopRotatioTimerId.empty() || !Timers().GetTimer(saved.shopRotatioTimerId))
        saved.shopRotatioTimerId = Timers().CreateNewTimer(engine::DateTime::Now(), Later(period));
    if (IAP_UI* window = ui.get()) {
        window->ClearAll();
        window->InitGemsOffers();
        window->InitMoneyOffers();
    }
    Timers().AddToUpdate(saved.shopRotatioTimerId);
    Timers().AddListenerToTimer(rotationTimerListener, saved.shopRotatioTimerId);
}

// A period that ran out while the game was closed passes once: one step, not one per period.
void Purchaser::OnPassTimerShopRotation(const std::string& timerId) {
    const double period = iapSettings ? iapSettings->rotationTimeInSeconds : 0;
    // The new period counts from now, not from the old end: with a period of 3600 seconds noticed
    // 9000 seconds late, the next change is 3600 seconds away.
    Timers().UpdateTimareDate(timerId, engine::DateTime::Now(), Later(period));
    Data().playerSaveData.IncrementShopRotation();
    // The rotation is stepped before the tiles are rebuilt, so that the window shows the new sets.
    if (IAP_UI* window = ui.get()) {
        window->ClearAll();
        window->InitGemsOffers();
        window->InitMoneyOffers();
    }
    engine::Debug::Log("Update shop rotation");
}

bool Purchaser::UseDailyReward() {
    if (!Data().dailyReward) return false;
    if (IAP_UI* window = ui.get()) window->ActivDailyReward(false);
    Data().dailyReward = false;
    const double period = iapSettings ? iapSettings->rotationTimeInSeconds : 0;
    // The new id has to be stored before ListenDailyOfferTimer runs, because that method looks the
    // timer up by the saved id.
    Data().dailyRewardTimerId = Timers().CreateNewTimer(engine::DateTime::Now(), Later(period));
    ListenDailyOfferTimer();
    return true;
}

void Purchaser::RenewDailyOffer() {
    Data().dailyReward = true;
    if (IAP_UI* window = ui.get()) window->ActivDailyReward(true);
}

void Purchaser::OnOneTikTimer(float seconds, float fraction, const std::string&) {
    if (IAP_UI* window = ui.get()) window->UpdateDailyOfferTimer(seconds, fraction);
}

void Purchaser::OnPassTimer(const std::string& timerId) {
    RenewDailyOffer();
    // The expired timer stops being updated; the next UseDailyReward creates another under a new
    // id.
    Timers().RemoveFromUpdate(timerId);
}

// --- the shop window -----------------------------------------------------------------------------

void Purchaser::SetUI(IAP_UI* window) {
    ui = window;
    // The offer may have been used or renewed while there was no window, so a new window is given
    // the current state at once.
    if (window) window->ActivDailyReward(Data().dailyReward);
}

void Purchaser::OpenIapPanel(bool value) {
    IAP_UI* window = ui.get();
    if (!window) return;
    if (value) window->OpenPanel();
    else window->ClosePanel();
}

void Purchaser::OpenIapPanelCurrency(bool value) {
    IAP_UI* window = ui.get();
    if (window) window->OpenCurrency();
    if (!value) {
        if (window) window->ClosePanel();
        return;
    }
    // Raised before the window is shown, and also when no window is registered.
    if (OpenCurrencyAction.HasListeners()) OpenCurrencyAction.Invoke();
    if (window) window->OpenPanel();
}

void Purchaser::OpenIapPanelResources(bool value) {
    IAP_UI* window = ui.get();
    if (window) window->OpenResources();
    if (!value) {
        if (window) window->ClosePanel();
        return;
    }
    if (OpenResourcesAction.HasListeners()) OpenResourcesAction.Invoke();
    if (window) window->OpenPanel();
}

// --- buying through the store --------------------------------------------------------------------

void Purchaser::Purchase(const std::string& productId, const std::string& title, std::function<void()> grant) {
    // One purchase at a time; the store's sheet covers the game meanwhile.
    if (!pendingProduct_.empty()) return;
    // A non-empty name marks a purchase as under way. Name and grant are stored before the store
    // is called, so an answer that came during the call would still find them.
    pendingProduct_ = productId;
    pendingGrant_ = std::move(grant);
    engine::Store::Purchase(productId, title);
}

// Ends the pending purchase whatever the result. An outcome for a product other than the pending
// one is ignored and leaves the wait in place.
void Purchaser::OnPurchaseCompleted(const engine::PurchaseOutcome& outcome) {
    if (outcome.productId != pendingProduct_) return;
    // The grant is moved out and the pending state cleared before anything runs. The grant can
    // then start another purchase, and a second report of the same product no longer matches, so
    // it does not grant twice.
    std::function<void()> grant = std::move(pendingGrant_);
    pendingGrant_ = nullptr;
    pendingProduct_.clear();
    switch (outcome.result) {
    case engine::PurchaseResult::Purchased:
        if (grant) grant();
        break;
    case engine::PurchaseResult::Declined:
        Popup("Purchase failed", "The payment was declined. Nothing was charged.");
        break;
    case engine::PurchaseResult::Unavailable:
        Popup("Store unavailable", "The store cannot sell this right now. Nothing was charged.");
        break;
    // A cancelled purchase gets no popup; the pending state is already cleared, so the player can
    // buy again.
    case engine::PurchaseResult::Cancelled: break;
    }
}

void Purchaser::BuyGemsOffer(const GemsOffer_iap* offer, std::function<void()> onGranted) {
    if (!offer) return;
    // The function keeps the bare offer pointer until the store answers, so the offer must outlive
    // that wait.
    Purchase(offer->Id, "x" + std::to_string(offer->count) + " gems", [this, offer, onGranted] {
        GrantGemsOffer(offer);
        if (onGranted) onGranted();
    });
}

void Purchaser::BuyRecoveryPack() {
    if (!iapSettings) return;
    if (!HaveSpaceFor(iapSettings->recoveryPackItems)) {
        OpenOutOfSpace();
        return;
    }
    Purchase(RecoveryPackProduct, "Recovery Pack", [this] { GrantRecoveryPack(); });
}

void Purchaser::BuyBeginnerPack() {
    if (!iapSettings) return;
    const int index = Data().playerSaveData.buyPackageIndex;
    // The index must name an existing set: with three sets, 0 to 2 pass, while -1 or 3 ends the
    // call before the store is asked.
    if (index < 0 || index >= static_cast<int>(iapSettings->beginnerPackSets.size())) return;
    const BeginnerPackSet* set = iapSettings->beginnerPackSets[static_cast<size_t>(index)];
    if (!HaveSpaceFor(set->beginnerPackItems)) {
        OpenOutOfSpace();
        return;
    }
    Purchase(set->Id, set->publicPackageName, [this] { GrantBeginnerPack(); });
}

void Purchaser::BuySpecialOffer() {
    if (!iapSettings || Data().playerSaveData.isSpecialPackageTaken) return;
    // Each item counts as one unit, so two items of the same storage type need two free cells
    // there.
    if (!HaveSpaceFor({{iapSettings->specialOffer_item1, 1}, {iapSettings->specialOffer_item2, 1}})) {
        OpenOutOfSpace();
        return;
    }
    Purchase(SpecialOfferProduct, "Special Offer", [this] { GrantSpecialOffer(); });
}

// --- the grant table -----------------------------------------------------------------------------

void Purchaser::CountTake() {
    // Raised before the event is sent, so the reported number includes this take. The three
    // package grants call this; a gems offer does not.
    Data().buyPackageCount += 1;
    GameAnalyticsManager::instance().SendBuyPackageCountEvent(Data().buyPackageCount);
}

void Purchaser::GrantGemsOffer(const GemsOffer_iap* offer) {
    if (!offer) return;
    // The extra is added only for an offer that displays its best text: a count of 100 with an
    // extra of 20 gives 120 gems then, and 100 otherwise.
    PlayerCurrency::AddGems(offer->count + (offer->displayBestText ? offer->extraCount : 0));
    TenjinManager::instance().SendBuyGemsEvent(offer->name, offer->count);
}

void Purchaser::GrantRecoveryPack() {
    if (!iapSettings) return;
    PlayerSaveData& saved = Data().playerSaveData;
    PlaceRows(iapSettings->recoveryPackItems);
    PlayerCurrency::AddMoney(iapSettings->recoveryPackCashRewardCount);
    CountTake();
    // The flight starts from the rows' positions in the window, so it is launched before the panel
    // is closed below.
    if (SpecialPacks_UI* packs = Packs())
        if (RecoveryPackage_Panel* panel = packs->recoveryPackage_Panel.get()) panel->TravelItemsAnim();
    saved.isRecoveryPackageTaken = false;
    saved.recoveryPackageUsed = true;
    if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->ShowRecoveryPack(false);
    if (SpecialPacks_UI* packs = Packs())
        if (RecoveryPackage_Panel* panel = packs->recoveryPackage_Panel.get()) panel->ClosePanel();
    TenjinManager::instance().SendBuyRecoveryPackage();
}

void Purchaser::GrantBeginnerPack() {
    if (!iapSettings) return;
    PlayerSaveData& saved = Data().playerSaveData;
    // Copied because CheckBeginnerPack can move the saved index on; the event at the end must
    // still name the pack that was granted.
    const int index = saved.buyPackageIndex;
    if (index < 0 || index >= static_cast<int>(iapSettings->beginnerPackSets.size())) return;
    PlaceRows(iapSettings->beginnerPackSets[static_cast<size_t>(index)]->beginnerPackItems);
    CountTake();
    if (SpecialPacks_UI* packs = Packs())
        if (BeginnerPackage_Panel* panel = packs->beginnerPackage_Panel.get()) panel->TravelItemsAnim();
    // The pack has to be marked as claimed before CheckBeginnerPack looks for the next one not yet
    // granted.
    saved.ClaimBeginnerPackage(index);
    saved.isBeginnerPackageTaken = false;
    if (SpecialPacks_UI* packs = Packs())
        if (BeginnerPackage_Panel* panel = packs->beginnerPackage_Panel.get()) panel->ClosePanel();
    // Moves the offer on to the next pack not yet granted, with a fresh countdown, or ends it.
    PlayerManager::instance().CheckBeginnerPack();
    TenjinManager::instance().SendBuyBeginnerPackage(index);
}

void Purchaser::GrantSpecialOffer() {
    if (!iapSettings) return;
    PlaceItem(iapSettings->specialOffer_item1, true);
    PlaceItem(iapSettings->specialOffer_item2, true);
    TenjinManager& attribution = TenjinManager::instance();
    attribution.SendBuyItemEvent(iapSettings->specialOffer_item1->name);
    attribution.SendBuyItemEvent(iapSettings->specialOffer_item2->name);
    CountTake();
    // BuySpecialOffer tests this flag, so the offer cannot be bought again once granted.
    Data().playerSaveData.isSpecialPackageTaken = true;
    if (IAP_UI* window = ui.get()) window->CloseSpecialOffer();
}

// --- helpers -------------------------------------------------------------------------------------

std::map<StorageType, int> Purchaser::SlotsNeeded(const std::vector<ItemCraftingMaterials>& rows) {
    std::map<StorageType, int> slots;
    for (const ItemCraftingMaterials& row : rows) {
        // Rows without an item, with a count of zero or less, or holding currency take up no
        // cells.
        if (!row.item || row.count <= 0 || row.item->storageType == StorageType::Currency) continue;
        // An item that does not stack, or has a stack size of 1 or less, counts as one unit per
        // cell; this also keeps the divisor below from being zero.
        const int perCell = row.item->isStackable && row.item->stackSize > 1 ? row.item->stackSize : 1;
        // Rounds up to whole cells: 7 units in stacks of 5 give (7 + 4) / 5 = 2. Each row is
        // rounded by itself, so two rows of 2 such units count as two cells even if one could hold
        // them all.
        slots[row.item->storageType] += (row.count + perCell - 1) / perCell;
    }
    return slots;
}

bool Purchaser::HaveSpaceFor(const std::vector<ItemCraftingMaterials>& rows) {
    const std::map<StorageType, int> slots = SlotsNeeded(rows);
    // Rows that need no cells, such as currency alone, pass without asking the equipment manager.
    return slots.empty() || EquipmentManager::instance().HaveFreeSlots(slots);
}

bool Purchaser::PlaceItem(const ItemData* item, bool withHands) {
    EquipmentManager& hub = EquipmentManager::instance();
    // The result is read as the number of units left over, so 0 or less means the unit was placed
    // and the later places are not tried.
    if (hub.AddToStorage(item, 1, false) <= 0) return true;
    if (hub.AddToBackpack(item, 1, 1.0f, false) <= 0) return true;
    return withHands && hub.AddToOnHand(item, 1, 1.0f) <= 0;
}

// Paid for: the space test let it through, so every unit goes somewhere, the hands last.
void Purchaser::PlaceRows(const std::vector<ItemCraftingMaterials>& rows) {
    for (const ItemCraftingMaterials& row : rows) {
        if (!row.item) continue;
        if (row.item->storageType == StorageType::Currency) {
            // Currency skips the search for a place and is added in one call with its whole count.
            EquipmentManager::instance().AddToStorage(row.item, row.count, false);
            continue;
        }
        // Placing single units lets a row split: with 3 units and room for 2 in storage, the third
        // tries the backpack and then the hands. A unit that fits nowhere is logged and the loop
        // goes on.
        for (int unit = 0; unit < row.count; ++unit)
            if (!PlaceItem(row.item, true)) engine::Debug::LogError("A granted " + row.item->Id + " found no place");
    }
}

void Purchaser::OpenOutOfSpace() {
    Popup("Out of space!", "Get rid of something or upgrade existing <b>storage room</b>");
}
