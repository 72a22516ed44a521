// Money and gems: reads and writes go to the loaded save record; adding and consuming tell their
// listeners the new total and the amount; a consumption short of the counter changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/UserPreferences.h"
#include "game/player/Currency_UI.h"
#include "game/player/PlayerCurrency.h"
#include "tests/support/EngineTest.h"

namespace {

// Checks that PlayerCurrency changes the saved balance and reports it, first through listeners
// that record events, then through a Currency_UI on screen. The observables are static and outlive
// a test, while the recording callbacks hold a reference to a local vector. TearDown therefore
// empties both lists before the engine goes down, or a later change would call into a dead vector.
// Tests set starting balances straight in the save record, which raises no event.
class PlayerCurrencyTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        PlayerCurrency::OnMoneyValueChanged.RemoveAllObservers();
        PlayerCurrency::OnGemsValueChanged.RemoveAllObservers();
        EngineTest::TearDown();
    }
    static PlayerData& Data() { return UserPreferences::instance().playerData; }
};

TEST_F(PlayerCurrencyTest, ChangesAreReportedWithTheNewTotalAndTheAmount) {
    std::vector<std::string> events;
    // The address of events is the key for both registrations; they do not clash because money and
    // gems are separate observables.
    PlayerCurrency::OnMoneyValueChanged.Register(Observable::Callback<int, int>::Keyed(
        &events, [&](int total, int amount) { events.push_back("money " + std::to_string(total) + " " + std::to_string(amount)); }));
    PlayerCurrency::OnGemsValueChanged.Register(Observable::Callback<int, int>::Keyed(
        &events, [&](int total, int amount) { events.push_back("gems " + std::to_string(total) + " " + std::to_string(amount)); }));
    Data().money = 100;
    Data().gems = 9;
    struct Case {
        std::function<bool()> change;
        bool result;
        int money, gems;
        std::string event;  // empty: none
    };
    // The cases run in order on one balance, so each expected pair carries on from the row before.
    // Consuming 0 succeeds and is still reported, consuming the exact balance leaves 0, and
    // AddMoney takes a negative amount, reporting it with its sign.
    const std::vector<Case> cases = {
        {[] { return PlayerCurrency::ConsumeMoney(0); }, true, 100, 9, "money 100 0"},
        {[] { return PlayerCurrency::ConsumeGems(10); }, false, 100, 9, ""},
        {[] { return PlayerCurrency::ConsumeGems(9); }, true, 100, 0, "gems 0 9"},
        {[] { PlayerCurrency::AddMoney(-50); return true; }, true, 50, 0, "money 50 -50"},
        {[] { return PlayerCurrency::ConsumeMoney(51); }, false, 50, 0, ""},
        {[] { PlayerCurrency::AddGems(235); return true; }, true, 50, 235, "gems 235 235"},
    };
    for (const Case& c : cases) {
        events.clear();
        EXPECT_EQ(c.change(), c.result);
        EXPECT_EQ(PlayerCurrency::Money(), c.money);
        EXPECT_EQ(PlayerCurrency::Gems(), c.gems);
        // Compares the whole list, so a doubled event or one from the other currency fails too.
        EXPECT_EQ(events, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    }
    // Having exactly the amount is enough: 50 of 50 passes, 236 of 235 does not.
    EXPECT_TRUE(PlayerCurrency::HaveMoney(50));
    EXPECT_FALSE(PlayerCurrency::HaveGems(236));
}

TEST_F(PlayerCurrencyTest, CountersShowTheSavedValuesAfterEachChange) {
    Data().money = 500;
    Data().gems = 235;
    engine::GameObject* go = engine::GameObject::Create("Counters");
    // Kept inactive while it is built, so that the counters become active with moneyHolder already
    // set and show 500 at once.
    go->SetActive(false);
    auto* money = engine::GameObject::Create("Money", go->transform())->AddComponent<engine::Text>();
    auto* counters = go->AddComponent<Currency_UI>();
    counters->moneyHolder = money;  // a screen without gems
    go->SetActive(true);
    EXPECT_EQ(money->text, "500");
    PlayerCurrency::SetMoney(700);  // a direct write tells nobody
    EXPECT_EQ(money->text, "500");
    PlayerCurrency::AddGems(5);  // and a gems event rewrites only the gems
    EXPECT_EQ(money->text, "500");
    // The event carries the new total, 700 - 100 = 600, so the text also catches up with the
    // silent write.
    PlayerCurrency::ConsumeMoney(100);
    EXPECT_EQ(money->text, "600");
}

}  // namespace
