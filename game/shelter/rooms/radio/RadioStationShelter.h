#pragma once
// The radio station: the trading room. It holds a set of trade offers (items to buy for money and
// items to sell for money, each row up to its count), each expiring on its own wall-clock timer,
// keeps how many of each row were traded and saves it; the radio panel shows the offers and
// trades through the counting operations below. The set is renewed after a refresh time of play
// with the room built; upgrades add offers and shorten the refresh time. The quick button shows
// when some trade is possible.
//
// Renewing takes the old offers' timers off the timer service's per-frame list, so ended offers
// do not tick on for the rest of the run; destroying the room does the same and closes its panel.
// A station bought after the last save has no saved offers and starts with a fresh set at once
// rather than after a whole refresh time.
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/frame/OffersDataStore.h"
#include "game/frame/data/OfferData.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/player/Node.h"
#include "game/shelter/ShelterKind.h"

class RadioStationShelter : public ShelterKind<RadioStationShelterData> {
public:
    engine::Ref<Node> radioStationNode;  // nothing here uses it
    // The offers available at the room's level: the definition's, then each passed row's.
    std::vector<const OfferData*> offers;
    std::unordered_map<std::string, const OfferData*> offersById;
    // The current offers with their progress, in display order.
    std::vector<OffersSaveModel> savedOffers;
    float timeToResetOffer = std::numeric_limits<float>::max();
    int maxOffersCount = 0;
    bool stopTakeOffers = false;
    float resetOffersTimer = 0;

    // --- trading (the radio panel's offer views) ----------------------------------------------
    // Counts one more trade of the row and returns the new count.
    int BuyOffer(const std::string& offerId, int itemIndex);
    int SellOffer(const std::string& offerId, int itemIndex);
    bool IsMaxBuyOfferReach(const std::string& offerId, int itemIndex) const;
    bool IsMaxSellOfferReach(const std::string& offerId, int itemIndex) const;
    // Every row of the offer has reached its count (an offer without rows is complete).
    bool IsOfferComplete(const std::string& offerId) const;
    // Drops the first current offer with that timer.
    void EndOffer(const std::string& timerId);
    bool IsOfferExist(const std::string& offerId) const;
    const OffersSaveModel* GetSavedOffer(const std::string& offerId) const;

    // --- the offer set ------------------------------------------------------------------------
    // One more offer, drawn among those not current; nothing when every one is.
    void AddNewOffer();
    void RefreshRadioStation();
    void UpdateTimers();
    void RemoveTimers();
    void InitSavedOffers();
    void UpdateOfferSettings();
    void UpdateOffersAfterUpgrade();
    const RadioStationUpgradeRow* GetUpgradeForLvl(int lvl) const;

    // --- the room -----------------------------------------------------------------------------
    void SetupStart() override;
    void Update() override;
    void ShelterAction() override;
    void SaveShelter() override;
    void LoadShelter() override;
    void RefreshDisplay() override;
    void WhenEndUpgrade() override;
    bool DestroyShelter() override;
    void DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) override;

private:
    engine::Routine WhenGameMnagerIsReady();
    void AddFreshOffer(const OfferData* offer);
    OffersSaveModel* FindSaved(const std::string& offerId);
    const OfferData* OfferDataOf(const std::string& offerId) const;
    // Whether the panel shows this room now.
    bool PanelShowsThisRoom() const;
};
