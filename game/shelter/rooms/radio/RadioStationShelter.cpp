/*
 * Keeps a room's trade offers as rows in savedOffers, each with its trade counts and a timer id,
 * and looks up what an offer contains in the offer definitions. UpdateOfferSettings builds the
 * pool of offers for the room's level, InitSavedOffers turns that pool into fresh rows, and the
 * counting calls change those rows until EndOffer removes them. Update measures built play time
 * and renews the whole set. Timers are created with the rows but join the per-frame list
 * separately, so they must be taken off it before the rows holding their ids are cleared.
 */
#include "game/shelter/rooms/radio/RadioStationShelter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/Time.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/ShelterSaveDataStore.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/shelter/QuickCraftButton.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/ShelterUpgrade_UI.h"

namespace {

TimerCounterManager& Timers() { return TimerCounterManager::instance(); }

// A count for a row that the save or a changed offer does not cover reads as none traded.
int CountAt(const std::vector<int>& counts, int index) {
    // Covers a negative index as well as one past the end: with two counts, index 2 reads as 0.
    return index >= 0 && index < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(index)] : 0;
}

}  // namespace

// --- trading ---------------------------------------------------------------------------------------

OffersSaveModel* RadioStationShelter::FindSaved(const std::string& offerId) {
    // The pointer leads into savedOffers, so it is good only until a row is added or erased.
    for (OffersSaveModel& offer : savedOffers)
        if (offer.offerId == offerId) return &offer;
    return nullptr;
}

// The read-only twin of FindSaved, with the same limit on how long the pointer lasts. Null means
// the offer is not current, even if its definition is known.
const OffersSaveModel* RadioStationShelter::GetSavedOffer(const std::string& offerId) const {
    for (const OffersSaveModel& offer : savedOffers)
        if (offer.offerId == offerId) return &offer;
    return nullptr;
}

// Looks in the room's own pool first, then in the game-wide table. The second lookup matters in
// SetupStart, where LoadShelter runs before the pool is filled.
const OfferData* RadioStationShelter::OfferDataOf(const std::string& offerId) const {
    if (const auto it = offersById.find(offerId); it != offersById.end()) return it->second;
    const auto& all = GameDataManager::instance().offersByID;
    const auto it = all.find(offerId);
    return it == all.end() ? nullptr : it->second;
}

// Only counts: it neither moves money or items nor compares with the row's maximum, so the caller
// asks IsMaxBuyOfferReach itself. A successful call returns the raised count, for example 3 after
// 2; an unknown offer or row is logged and gives 0.
int RadioStationShelter::BuyOffer(const std::string& offerId, int itemIndex) {
    OffersSaveModel* offer = FindSaved(offerId);
    if (!offer || itemIndex < 0 || itemIndex >= static_cast<int>(offer->buyCount.size())) {
        engine::Debug::LogError("Radio station: no current offer " + offerId + " with a buy row " + std::to_string(itemIndex));
        return 0;
    }
    return ++offer->buyCount[static_cast<size_t>(itemIndex)];
}

// The same contract as BuyOffer, on the separate sell counts; the two kinds of row are indexed
// independently, each from 0.
int RadioStationShelter::SellOffer(const std::string& offerId, int itemIndex) {
    OffersSaveModel* offer = FindSaved(offerId);
    if (!offer || itemIndex < 0 || itemIndex >= static_cast<int>(offer->sellCount.size())) {
        engine::Debug::LogError("Radio station: no current offer " + offerId + " with a sell row " + std::to_string(itemIndex));
        return 0;
    }
    return ++offer->sellCount[static_cast<size_t>(itemIndex)];
}

// Anything that cannot be traded reads as reached: an offer not current, one without a definition,
// or an index outside its rows. With a maximum of 3, counts 0 to 2 give false and 3 gives true.
bool RadioStationShelter::IsMaxBuyOfferReach(const std::string& offerId, int itemIndex) const {
    const OffersSaveModel* offer = GetSavedOffer(offerId);
    const OfferData* data = OfferDataOf(offerId);
    if (!offer || !data || itemIndex < 0 || itemIndex >= static_cast<int>(data->itemsToBuy.size())) return true;
    return CountAt(offer->buyCount, itemIndex) >= data->GetBuyItemIndexMax(itemIndex);
}

bool RadioStationShelter::IsMaxSellOfferReach(const std::string& offerId, int itemIndex) const {
    const OffersSaveModel* offer = GetSavedOffer(offerId);
    const OfferData* data = OfferDataOf(offerId);
    if (!offer || !data || itemIndex < 0 || itemIndex >= static_cast<int>(data->itemsToSell.size())) return true;
    return CountAt(offer->sellCount, itemIndex) >= data->GetSellItemIndexMax(itemIndex);
}

// Works from the definition's rows, not from the saved isComplete flag. One open row of either
// kind is enough for false; an offer without a definition counts as complete.
bool RadioStationShelter::IsOfferComplete(const std::string& offerId) const {
    const OfferData* data = OfferDataOf(offerId);
    if (!data) return true;
    for (int i = 0; i < static_cast<int>(data->itemsToBuy.size()); ++i)
        if (!IsMaxBuyOfferReach(offerId, i)) return false;
    for (int i = 0; i < static_cast<int>(data->itemsToSell.size()); ++i)
        if (!IsMaxSellOfferReach(offerId, i)) return false;
    return true;
}

void RadioStationShelter::EndOffer(const std::string& timerId) {
    const auto it = std::find_if(savedOffers.begin(), savedOffers.end(),
                                 [&](const OffersSaveModel& offer) { return offer.timerId == timerId; });
    if (it == savedOffers.end()) return;
    // Must come before the erase, while the row still exists. The id is not read afterwards, so it
    // may refer to the erased row's own string.
    Timers().RemoveFromUpdate(timerId);
    savedOffers.erase(it);
    RefreshDisplay();
}

bool RadioStationShelter::IsOfferExist(const std::string& offerId) const { return GetSavedOffer(offerId) != nullptr; }

// --- the offer set -----------------------------------------------------------------------------------

void RadioStationShelter::AddFreshOffer(const OfferData* offer) {
    if (!offer) return;
    OffersSaveModel fresh;
    fresh.offerId = offer->Id;
    // Read once so that start and end share one instant: 3600 seconds from 12:00 ends at exactly
    // 13:00. The timer is only created here; UpdateTimers puts it on the per-frame list.
    const engine::DateTime now = engine::DateTime::Now();
    fresh.timerId = Timers().CreateNewTimer(now, now.AddSeconds(offer->secondsToOfferEnd));
    fresh.isComplete = false;
    fresh.shelterId = uniqId;
    // One zero per row of the definition, because BuyOffer and SellOffer refuse an index beyond
    // these lists.
    fresh.buyCount.assign(offer->itemsToBuy.size(), 0);
    fresh.sellCount.assign(offer->itemsToSell.size(), 0);
    savedOffers.push_back(std::move(fresh));
}

// Draws at random from the pool and retries while the draw is already current. The pool holds no
// null entries, so each draw can be read directly.
void RadioStationShelter::AddNewOffer() {
    if (offers.empty()) return;
    const OfferData* drawn = nullptr;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The result indexes the pool directly, so the upper bound has to be exclusive.
        drawn = offers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(offers.size())))];
        if (!IsOfferExist(drawn->Id)) break;
    }
    // The loop may also end with its hundredth draw still a current offer, so the check is
    // repeated. With one free offer among ten, that happens with a chance of 0.9 to the power 100,
    // about 0.003 percent.
    if (!drawn || IsOfferExist(drawn->Id)) return;
    AddFreshOffer(drawn);
    // The new row is the last one, since AddFreshOffer appends. The panel's view is told before
    // the timers join the per-frame list.
    RoomMechnicsManager::instance().AddNewRadiostationOffer(savedOffers.back());
    UpdateTimers();
}

void RadioStationShelter::RefreshRadioStation() {
    // Must run before InitSavedOffers, which clears the rows and with them the old timer ids.
    RemoveTimers();
    InitSavedOffers();
    // Only an open panel on this room is rebuilt at once. Otherwise the new timers stay off the
    // per-frame list until ShelterAction opens the panel.
    if (PanelShowsThisRoom()) {
        UpdateTimers();
        RoomMechnicsManager::instance().OpenRadioStation(data, savedOffers, this);
    }
    RefreshDisplay();
}

void RadioStationShelter::UpdateTimers() {
    for (const OffersSaveModel& offer : savedOffers) Timers().AddToUpdate(offer.timerId);
}

void RadioStationShelter::RemoveTimers() {
    for (const OffersSaveModel& offer : savedOffers) Timers().RemoveFromUpdate(offer.timerId);
}

// Replaces the whole set, progress included, with one untouched row per pool offer. It does not
// take old timers off the list; a caller with running timers does that first.
void RadioStationShelter::InitSavedOffers() {
    savedOffers.clear();
    for (const OfferData* offer : offers) AddFreshOffer(offer);
}

// Rebuilds the pool, refresh time and maximum from the definition and the current level, so
// repeated calls give the same result. Update does nothing while stopTakeOffers is set, and both
// exits clear it again.
void RadioStationShelter::UpdateOfferSettings() {
    stopTakeOffers = true;
    offers.clear();
    offersById.clear();
    const RadioStationShelterData* definition = Typed();
    if (!definition) {
        stopTakeOffers = false;
        return;
    }
    const auto enter = [this](const OfferData* offer) {
        if (!offer) return;
        if (!offersById.emplace(offer->Id, offer).second) {
            engine::Debug::LogError("Radio station: the offer " + offer->Id + " is listed twice; the second is left out");
            return;
        }
        offers.push_back(offer);
    };
    timeToResetOffer = definition->timerToResetOffer;
    maxOffersCount = static_cast<int>(definition->offers.size());
    for (const OfferData* offer : definition->offers) enter(offer);
    // Row 0 belongs to level 2, so level 1 applies no row and level 3 applies rows 0 and 1. With a
    // base time of 600 and cuts of 60 and 90, level 3 refreshes after 450.
    for (int i = 0; i <= currentLvl - 2; ++i) {
        const RadioStationUpgradeRow* row = GetUpgradeForLvl(i);
        if (!row) break;
        for (const OfferData* offer : row->newOffers) enter(offer);
        timeToResetOffer -= row->reduceOffersRefreshTimeBy;
        maxOffersCount += static_cast<int>(row->newOffers.size());
    }
    stopTakeOffers = false;
}

// Applies just the row of the level reached, so currentLvl must already be the new level: reaching
// level 2 applies row 0. Current offers keep their progress and timers, and only newly added ones
// get fresh rows.
void RadioStationShelter::UpdateOffersAfterUpgrade() {
    const RadioStationUpgradeRow* row = GetUpgradeForLvl(currentLvl - 2);
    if (!row) return;
    for (const OfferData* offer : row->newOffers) {
        if (!offer || !offersById.emplace(offer->Id, offer).second) continue;
        offers.push_back(offer);
        if (!IsOfferExist(offer->Id)) AddFreshOffer(offer);
    }
    timeToResetOffer -= row->reduceOffersRefreshTimeBy;
    maxOffersCount += static_cast<int>(row->newOffers.size());
    if (PanelShowsThisRoom()) {
        UpdateTimers();
        RoomMechnicsManager::instance().OpenRadioStation(data, savedOffers, this);
    }
}

// The argument is a zero-based row index, not a level. ShelterAction is what fills data here, so
// earlier calls take the definition from ShelterData. Callers must handle null.
const RadioStationUpgradeRow* RadioStationShelter::GetUpgradeForLvl(int lvl) const {
    const RadioStationShelterData* definition = data ? data : dynamic_cast<const RadioStationShelterData*>(ShelterData);
    return definition ? definition->upgradesSettings.RowAt(lvl) : nullptr;
}

// --- the room ------------------------------------------------------------------------------------

void RadioStationShelter::SetupStart() {
    ShelterKind<RadioStationShelterData>::SetupStart();
    LoadShelter();
    UpdateOfferSettings();
    StartCoroutine(WhenGameMnagerIsReady());
}

engine::Routine RadioStationShelter::WhenGameMnagerIsReady() {
    co_await engine::Until([] { return GameManager::instance().isLoad; });
    RefreshDisplay();
}

void RadioStationShelter::Update() {
    Shelter::Update();
    if (stopTakeOffers || !isBuild) return;
    resetOffersTimer += engine::Time::deltaTime();
    // The initial refresh time is the largest float, so nothing is renewed before the settings are
    // read. Afterwards the count restarts at 0 and the overshoot is dropped.
    if (timeToResetOffer < resetOffersTimer) {
        RefreshRadioStation();
        resetOffersTimer = 0;
    }
}

void RadioStationShelter::ShelterAction() {
    Shelter::ShelterAction();
    data = Typed();
    UpdateTimers();
    RoomMechnicsManager::instance().OpenRadioStation(data, savedOffers, this);
}

void RadioStationShelter::SaveShelter() {
    OffersDataStore& store = UserPreferences::instance().playerData.offersSaveData;
    // Each row carries this room's uniqId as shelterId, and LoadShelter asks the store for rows by
    // that same id.
    for (const OffersSaveModel& offer : savedOffers) store.SaveOfferData(offer);
}

void RadioStationShelter::LoadShelter() {
    const PlayerData& record = UserPreferences::instance().playerData;
    std::vector<OffersSaveModel> loaded;
    const bool everWritten = record.offersSaveData.GetSaveOfferData(uniqId, loaded);
    savedOffers.clear();
    for (OffersSaveModel& offer : loaded) {
        const OfferData* definition = OfferDataOf(offer.offerId);
        if (!definition) {
            engine::Debug::LogWarning("Radio station: the saved offer " + offer.offerId + " is no longer known; dropped");
            continue;
        }
        // Offer ids must stay unique in savedOffers, because lookups stop at the first match. The
        // first saved row wins.
        if (IsOfferExist(offer.offerId)) {
            engine::Debug::LogWarning("Radio station: the offer " + offer.offerId + " was saved twice; the second is dropped");
            continue;
        }
        // Counts as long as the offer's rows, whatever an older definition had.
        offer.buyCount.resize(definition->itemsToBuy.size(), 0);
        // Saved counts of 2 and 1 become 2, 1, 0 for three rows, or just 2 for one row.
        offer.sellCount.resize(definition->itemsToSell.size(), 0);
        offer.shelterId = uniqId;
        savedOffers.push_back(std::move(offer));
    }
    // A game never saved, or a station bought after the last save, has never had an offer set.
    const PlayerSaveData& saved = record.playerSaveData;
    const bool boughtAfterLastSave =
        !saved.HasLogoutTime() || SavedShelters().GetStartBuildTime(uniqId) > saved.GetLogoutTime();
    // An empty set alone is not enough: in a station that was there at the last save it stays
    // empty until the next refresh. The pool is built here because SetupStart fills it only after
    // loading.
    if (!everWritten || (savedOffers.empty() && boughtAfterLastSave)) {
        UpdateOfferSettings();
        InitSavedOffers();
    }
}

void RadioStationShelter::RefreshDisplay() {
    QuickCraftButton* button = quickCraftButton.get();
    if (!button) return;
    // A station still being built has nothing to trade yet.
    if (!isBuild) {
        button->Show(false);
        return;
    }
    const EquipmentManager& hub = EquipmentManager::instance();
    for (const OffersSaveModel& offer : savedOffers) {
        if (offer.isComplete) continue;
        const OfferData* definition = OfferDataOf(offer.offerId);
        if (!definition) continue;
        // One possible trade settles it, so the search stops at the first hit. A price equal to
        // the money held counts as affordable.
        for (const ItemBuyData& row : definition->itemsToBuy)
            if (row.price <= PlayerCurrency::Money()) {
                button->Show(true);
                return;
            }
        for (const ItemBuyData& row : definition->itemsToSell)
            if (row.item && hub.HaveItemsCount(row.item->Id, 1)) {
                button->Show(true);
                return;
            }
    }
    button->Show(false);
}

void RadioStationShelter::WhenEndUpgrade() {
    UpdateOffersAfterUpgrade();
    Shelter::WhenEndUpgrade();
}

// A repeated call returns true at once. Timers and panel are dealt with before the base class
// destroys the room, while the rows and the panel's reference to it still hold.
bool RadioStationShelter::DestroyShelter() {
    if (IsDestroyed()) return true;
    RemoveTimers();
    if (PanelShowsThisRoom())
        if (RadioStation_UI* panel = RoomMechnicsManager::instance().radioStation_UI.get()) panel->ClosePanel();
    return Shelter::DestroyShelter();
}

void RadioStationShelter::DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) {
    if (!upgradeUI) return;
    // Previews the next level: at level 1 this is row 0. Without a further row the text shows +0.
    const RadioStationUpgradeRow* row = GetUpgradeForLvl(currentLvl - 1);
    const int added = row ? static_cast<int>(row->newOffers.size()) : 0;
    upgradeUI->DisplayTextUpgradeInfo(fmt::format("Max offers count +{0}", added), static_cast<int>(savedOffers.size()),
                                      maxOffersCount);
}

// The panel keeps its room reference after closing, so the reference alone proves nothing and
// IsOpen is asked too.
bool RadioStationShelter::PanelShowsThisRoom() const {
    if (!RoomMechnicsManager::HasInstance()) return false;
    const RadioStation_UI* panel = RoomMechnicsManager::instance().radioStation_UI.get();
    return panel && panel->IsOpen() && panel->radioStation.get() == this;
}
