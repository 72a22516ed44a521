// The shelter's panels: the room overlay's skip prices and countdowns, the collect bubbles, the
// action popup's labels, the upgrade panel's information lines, the room shop's order and the
// room mediator's rule of one open panel.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/shop/Purchaser.h"
#include "game/shelter/CollectItem_UI.h"
#include "game/shelter/Countdown.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/ShelterSelect_UI.h"
#include "game/shelter/ShelterShopElement_UI.h"
#include "game/shelter/ShelterUpgrade_UI.h"
#include "game/shelter/SheltersShopController.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace {

using testing_support::GameHarness;

// These tests drive the shelter's widgets on a running game and read the result from their public
// fields. The ShelterTextsTest cases start no game, because they call only static or free
// functions. The others start a run from saved rooms and reach each overlay or panel through the
// managers. A collect bubble is tied to a timer's identifier, so the timer is created first, the
// bubble is added with its identifier, and stepping the game then moves the countdown. Shop tests
// set level and money before the cards are refreshed, since the order follows both.
class ShelterPanelsTest : public testing_support::ShelterTest {
protected:
    static const ItemData* Item(const char* id) { return GameDataManager::instance().GetItemDataById(id); }
    // Both ends come from one reading of the clock, so the timer lasts exactly the given seconds.
    // The returned identifier is also the key under which the overlay files its bubble.
    static std::string NewTimer(double seconds) {
        const engine::DateTime now = engine::DateTime::Now();
        return TimerCounterManager::instance().CreateNewTimer(now, now.AddSeconds(seconds));
    }
    static SheltersShopController& Shop() { return *Shelters().sheltersShopController; }
    // The order is read from the cards' places under their parent, so it is what the player sees.
    // Inactive cards are left out, which is how a hidden room shows up as a missing identifier.
    static std::vector<std::string> ShopOrder() {
        std::vector<std::string> order;
        for (const engine::Transform* card : Shop().shelterShopElemParent->children())
            if (card->gameObject()->activeSelf()) order.push_back(card->GetComponent<ShelterShopElement_UI>()->shelterData->Id);
        return order;
    }
};

TEST(ShelterTextsTest, SkipPricesAndCountdownsFollowTheirRules) {
    // The price is the undone share of the full price, rounded down but at least 1. A quarter done
    // of 40 gives 0.75 x 40 = 30; at 0.99 the share is 0.4, which rounds down to 0 and is raised
    // to 1. Even a full price of 0 shows 1.
    struct Price {
        float done;
        int full, shown;
    } prices[] = {{0.25f, 40, 30}, {0.99f, 40, 1}, {0, 40, 40}, {1, 40, 1}, {0.5f, 1, 1}, {0.3f, 0, 1}};
    for (const Price& p : prices) EXPECT_EQ(ShelterObject_UI::SkipPrice(p.done, p.full), p.shown) << p.done << " of " << p.full;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hours part appears here but is absent
    // at 125 seconds.
    EXPECT_EQ(CountdownText(3725), "01:02:05");
    EXPECT_EQ(CountdownText(125), "02:05");
    // A part of a second is cut, not rounded up, and a time already past reads as zero, not as a
    // negative number.
    EXPECT_EQ(CountdownText(59.9f), "00:59");
    EXPECT_EQ(CountdownText(-3), "00:00");
    EXPECT_EQ(ShelterShopElement_UI::BuildTimeText(5400), "30m");
    EXPECT_EQ(ShelterShopElement_UI::BuildTimeText(45), "45s");
    EXPECT_EQ(ShelterShopElement_UI::BuildTimeText(60), "1m");
}

TEST(ShelterTextsTest, TheActionButtonIsLabelledByTheRoomKind) {
    // The last entry is a value outside the listed kinds; it must fall through to an empty label
    // and no action.
    const std::pair<ShelterType, const char*> labels[] = {
        {ShelterType::Garden, "PLANT"}, {ShelterType::Kitchen, "COOK"}, {ShelterType::Gym, "TRAIN"},
        {ShelterType::GunsmithWorkshop, "CRAFT"}, {ShelterType::Bedroom, "SLEEP"}, {ShelterType::Pharmacy, "MEDICINES"},
        {ShelterType::Fridge, "CHECK"}, {ShelterType::Storage, "CHECK"}, {ShelterType::Distillery, "CHECK"},
        {ShelterType::RepairWorkshop, "REPAIR"}, {ShelterType::RadioStation, "OFFERS"}, {ShelterType::PowerGenerator, ""},
        {ShelterType::ClothingWorkshop, "CRAFT"}, {ShelterType::Workshop, "CRAFT"}, {ShelterType::WeaponStorage, "CHECK"},
        {ShelterType::Other, "OTHER"}, {static_cast<ShelterType>(42), ""}};
    for (const auto& [type, label] : labels) {
        EXPECT_EQ(ShelterSelect_UI::ActionLabel(type), label) << static_cast<int>(type);
        // A label does not imply an action: Other is labelled but has none, so the two functions
        // are checked separately.
        const bool acts = type != ShelterType::PowerGenerator && type != ShelterType::Other && static_cast<int>(type) != 42;
        EXPECT_EQ(ShelterSelect_UI::HasRoomAction(type), acts) << static_cast<int>(type);
    }
}

TEST_F(ShelterPanelsTest, ThePowerGeneratorsPopupHasNoActionButton) {
    StartWithRooms({Row("power_generator", "P#1")});
    TapRoom(RoomAt(1));
    ShelterSelect_UI& popup = *Shelters().shelterSelect_UI;
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.actionButtonExtend->gameObject()->activeSelf());
    EXPECT_FALSE(popup.actionButton->gameObject()->activeSelf());
}

TEST_F(ShelterPanelsTest, ABubbleCountsDownOpensTheRoomUntilReadyAndThenCollects) {
    StartWithRooms({Row("workshop", "W#1")});
    ShelterObject_UI& overlay = *RoomAt(1)->shelterObject_UI;
    const std::string timer = NewTimer(10);
    int collected = 0;
    // The callback removes its own bubble while that bubble's Collect is still running, and only
    // then runs the animation it was handed. Collect has to cope with this order.
    overlay.AddItemToCollect(Item("knife"), timer, [&](const std::string& id, std::function<void()> animation) {
        EXPECT_EQ(id, timer);
        ++collected;
        overlay.RemoveCollectItem(id);
        animation();
    });
    // The second callback adds 100, so a count of exactly 1 at the end proves that the repeated
    // add neither replaced the first callback nor ran beside it.
    overlay.AddItemToCollect(Item("knife"), timer, [&](const std::string&, std::function<void()>) { collected += 100; });
    ASSERT_EQ(overlay.collectItems.size(), 1u);  // one bubble per timer
    EXPECT_TRUE(overlay.elementsWhenCollect->activeSelf());
    EXPECT_TRUE(RoomAt(1)->isToCollect);
    CollectItem_UI* bubble = overlay.FindCollectItem(timer);
    game.StepSeconds(2);
    EXPECT_FALSE(bubble->canCollect);
    EXPECT_EQ(bubble->prorgessText->text, "00:08");
    bubble->Collect();  // not ready: nothing collected
    EXPECT_EQ(collected, 0);
    // With the 2 seconds before, 11 have passed, which is beyond the timer's 10.
    game.StepSeconds(9);
    EXPECT_TRUE(bubble->canCollect);
    EXPECT_TRUE(bubble->readyToCollectText->gameObject()->activeSelf());
    EXPECT_TRUE(bubble->anim.IsRunning());
    bubble->Collect();
    EXPECT_EQ(collected, 1);
    // The bubble was removed by the callback, so the pointer to it is not used from here on.
    EXPECT_TRUE(overlay.collectItems.empty());
    EXPECT_FALSE(overlay.elementsWhenCollect->activeSelf());
    EXPECT_TRUE(overlay.elementsAfterBuild->activeSelf());
}

TEST_F(ShelterPanelsTest, AtMostThreeBubblesShowAndCollectAllTakesThemFromTheLast) {
    StartWithRooms({Row("workshop", "W#1")});
    ShelterObject_UI& overlay = *RoomAt(1)->shelterObject_UI;
    std::vector<std::string> timers, order;
    for (int i = 0; i < 5; ++i) {
        timers.push_back(NewTimer(1));
        // The callbacks only note their number and remove nothing, so all five entries are still
        // there for the removals below.
        overlay.AddItemToCollect(Item("nails"), timers.back(),
                                 [&order, i](const std::string&, std::function<void()>) { order.push_back(std::to_string(i)); });
    }
    game.StepSeconds(2);
    int shown = 0;
    for (const auto& entry : overlay.collectItems) shown += entry.second->gameObject()->activeSelf();
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(overlay.othersCollectItemsInfo->activeSelf());
    // The plate for the remaining bubbles must stay the last child, so that it stands after the
    // bubbles in the strip.
    EXPECT_EQ(overlay.othersCollectItemsInfo->transform()->GetSiblingIndex(), overlay.collectItemsHolder->childCount() - 1);
    overlay.isDragging = true;
    overlay.OnCollectAllClick();
    EXPECT_TRUE(order.empty());  // nothing while the strip is dragged
    overlay.isDragging = false;
    overlay.OnCollectAllClick();
    EXPECT_EQ(order, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    // Two of five go, leaving three, which all fit, so the plate for the others hides. An unknown
    // identifier is ignored.
    overlay.RemoveCollectItem(timers[0]);
    overlay.RemoveCollectItem(timers[1]);
    overlay.RemoveCollectItem("no such timer");
    EXPECT_EQ(overlay.collectItems.size(), 3u);
    EXPECT_FALSE(overlay.othersCollectItemsInfo->activeSelf());
}

TEST_F(ShelterPanelsTest, AGymBubbleShowsItsTrainingAndNeverTurnsReadyByItself) {
    StartWithRooms({Row("gym", "G#1")});
    ShelterObject_UI& overlay = *RoomAt(1)->shelterObject_UI;
    const std::string timer = NewTimer(5);
    overlay.AddItemToCollect("Strength", timer);
    CollectItem_UI* bubble = overlay.FindCollectItem(timer);
    EXPECT_EQ(bubble->textNoIcon->text, "Strength");
    EXPECT_TRUE(bubble->gymIcon->gameObject()->activeSelf());
    game.StepSeconds(2.5);
    // 2.5 of 5 seconds are left, and the half second is cut.
    EXPECT_EQ(bubble->prorgessText->text, "00:02");
    // Six seconds in all have passed, so the timer is over, yet the ready text stays off.
    game.StepSeconds(3.5);
    EXPECT_FALSE(bubble->readyToCollectText->gameObject()->activeSelf());
    overlay.RemoveCollectGym(timer);
    EXPECT_EQ(overlay.collectItems.size(), 1u);  // the entry stays for the next training
    EXPECT_TRUE(overlay.elementsWhenCollect->activeSelf());
}

TEST_F(ShelterPanelsTest, TheUpgradePanelShowsDurationsAndItemsAndForgetsThePreviousRoom) {
    StartWithRooms({Row("kitchen", "K#1"), Row("bedroom", "B#1")});
    ShelterUpgrade_UI& panel = *Shelters().shelterUpgrade_UI;
    panel.DisplayTextUpgradeInfo("Faster energy renewal", 8 * 3600.0f, 7.5f * 3600);
    EXPECT_EQ(panel.fillInfo1->text, "08h 00m -> 07h 30m");
    // The bar shows the new time as a share of the old: 7.5 / 8 = 0.9375.
    EXPECT_FLOAT_EQ(panel.fillImage1->fillAmount, 0.9375f);
    // The kitchen lists the food its next level adds.
    Shelters().OpenUpgradeShelter(RoomAt(1));
    EXPECT_TRUE(panel.itemsUpgradeInfoPanel->activeSelf());
    EXPECT_FALSE(panel.textUpgradeInfoPanel->activeSelf());
    EXPECT_EQ(panel.headerItems->text, "New food:");
    EXPECT_FALSE(panel.itemIconPanels.empty());
    // The bedroom describes nothing yet: nothing of the kitchen's list stays.
    Shelters().OpenUpgradeShelter(RoomAt(2));
    EXPECT_FALSE(panel.itemsUpgradeInfoPanel->activeSelf());
    EXPECT_FALSE(panel.textUpgradeInfoPanel->activeSelf());
}

TEST_F(ShelterPanelsTest, TheShopSortsByWhatCanBeBoughtNowAndHidesRoomsAtTheirMost) {
    StartWithRooms({Row("storage_room", "S#1"), Row("storage_room", "S#2"), Row("storage_room", "S#3")},
                   [](PlayerData& data) { data.playerSaveData.lvl = 2; });
    PlayerCurrency::SetMoney(200);
    Shop().OpenPanel();
    const std::vector<std::string> order = ShopOrder();
    // Storage rooms (3 of 3) are hidden; affordable ones first by required level, then the too
    // expensive, then those needing a higher level.
    EXPECT_EQ(std::count(order.begin(), order.end(), "storage_room"), 0);
    EXPECT_EQ(order.front(), "power_generator");  // 50 money, level 1
    // This gives a card's index in the order. A missing identifier would give the list's size,
    // that is, a place after the last card.
    const auto at = [&](const char* id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_LT(at("bedroom"), at("kitchen"));      // 150 (affordable) before 300 (too expensive)
    EXPECT_LT(at("kitchen"), at("gym"));          // level 2 before level 3 (required level 3 > 2)
    // Sort order 3 marks a room whose level is too high for the player, and 4 one already at its
    // most, so a lower number comes earlier.
    EXPECT_EQ(Shop().ElementFor("gym")->sortOrder, 3);
    EXPECT_TRUE(Shop().ElementFor("gym")->requiredLvLPanel->activeSelf());
    EXPECT_FALSE(Shop().ElementFor("gym")->buyButton->gameObject()->activeSelf());
    EXPECT_EQ(Shop().ElementFor("storage_room")->sortOrder, 4);
    EXPECT_FALSE(Shop().comingSoon->activeSelf());
    // A purchase at the most rooms builds nothing.
    Shop().ElementFor("storage_room")->OnBuyClick();
    // The click handler was called directly on a hidden card, so the limit must hold in the
    // purchase itself and not only in the display.
    EXPECT_EQ(Shelters().shelters.size(), 3u);
    // One purchase closes the shop: a second tap in the same moment buys nothing more.
    ASSERT_TRUE(Shelters().RemoveTerrainObstacleOnCreatorPos());  // the rock of depth 4 blocks the way
    // The money would cover many generators at 50 each, so only the closed shop can stop the
    // second click: 1000 - 50 = 950.
    PlayerCurrency::SetMoney(1000);
    Shop().ElementFor("power_generator")->OnBuyClick();
    Shop().ElementFor("power_generator")->OnBuyClick();
    EXPECT_EQ(Shelters().shelters.size(), 4u);
    EXPECT_EQ(PlayerCurrency::Money(), 950);
    PlayerCurrency::SetMoney(200);
    Shop().OpenPanel();
    // Short of money: the shop's currency tab, nothing built.
    int currencyTab = 0;
    // The listener holds a reference to a local counter, so it must be removed before the test
    // ends.
    const auto listener = Purchaser::OpenCurrencyAction.Add([&] { ++currencyTab; });
    Shop().ElementFor("kitchen")->OnBuyClick();
    Purchaser::OpenCurrencyAction.Remove(listener);
    EXPECT_EQ(currencyTab, 1);
    EXPECT_EQ(Shelters().shelters.size(), 4u);
    // With every room at its most, only "coming soon" is left.
    for (auto& entry : Shelters().sheltersCounts) entry.second = 99;
    // The counts were changed behind the shop's back, so the cards must be refreshed before they
    // are read.
    Shop().RefreshAllItems();
    EXPECT_TRUE(ShopOrder().empty());
    EXPECT_TRUE(Shop().comingSoon->activeSelf());
}

TEST_F(ShelterPanelsTest, TheShopCentresOnTheStorageRoomOfASectionAndOnNothingElse) {
    StartWithRooms({});
    Shop().OpenPanel();
    game.Step();
    // The position is 1 at the top of the list and falls towards 0 at the bottom, so a smaller
    // value below means the list scrolled down.
    const float top = Shop().scrollRect->verticalNormalizedPosition();
    Shop().ShowStorageRoomToBuild(StorageType::None);
    EXPECT_FLOAT_EQ(Shop().scrollRect->verticalNormalizedPosition(), top);
    Shop().ShowStorageRoomToBuild(StorageType::Fridge);
    EXPECT_LT(Shop().scrollRect->verticalNormalizedPosition(), top);
}

TEST_F(ShelterPanelsTest, OpeningARoomPanelClosesTheOthersButTheGardenAndGymDoNot) {
    StartWithRooms({Row("storage_room", "S#1")});
    TapRoom(RoomAt(1));
    ASSERT_TRUE(Shelters().shelterSelect_UI->IsOpen());
    // No room is passed: the test concerns only which panels stay open, and the garden must leave
    // the popup alone.
    RoomMechnicsManager::instance().OpenGarden(nullptr);
    EXPECT_TRUE(Shelters().shelterSelect_UI->IsOpen());
    Shop().OpenPanel();
    // Both the popup and the shop must be closed once crafting has opened.
    RoomMechnicsManager::instance().OpenCrafting(nullptr);
    EXPECT_FALSE(Shelters().shelterSelect_UI->IsOpen());
    EXPECT_FALSE(Shop().IsOpen());
    EXPECT_TRUE(RoomMechnicsManager::instance().isReady);
}

}  // namespace
