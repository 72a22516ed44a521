// The shop window as the player works it: the HUD opens it at its tabs, gems buy money and item
// offers, real-money gems packs go through the store and pay only when bought, the daily free gems
// come once per offer, and the rotation moves on once per passed timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/frame/Timer.h"
#include "game/frame/UserPreferences.h"
#include "game/shop/ItemOffer_UI.h"
#include "game/shop/MoneyOffer_UI.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using testing_support::GameHarness;

class ShopWindowTest : public testing_support::ShopTest {
protected:
    static bool Analytics(const std::string& id) {
        const auto& events = GameHarness::AnalyticsEvents();
        return std::any_of(events.begin(), events.end(), [&](const engine::AnalyticsEvent& e) { return e.id == id; });
    }
    static PlayerSaveData& Saved() { return Data().playerSaveData; }
};

TEST_F(ShopWindowTest, TheHudOpensTheShopAtItsTabs) {
    StartShop();
    EXPECT_FALSE(Shop().IsOpen());
    ASSERT_TRUE(game.Tap("PlayerHUD/BottomBar/Shop"));
    EXPECT_TRUE(Shop().IsOpen());
    EXPECT_TRUE(Shown("ShopWindow/Window/Content/ResourcesPage"));
    EXPECT_FALSE(Shown("ShopWindow/Window/Content/CurrencyPage"));
    EXPECT_TRUE(Analytics("custom:action:shopOpen"));
    ASSERT_TRUE(game.Tap("ShopWindow/Window/CloseButton"));
    EXPECT_FALSE(Shop().IsOpen());

    for (const char* counter : {"PlayerHUD/Top/Currency/Money", "PlayerHUD/Top/Currency/Gems"}) {
        SCOPED_TRACE(counter);
        ASSERT_TRUE(game.Tap(counter));
        EXPECT_TRUE(Shop().IsOpen());
        EXPECT_TRUE(Shown("ShopWindow/Window/Content/CurrencyPage"));
        EXPECT_FALSE(Shown("ShopWindow/Window/Content/ResourcesPage"));
        ASSERT_TRUE(game.Tap("ShopWindow/Window/CloseButton"));
    }
    EXPECT_TRUE(Analytics("custom:action:shopCurrencyPanelOpen"));
    // Closing through the currency path still turns the window to its currency tab first.
    Purchaser::instance().OpenIapPanelResources(true);
    Purchaser::instance().OpenIapPanelCurrency(false);
    EXPECT_FALSE(Shop().IsOpen());
    EXPECT_TRUE(GameHarness::Find("ShopWindow/Window/Content/CurrencyPage")->activeSelf());
}

TEST_F(ShopWindowTest, GemsBuyMoneyWithTheBestOffersExtraAndTooFewGemsTurnToTheCurrencyTab) {
    struct Case {
        const char* offer;
        int gems;
        int money;
    };
    // money_stack: 500 for 20; money_bundle: 1500 + 150 for 50.
    StartShop([](PlayerData& data) {
        data.playerSaveData.actualShopRotationMoney = 0;
        data.gems = 89;
    });
    Purchaser::instance().OpenIapPanelCurrency(true);
    game.Step();
    for (const Case c : {Case{"money_stack", 20, 500}, Case{"money_bundle", 50, 1650}}) {
        SCOPED_TRACE(c.offer);
        const int money = PlayerCurrency::Money();
        const int gems = PlayerCurrency::Gems();
        const std::string tile = std::string(Currency) + "Money/" + c.offer;
        EXPECT_EQ(GameHarness::TextAt(tile + "/Count"), c.offer == std::string("money_stack") ? "x500" : "x1500");
        GameHarness::Find(tile)->GetComponent<MoneyOffer_UI>()->OnBuyClick();
        EXPECT_EQ(PlayerCurrency::Gems(), gems - c.gems);
        EXPECT_EQ(PlayerCurrency::Money(), money + c.money);
    }
    // 19 gems left: too few for a 20-gem offer.
    Purchaser::instance().OpenIapPanelResources(true);
    game.Step();
    const int money = PlayerCurrency::Money();
    GameHarness::Find(std::string(Currency) + "Money/money_stack")->GetComponent<MoneyOffer_UI>()->OnBuyClick();
    EXPECT_EQ(PlayerCurrency::Gems(), 19);
    EXPECT_EQ(PlayerCurrency::Money(), money);
    EXPECT_TRUE(Shop().IsOpen());
    EXPECT_TRUE(Shown("ShopWindow/Window/Content/CurrencyPage"));
}
TEST_F(ShopWindowTest, AnItemOfferGoesToStorageWholeOrNotAtAllAndIsPaidOnce) {
    StartShop();
    ASSERT_TRUE(game.Tap("PlayerHUD/BottomBar/Shop"));
    const int gems = PlayerCurrency::Gems();
    const int taken = Data().buyPackageCount;
    // 20 wood for 10 gems, from the resources group at the end of the list.
    GameHarness::Find(std::string(Resources) + "Resources/shop_wood")->GetComponent<ItemOffer_UI>()->OnBuyClick();
    EXPECT_EQ(Held("wood"), 20);
    EXPECT_EQ(PlayerCurrency::Gems(), gems - 10);
    EXPECT_EQ(Data().buyPackageCount, taken + 1);

    // Three knives (one cell each) with room for one: refused whole, nothing paid, nothing counted.
    FillEverything();
    Hub().RemoveItemsFromEquipment({{Item("knife"), 1}}, false);
    game.Step(2);
    ASSERT_EQ(Hub().GetFreeSlots(StorageType::Weapon), 1);
    auto* offer = GameHarness::Find(std::string(Resources) + "Equipment/shop_revolver")->GetComponent<ItemOffer_UI>();
    offer->Init(Item("knife"), 3, 30);
    const int knives = Held("knife");
    offer->OnBuyClick();
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(PopupHeader(), "Out of space!");
    EXPECT_EQ(Held("knife"), knives);
    EXPECT_EQ(PlayerCurrency::Gems(), gems - 10);
    EXPECT_EQ(Data().buyPackageCount, taken + 1);
}

TEST_F(ShopWindowTest, AGemsPackPaysOnlyWhenTheStoreReportsItBought) {
    struct Case {
        engine::StoreAnswer answer;
        bool paid;
        const char* popup;
    };
    StartShop([](PlayerData& data) { data.playerSaveData.actualShopRotationGems = 0; });
    Purchaser::instance().OpenIapPanelCurrency(true);
    game.Step();
    // gems_pouch: 300, with 30 more as a best-value pack; the tile shows the 300 only.
    const std::string tile = std::string(Currency) + "GemsRow1/gems_pouch";
    EXPECT_EQ(GameHarness::TextAt(tile + "/Count"), "x300");
    EXPECT_EQ(GameHarness::TextAt(tile + "/BuyButton"), "$2.99");
    for (const Case c : {Case{engine::StoreAnswer::Decline, false, "Purchase failed"},
                         Case{engine::StoreAnswer::Cancel, false, ""},
                         Case{engine::StoreAnswer::Approve, true, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        StoreAnswers(c.answer);
        const int gems = PlayerCurrency::Gems();
        ASSERT_TRUE(game.Tap(tile + "/BuyButton"));
        EXPECT_EQ(PlayerCurrency::Gems(), gems);  // nothing before the store answers
        AwaitStore();
        EXPECT_EQ(PlayerCurrency::Gems(), gems + (c.paid ? 330 : 0));
        EXPECT_EQ(PopupOpen(), std::string(c.popup).size() > 0);
        if (PopupOpen()) {
            EXPECT_EQ(PopupHeader(), c.popup);
        }
        ClosePopup();
        game.Step();
    }
    // A pack that is no best value gives its count alone.
    const int gems = PlayerCurrency::Gems();
    ASSERT_TRUE(game.Tap(std::string(Currency) + "GemsRow1/gems_handful/BuyButton"));
    AwaitStore();
    EXPECT_EQ(PlayerCurrency::Gems(), gems + 100);
}

TEST_F(ShopWindowTest, TheDailyFreeGemsComeOncePerOfferAndReturnAfterItsTimerAcrossRestarts) {
    StartShop();
    Purchaser::instance().OpenIapPanelCurrency(true);
    game.Step();
    const std::string daily = std::string(Currency) + "DailyRow/DailyOffer/";
    ASSERT_TRUE(Shown(daily + "Active/WatchButton"));
    const int gems = PlayerCurrency::Gems();
    ASSERT_TRUE(game.Tap(daily + "Active/WatchButton"));
    game.StepSeconds(1.5);  // the simulated advertisement
    EXPECT_EQ(PlayerCurrency::Gems(), gems + Settings().dailyPremiumCoinsReward);
    EXPECT_FALSE(Data().dailyReward);
    EXPECT_TRUE(Shown(daily + "Used"));
    // A second reward for the same offer (a late callback, a second advertisement) pays nothing.
    Shop().DailyRewardAdSucces();
    EXPECT_EQ(PlayerCurrency::Gems(), gems + Settings().dailyPremiumCoinsReward);
    game.StepSeconds(1);
    EXPECT_EQ(GameHarness::TextAt(daily + "Used/Countdown/Text").value_or("").substr(0, 7), "23:59:5");

    // Closed for half the wait, the offer is still used; the countdown goes on from the save.
    game.Quit();
    GameHarness::AdvanceClock(12 * 3600);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step(2);
    Purchaser::instance().OpenIapPanelCurrency(true);
    EXPECT_FALSE(Data().dailyReward);

    EXPECT_EQ(GameHarness::TextAt(daily + "Used/Countdown/Text").value_or("").substr(0, 3), "11:");
    // Setting the clock back does not bring it early.
    GameHarness::AdvanceClock(-6 * 3600);
    game.Step(2);
    EXPECT_FALSE(Data().dailyReward);
    GameHarness::AdvanceClock(6 * 3600 + 12 * 3600 + 5);
    game.Step(2);
    EXPECT_TRUE(Data().dailyReward);
    EXPECT_TRUE(Shown(daily + "Active/WatchButton"));
}

TEST_F(ShopWindowTest, TheRotationMovesOneStepPerPassedTimerEvenAfterSeveralPeriodsAway) {
    StartShop([](PlayerData& data) {
        data.playerSaveData.actualShopRotationGems = 0;
        data.playerSaveData.actualShopRotationMoney = 0;
    });
    ASSERT_NE(GameHarness::Find(std::string(Currency) + "GemsRow1/gems_handful"), nullptr);
    const std::string timer = Saved().shopRotatioTimerId;
    ASSERT_FALSE(timer.empty());
    const int period = Settings().rotationTimeInSeconds;
    game.Quit();
    GameHarness::AdvanceClock(3.0 * period + 60);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step(2);
    EXPECT_EQ(Saved().actualShopRotationGems, 1);
    EXPECT_EQ(Saved().actualShopRotationMoney, 1);
    EXPECT_EQ(Saved().shopRotatioTimerId, timer);
    EXPECT_TRUE(GameHarness::Logged("Update shop rotation"));
    EXPECT_NE(GameHarness::Find(std::string(Currency) + "GemsRow1/gems_sack"), nullptr);
    EXPECT_NE(GameHarness::Find(std::string(Currency) + "Money/money_roll"), nullptr);
    // The next period starts now: the whole period is left.
    const Timer* rotation = TimerCounterManager::instance().GetTimer(timer);
    ASSERT_NE(rotation, nullptr);
    EXPECT_GT(rotation->targetTimer, engine::DateTime::Now().AddSeconds(period - 5));
    // Past the last set the rotation wraps to the first.
    GameHarness::AdvanceClock(period + 1);
    game.Step(2);
    EXPECT_EQ(Saved().actualShopRotationGems, 0);
    EXPECT_NE(GameHarness::Find(std::string(Currency) + "GemsRow1/gems_handful"), nullptr);
}

TEST_F(ShopWindowTest, TheSpecialOfferGivesBothItemsOnceAndIsGoneForGood) {
    StartShop();
    ASSERT_TRUE(game.Tap("PlayerHUD/BottomBar/Shop"));
    const std::string block = std::string("ShopWindow/Window/Content/ResourcesPage/SpecialOffer");
    ASSERT_TRUE(Shown(block));
    EXPECT_EQ(GameHarness::TextAt(block + "/BuyButton"), "$9.99");
    const int taken = Data().buyPackageCount;
    ASSERT_TRUE(game.Tap(block + "/BuyButton"));
    AwaitStore();
    EXPECT_EQ(Held("desert_eagle"), 1);
    EXPECT_EQ(Held("riot_gear"), 1);
    EXPECT_TRUE(Saved().isSpecialPackageTaken);
    EXPECT_EQ(Data().buyPackageCount, taken + 1);
    EXPECT_FALSE(Shown(block));
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    Purchaser::instance().OpenIapPanelResources(true);
    game.Step();
    EXPECT_FALSE(Shown(block));
    EXPECT_EQ(Held("desert_eagle"), 1);
}

}  // namespace
