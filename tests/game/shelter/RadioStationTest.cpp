// The radio station trades items for money through timed offers: a line trades up to its count and
// goes, an offer whose lines are all used or whose timer passes goes, the set renews after the
// refresh time of play, upgrades add offers, and the counts survive a restart. Renewing or
// destroying the room leaves no timer ticking for offers that are gone, and a station bought
// after the last save starts with its offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/frame/GameDataManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/ShelterShopElement_UI.h"
#include "game/shelter/ShelterUpgrade_UI.h"
#include "game/shelter/rooms/radio/OfferSlot_UI.h"
#include "game/shelter/rooms/radio/RadioStationShelter.h"
#include "game/shelter/rooms/radio/RadioStation_UI.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace {

using testing_support::GameHarness;

constexpr const char* kAction = "ShelterSelect/Body/Pulse/ExtendedButtons/Action";
constexpr const char* kOffers = "RoomPanels/RadioStation/Window/Offers/Viewport/Content/";

class RadioStationTest : public testing_support::ShelterTest {
protected:
    // A storage room above the station, so that bought items have cells.
    void StartWithStation(int level = 1, const std::function<void(PlayerData&)>& edit = {}) {
        StartWithRooms({Row("storage_room", "Storage#1"), Row("radio_station", "Radio#1", level)}, edit);
        game.Step(2);
    }
    static RadioStationShelter* Station() { return RoomAs<RadioStationShelter>(2); }
    static RadioStation_UI& Panel() { return *RoomMechnicsManager::instance().radioStation_UI; }
    static std::vector<std::string> OfferIds() {
        std::vector<std::string> ids;
        for (const OffersSaveModel& offer : Station()->savedOffers) ids.push_back(offer.offerId);
        return ids;
    }
    void OpenPanel() {
        TapRoom(Station());
        ASSERT_TRUE(game.Tap(kAction));
        ASSERT_TRUE(Panel().IsOpen());
    }
    static std::string Line(const std::string& offer, const std::string& line) {
        return std::string(kOffers) + offer + "/Content/" + (line[0] == 'B' ? "BuyLines/" : "SellLines/") + line;
    }
    static int Held(const char* id) {
        EquipmentManager& hub = EquipmentManager::instance();
        hub.UpdateInformationAboutStoredItems();
        return hub.GetItemsCount(id);
    }
    static OffersSaveModel Saved(const std::string& offerId, std::vector<int> buy, std::vector<int> sell) {
        OffersSaveModel row;
        row.shelterId = "Radio#1";
        row.offerId = offerId;
        row.buyCount = std::move(buy);
        row.sellCount = std::move(sell);
        return row;
    }
};

TEST_F(RadioStationTest, AStationOfANeverSavedGameHasEveryOfferOfItsLevelEachOnItsOwnTimer) {
    StartWithStation(2);
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"offer_scrapper", "offer_farmer", "offer_medic", "offer_mechanic"}));
    EXPECT_EQ(Station()->maxOffersCount, 4);
    EXPECT_FLOAT_EQ(Station()->timeToResetOffer, 10800 - 900);
    const TimerCounterManager& timers = TimerCounterManager::instance();
    for (const OffersSaveModel& offer : Station()->savedOffers) {
        const Timer* timer = timers.GetTimer(offer.timerId);
        ASSERT_NE(timer, nullptr);
        const OfferData* data = GameDataManager::instance().GetOfferDataById(offer.offerId);
        EXPECT_NEAR((timer->targetTimer - timer->startTime).TotalSeconds(), data->secondsToOfferEnd, 1e-3);
        EXPECT_EQ(offer.buyCount.size(), data->itemsToBuy.size());
        EXPECT_EQ(offer.sellCount.size(), data->itemsToSell.size());
    }
}

TEST_F(RadioStationTest, ALineTradesUpToItsCountThenGoesAndTheCountsSurviveARestart) {
    StartWithStation();
    OpenPanel();
    // Farmer Kate sells up to 3 potato seeds at 40 each.
    const std::string seeds = Line("offer_farmer", "Buy0");
    EXPECT_EQ(GameHarness::TextAt(seeds + "/Content/Price/Value"), "40");
    const int money = PlayerCurrency::Money();
    ASSERT_TRUE(game.Tap(seeds + "/Content/Button"));
    EXPECT_EQ(GameHarness::TextAt(seeds + "/Content/Count/Done"), "1");
    ASSERT_TRUE(game.Tap(seeds + "/Content/Button"));
    EXPECT_EQ(Held("potato_seeds"), 2);
    EXPECT_EQ(PlayerCurrency::Money(), money - 80);

    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step(2);
    ASSERT_TRUE(Station()->IsOfferExist("offer_farmer"));
    EXPECT_EQ(Station()->GetSavedOffer("offer_farmer")->buyCount[0], 2);
    OpenPanel();
    EXPECT_EQ(GameHarness::TextAt(seeds + "/Content/Count/Done"), "2");
    ASSERT_TRUE(game.Tap(seeds + "/Content/Button"));
    game.Step();
    EXPECT_EQ(Held("potato_seeds"), 3);
    EXPECT_EQ(GameHarness::Find(seeds), nullptr);  // the line is used up
    EXPECT_TRUE(Station()->IsMaxBuyOfferReach("offer_farmer", 0));
    // A line already at its count in the save is not shown.
    Panel().ClosePanel();
    OpenPanel();
    EXPECT_EQ(GameHarness::Find(seeds), nullptr);
    EXPECT_NE(GameHarness::Find(Line("offer_farmer", "Buy1")), nullptr);
    EXPECT_NE(GameHarness::Find(std::string(kOffers) + "MoreOffers"), nullptr);
}

TEST_F(RadioStationTest, TheLastLineOfAnOfferEndsTheOfferAndTheRoomDropsIt) {
    StartWithStation(2, [](PlayerData& data) {
        data.offersSaveData.isInit = true;
        // Doc Harlan with only the last herbs sale left; the save's timers are gone, so fresh ones.
        data.offersSaveData.data = {Saved("offer_medic", {3, 5}, {9, 8})};
    });
    // The saved row has no timer the service knows: the offer still shows and trades.
    ASSERT_TRUE(Station()->IsOfferExist("offer_medic"));
    EquipmentManager::instance().AddToStorage(GameDataManager::instance().GetItemDataById("herbs"), 1, false);
    OpenPanel();
    const int money = PlayerCurrency::Money();
    ASSERT_TRUE(game.Tap(Line("offer_medic", "Sell0") + "/Content/Button"));
    game.Step(2);
    EXPECT_EQ(PlayerCurrency::Money(), money + 10);
    EXPECT_EQ(Held("herbs"), 0);
    EXPECT_FALSE(Station()->IsOfferExist("offer_medic"));
    EXPECT_EQ(GameHarness::Find(std::string(kOffers) + "offer_medic"), nullptr);
}

TEST_F(RadioStationTest, ATradeThatCannotHappenChangesNothing) {
    StartWithStation();
    OpenPanel();
    const int money = PlayerCurrency::Money();
    // Nothing to sell: Scrapper Sam buys scrap metal.
    ASSERT_TRUE(game.Tap(Line("offer_scrapper", "Sell0") + "/Content/Button"));
    EXPECT_TRUE(NotificationsManager::instance().notifications_UI->IsOpen());
    EXPECT_EQ(GameHarness::TextAt("Notifications/Notification4/Header"), "You do not have the required item!");
    NotificationsManager::instance().notifications_UI->ForceCloseNotification();
    EXPECT_EQ(PlayerCurrency::Money(), money);
    EXPECT_EQ(Station()->GetSavedOffer("offer_scrapper")->sellCount[0], 0);
    // Too little money: the shop opens on its currency tab.
    PlayerCurrency::SetMoney(5);
    ASSERT_TRUE(game.Tap(Line("offer_scrapper", "Buy0") + "/Content/Button"));
    EXPECT_EQ(Held("wood"), 0);
    EXPECT_EQ(PlayerCurrency::Money(), 5);
    EXPECT_TRUE(GameHarness::Find("ShopWindow/Window/Content/CurrencyPage")->activeInHierarchy());
}

TEST_F(RadioStationTest, TheSetRenewsAfterTheRefreshTimeAndTheOldTimersStopTicking) {
    StartWithStation(2);
    const std::vector<std::string> before = [] {
        std::vector<std::string> ids;
        for (const OffersSaveModel& offer : Station()->savedOffers) ids.push_back(offer.timerId);
        return ids;
    }();
    OpenPanel();  // lists the offers' timers
    for (const std::string& id : before) EXPECT_TRUE(TimerCounterManager::instance().IsListed(id));
    // Scrapper and farmer run out after two hours, before the renewal at 9900 s of play.
    game.StepSeconds(10800 - 900 - 2, 1.0);
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"offer_medic", "offer_mechanic"}));
    game.StepSeconds(4, 1.0);
    ASSERT_EQ(Station()->savedOffers.size(), 4u);
    for (const OffersSaveModel& offer : Station()->savedOffers) {
        EXPECT_EQ(std::find(before.begin(), before.end(), offer.timerId), before.end());
        EXPECT_TRUE(TimerCounterManager::instance().IsListed(offer.timerId));
    }
    // The old offers' timers tick no more; the open panel shows the new set.
    for (const std::string& id : before) EXPECT_FALSE(TimerCounterManager::instance().IsListed(id));
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_NE(GameHarness::Find(std::string(kOffers) + "offer_scrapper"), nullptr);
}

TEST_F(RadioStationTest, AnUpgradeAddsItsOffersAtOnceAndTheUpgradePanelCountsThem) {
    StartWithStation(1);
    Station()->currentLvl = 2;
    Station()->WhenEndUpgrade();
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"offer_scrapper", "offer_farmer", "offer_medic", "offer_mechanic"}));
    EXPECT_EQ(Station()->maxOffersCount, 4);
    EXPECT_FLOAT_EQ(Station()->timeToResetOffer, 10800 - 900);
    Shelters().OpenUpgradeShelter(Station());
    EXPECT_EQ(GameHarness::TextAt("ShelterUpgrade/Body/Gain/TextInfo/Row1/Text"), "Max offers count +2");
    EXPECT_EQ(GameHarness::TextAt("ShelterUpgrade/Body/Gain/TextInfo/Row1/Bar/Figure"), "4/4");
}

TEST_F(RadioStationTest, ADestroyedStationLeavesNoTimerOrPanelBehind) {
    StartWithStation();
    OpenPanel();
    const std::vector<OffersSaveModel> offers = Station()->savedOffers;
    ASSERT_TRUE(Station()->DestroyShelter());
    game.Step();
    EXPECT_FALSE(Panel().IsOpen());
    for (const OffersSaveModel& offer : offers) EXPECT_FALSE(TimerCounterManager::instance().IsListed(offer.timerId));
    // The offers' time runs out later: nothing is told any more.
    GameHarness::AdvanceClock(30000);
    game.Step(3);
    EXPECT_EQ(Station(), nullptr);
}

TEST_F(RadioStationTest, AStationBoughtAfterTheLastSaveStartsWithItsOffers) {
    StartWithRooms({Row("storage_room", "Storage#1")}, [](PlayerData& data) { data.offersSaveData.isInit = true; });
    LookAtCreator();
    ASSERT_TRUE(game.Tap("ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton"));
    engine::GameObject* card = GameHarness::Find("RoomShop/Window/List/Viewport/Content/Room_radio_station");
    ASSERT_NE(card, nullptr);
    card->GetComponent<ShelterShopElement_UI>()->OnBuyClick();
    game.Step(3);
    ASSERT_NE(Station(), nullptr);
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"offer_scrapper", "offer_farmer"}));
    // One whose offers all ran out before the last save waits for its renewal.
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    Station()->savedOffers.clear();
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step(2);
    EXPECT_TRUE(OfferIds().empty());
}

TEST_F(RadioStationTest, TheCountdownReadsInMinutesBelowAnHourAndInHoursFromOne) {
    StartWithStation();
    OpenPanel();
    auto* view = GameHarness::Find(std::string(kOffers) + "offer_farmer")->GetComponent<OfferSlot_UI>();
    const std::pair<float, const char*> cases[] = {{125, "2m5s"}, {3725, "1h2m5s"}, {59, "0m59s"}, {3600, "1h0m0s"}};
    for (const auto& [seconds, text] : cases) {
        view->DisplayTime(seconds);
        EXPECT_EQ(view->timeText->text, text);
    }
}

}  // namespace
