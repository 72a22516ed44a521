// The beginner and recovery packages: the recovery pack after the first respawn, the beginner
// series from the end of the first expedition, each on a countdown kept in the save, moving on
// only when a pack ran out or was bought, and granted only through an approved purchase whose
// contents all fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/UserPreferences.h"
#include "game/player/Player_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/shop/SpecialPacks_UI.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using testing_support::GameHarness;

class PackagesTest : public testing_support::ShopTest {
protected:
    static PlayerSaveData& Saved() { return Data().playerSaveData; }
    static PlayerManager& Player() { return PlayerManager::instance(); }
    static bool RecoveryButton() { return Shown("PlayerHUD/RecoveryPack"); }
    static bool BeginnerButton() { return Shown("PlayerHUD/BeginnerPack"); }
    static BeginnerPackage_Panel& Beginner() { return *Player().specialPacks_UI->beginnerPackage_Panel; }
    // A missing label reads as an empty name, so the comparison fails with a message instead of
    // reading an empty optional.
    static std::string BeginnerName() { return GameHarness::TextAt("SpecialPacks/BeginnerPack/Window/Name").value_or(""); }
    // Closes and reopens without moving the clock; tests that need time to pass while closed use
    // Quit, AdvanceClock and Start instead. A failed load marks the test failed but returns only
    // from this helper.
    void Restart() {
        game.Restart();
        ASSERT_TRUE(game.RunUntilLoaded());
        game.Step(2);
    }
};

TEST_F(PackagesTest, TheRecoveryPackComesAfterTheFirstRespawnAndItsCountdownOutlivesARestart) {
    StartShop();
    EXPECT_FALSE(RecoveryButton());
    Player().InitPlayerRespawn(0.5f, true);
    game.Step(2);
    ASSERT_TRUE(RecoveryButton());
    // The countdown runs six hours, already within its first second after the two steps.
    EXPECT_EQ(GameHarness::TextAt("PlayerHUD/RecoveryPack/Timer/Text"), "05:59:59");
    const std::string timer = Saved().recoveryPackageTimerId;
    // A second respawn starts nothing new.
    Player().InitPlayerRespawn(0.5f, true);
    EXPECT_EQ(Saved().recoveryPackageTimerId, timer);

    game.Quit();
    // About 5:59:59 less two hours leaves 3:59 and some seconds. Only the hour is compared below,
    // as the seconds depend on the frames stepped.
    GameHarness::AdvanceClock(2 * 3600);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step(2);
    EXPECT_TRUE(RecoveryButton());
    EXPECT_EQ(GameHarness::TextAt("PlayerHUD/RecoveryPack/Timer/Text").value_or("").substr(0, 3), "03:");
    ASSERT_TRUE(game.Tap("PlayerHUD/RecoveryPack"));
    EXPECT_TRUE(Shown("SpecialPacks/RecoveryPack/Window"));
    EXPECT_EQ(GameHarness::TextAt("SpecialPacks/RecoveryPack/Window/BuyButton"), "$1.99");
    // Two rows in the first column, the third in the second.
    EXPECT_EQ(GameHarness::Find("SpecialPacks/RecoveryPack/Window/Column1")->transform()->childCount(), 2);
    EXPECT_EQ(GameHarness::Find("SpecialPacks/RecoveryPack/Window/Column2")->transform()->childCount(), 1);

    // Ran out while the game was closed: gone for good.
    game.Quit();
    // Two and five hours make seven since the start, more than the six the offer lasts.
    GameHarness::AdvanceClock(5 * 3600);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step(2);
    EXPECT_FALSE(RecoveryButton());
    // Tries both ways back to the offer, another respawn and the direct check; neither may revive
    // one that ran out.
    Player().InitPlayerRespawn(0.5f, true);
    Player().CheckRocoveryPack();
    EXPECT_FALSE(RecoveryButton());
}

TEST_F(PackagesTest, TheRecoveryPackIsGrantedOnlyWhenBoughtAndEndsTheOffer) {
    StartShop();
    Player().InitPlayerRespawn(0.5f, true);
    game.Step(2);
    ASSERT_TRUE(game.Tap("PlayerHUD/RecoveryPack"));
    StoreAnswers(engine::StoreAnswer::Decline);
    // Serves both purchases: the decline must leave it unchanged, so the approved one is measured
    // from the same amount.
    const int money = PlayerCurrency::Money();
    ASSERT_TRUE(game.Tap("SpecialPacks/RecoveryPack/Window/BuyButton"));
    AwaitStore();
    EXPECT_EQ(Held("first_aid_kit"), 0);
    EXPECT_EQ(PlayerCurrency::Money(), money);
    EXPECT_TRUE(RecoveryButton());
    // Clears any popup the declined purchase left before the buy button is tapped again.
    ClosePopup();
    game.Step();

    StoreAnswers(engine::StoreAnswer::Approve);
    // Read after the decline, so the one added below belongs to the approved purchase alone.
    const int taken = Data().buyPackageCount;
    ASSERT_TRUE(game.Tap("SpecialPacks/RecoveryPack/Window/BuyButton"));
    AwaitStore();
    EXPECT_EQ(Held("first_aid_kit"), 2);
    EXPECT_EQ(Held("canned_beans"), 3);
    EXPECT_EQ(Held("coffee"), 2);
    EXPECT_EQ(PlayerCurrency::Money(), money + Settings().recoveryPackCashRewardCount);
    EXPECT_EQ(Data().buyPackageCount, taken + 1);
    EXPECT_TRUE(Saved().recoveryPackageUsed);
    EXPECT_FALSE(RecoveryButton());
    EXPECT_FALSE(Shown("SpecialPacks/RecoveryPack/Window"));
    Restart();
    EXPECT_FALSE(RecoveryButton());
}

TEST_F(PackagesTest, TheBeginnerSeriesStartsWhenTheFirstExpeditionEnds) {
    StartShop();
    EXPECT_FALSE(BeginnerButton());
    ExpeditionTutorial::instance().SetExpeditionTutorialFinished();
    game.Step(2);
    EXPECT_TRUE(BeginnerButton());
    EXPECT_TRUE(Saved().isBeginnerPackageTaken);
    EXPECT_EQ(BeginnerName(), "Starter Pack");
    const std::string timer = Saved().beginnerPackageTimerId;
    // Once per game.
    Player().TryInitBeginnerPack();
    EXPECT_EQ(Saved().beginnerPackageTimerId, timer);
    Restart();
    EXPECT_TRUE(BeginnerButton());
    EXPECT_EQ(BeginnerName(), "Starter Pack");
}

TEST_F(PackagesTest, EachPassedTimerOffersTheNextPackNotYetGrantedAndChecksInBetweenChangeNothing) {
    struct Case {
        std::vector<int> claimed;
        std::vector<int> offered;  // after each pass
    };
    StartShop();
    // The series goes round packs 0, 1, 2 and skips granted ones. With none granted it starts at 0
    // and passes to 1, 2, 0, 1; with 1 and 2 granted only 0 is left, so it is offered again each
    // time; with 0 granted it starts at 1 and goes 2, 1, 2.
    for (const Case& c : {Case{{}, {1, 2, 0, 1}}, Case{{1, 2}, {0, 0}}, Case{{0}, {2, 1, 2}}}) {
        SCOPED_TRACE(c.claimed.size());
        // A series not yet started, with these packs granted.
        Saved().claimedBeginnerPackage = c.claimed;
        // The starting pack must be one not yet granted: 0 is taken in the last case, so that one
        // begins at 1.
        Saved().actualBeginnerPackage = c.claimed == std::vector<int>{0} ? 1 : 0;
        // The cases share one running game, so the started flag and the timer id are reset for
        // each to begin its own series.
        Saved().isBeginnerPackageTaken = false;
        Saved().beginnerPackageTimerId.clear();
        Player().TryInitBeginnerPack();
        game.Step(2);
        const int first = Saved().actualBeginnerPackage;
        // The HUD returning to its layout checks the series often: never a pack skipped unseen.
        for (int i = 0; i < 5; ++i) Player().player_UI->DefaultSetup();
        EXPECT_EQ(Saved().actualBeginnerPackage, first);
        for (const int expected : c.offered) {
            // One second beyond the period, so the timer has surely passed; the step then lets the
            // game act on it.
            GameHarness::AdvanceClock(Settings().beginnerPackSecondsTimer + 1);
            game.Step(2);
            EXPECT_EQ(Saved().actualBeginnerPackage, expected);
            // The panel keeps its own index, which must follow the saved one.
            EXPECT_EQ(Beginner().actualBeginnerPackageIndex, expected);
            EXPECT_TRUE(BeginnerButton());
            Player().player_UI->DefaultSetup();
            EXPECT_EQ(Saved().actualBeginnerPackage, expected);
        }
    }
}

TEST_F(PackagesTest, ABoughtPackMovesTheSeriesOnAndTheLastOneEndsItForGood) {
    StartShop([](PlayerData& data) {
        // With pack 0 granted and pack 1 on offer, one purchase leaves only pack 2.
        data.playerSaveData.claimedBeginnerPackage = {0};
        data.playerSaveData.actualBeginnerPackage = 1;
    });
    Player().TryInitBeginnerPack();
    game.Step(2);
    ASSERT_EQ(Saved().actualBeginnerPackage, 1);
    ASSERT_TRUE(game.Tap("PlayerHUD/BeginnerPack"));
    EXPECT_EQ(BeginnerName(), "Survivor Pack");
    EXPECT_EQ(GameHarness::TextAt("SpecialPacks/BeginnerPack/Window/BuyButton"), "$2.99");
    const int money = PlayerCurrency::Money();
    ASSERT_TRUE(game.Tap("SpecialPacks/BeginnerPack/Window/BuyButton"));
    AwaitStore();
    EXPECT_EQ(PlayerCurrency::Money(), money + 2000);
    EXPECT_EQ(Held("leather_jacket"), 1);
    EXPECT_EQ(Held("energy_drink"), 3);
    EXPECT_EQ(Saved().claimedBeginnerPackage, (std::vector<int>{0, 1}));
    // The next pack is on offer at once, with a fresh countdown, and stays so.
    EXPECT_EQ(Saved().actualBeginnerPackage, 2);
    EXPECT_TRUE(BeginnerButton());
    Player().player_UI->DefaultSetup();
    Restart();
    EXPECT_EQ(Saved().actualBeginnerPackage, 2);
    EXPECT_TRUE(BeginnerButton());

    // The last pack is bought without the window: the saved index names the pack the purchase is
    // for. With 0 and 1 already granted, it completes the series.
    Saved().buyPackageIndex = 2;
    Purchaser::instance().BuyBeginnerPack();
    AwaitStore();
    EXPECT_EQ(Held("revolver"), 1);
    EXPECT_TRUE(Saved().isBeginnerPackageEnd);
    EXPECT_FALSE(BeginnerButton());
    Restart();
    EXPECT_FALSE(BeginnerButton());
    Player().TryInitBeginnerPack();
    EXPECT_FALSE(BeginnerButton());
}

TEST_F(PackagesTest, APackThatWouldNotFitIsRefusedBeforeTheStoreAndNotCounted) {
    StartShop();
    Player().TryInitBeginnerPack();
    game.Step(2);
    FillEverything();
    game.Step();
    const int taken = Data().buyPackageCount;
    const int money = PlayerCurrency::Money();
    Saved().buyPackageIndex = 0;
    Purchaser::instance().BuyBeginnerPack();
    // Checked before any waiting, since the refusal must come at once, without a purchase having
    // begun.
    EXPECT_FALSE(engine::Store::IsPurchasing());
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(PopupHeader(), "Out of space!");
    // Gives a wrongly started purchase time to arrive, so the unchanged values below mean
    // something.
    AwaitStore();
    EXPECT_EQ(Data().buyPackageCount, taken);
    EXPECT_EQ(PlayerCurrency::Money(), money);
    EXPECT_TRUE(Saved().claimedBeginnerPackage.empty());
    EXPECT_TRUE(BeginnerButton());
}

TEST_F(PackagesTest, TheSpaceTestCountsTheCellsEachRowNeeds) {
    StartShop();
    struct Case {
        std::vector<ItemCraftingMaterials> rows;
        std::map<StorageType, int> cells;
    };
    const std::vector<Case> cases = {
        // Unstackable: one cell per unit, whatever the rows.
        {{{Item("knife"), 3}, {Item("knife"), 3}}, {{StorageType::Weapon, 6}}},
        // Stackable: one cell per stack; money needs none.
        {{{Item("wood"), 120}, {Item("money"), 1000}}, {{StorageType::Storage, 3}}},
        {{{Item("canned_beans"), 5}, {Item("first_aid_kit"), 10}}, {{StorageType::Fridge, 1}, {StorageType::Storage, 1}}},
    };
    // Whole maps are compared, so a storage type that needs no cells must be absent, not present
    // with zero. Rows of one type add up: 3 and 3 knives give a single entry of 6.
    for (const Case& c : cases) EXPECT_EQ(Purchaser::SlotsNeeded(c.rows), c.cells);
}

}  // namespace
