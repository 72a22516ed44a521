// The loot boxes' weights, a box's counts, and what going home after a death or retreat costs.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/expeditions/LocationDeathPanelUI.h"
#include "game/expeditions/LoseResourcesPanelUI.h"
#include "game/expeditions/Looting_UI.h"
#include "game/frame/data/LootData.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/player/PlayerCurrency.h"
#include "tests/game/expeditions/ExpeditionFixture.h"

namespace {

using testing_support::ExpeditionTest;
using testing_support::GameHarness;

// Builds a box around a single drop. The caller owns it and has to keep it alive through the
// draws, because GetRandomLootBox is handed raw pointers.
std::unique_ptr<LootBoxData> Box(const std::string& id, float chance, const ItemData* first) {
    auto box = std::make_unique<LootBoxData>();
    box->Id = id;
    box->chanceToDrop = chance;
    box->dropItems.push_back({first, 1, 2});
    return box;
}

TEST_F(ExpeditionTest, BoxesAreDrawnByTheirChanceWithTheLikeliestAsTheFallback) {
    StartShelterRun();
    Travel("suburbs");
    const auto rare = Box("rare", 0.2f, Item("wood"));
    const auto common = Box("common", 0.9f, Item("nails"));
    const auto never = Box("never", 0.0f, Item("cloth"));
    std::map<std::string, int> picks;
    // Enough draws to make the share check steady: around a true share of 0.1 the standard
    // deviation is about 0.0067, so a tolerance of 0.03 leaves more than four deviations on either
    // side.
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) picks[Run()->GetRandomLootBox({rare.get(), common.get(), never.get()})->Id] += 1;
    // r <= 0.2: both are candidates (half each); 0.2 < r <= 0.9: the common one; r > 0.9: the
    // fallback, the common one again. So the rare box comes about one draw in ten.
    EXPECT_NEAR(picks["rare"] / static_cast<double>(kDraws), 0.1, 0.03);
    EXPECT_EQ(picks["rare"] + picks["common"], kDraws);  // a 0 chance is drawn only at r = 0 exactly

    // A skill box whose ammunition is full is never a candidate, and the fallback only when every
    // box is one (the last of them).
    const ItemData* molotov = Item("molotov");
    // Taken by reference, so the ammunition written below lands in the model itself and not in a
    // copy.
    SkillData& ammo = GameManager::instance().skillsModel->GetSkillData(SpecialItemType::Molotov);
    const SkillsSettings::SkillSetup* setup = GameManager::instance().skillsSettings->GetSkillSetup(SpecialItemType::Molotov);
    // The capacity depends on the skill's level, so full is worked out from the level this skill
    // has now.
    ammo.ammo = setup->GetCurrentAmmoCapacity(ammo.level);
    const auto full = Box("full", 1.0f, molotov);
    const auto fullToo = Box("fullToo", 1.0f, molotov);
    // The full box has chance 1 and the rare one only 0.2, yet the rare box must come every time:
    // as a candidate when r <= 0.2, and as the fallback above that.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Run()->GetRandomLootBox({full.get(), rare.get()})->Id, "rare");
    EXPECT_EQ(Run()->GetRandomLootBox({full.get(), fullToo.get()})->Id, "fullToo");
}

// Draws from 2 to 5 may give 2, 3 or 4: the lower bound is included and the upper one is left out.
TEST_F(ExpeditionTest, DropCountsTakeTheMinimumAndNeverTheMaximum) {
    StartShelterRun();
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) seen[DrawDropCount(2, 5)] += 1;
    // The size is read before the lookups below, since operator[] on a map would insert a missing
    // key and hide a value that was never drawn.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[4], 0);
    EXPECT_EQ(seen.count(5), 0u);
    // With equal bounds the half-open range would be empty; the count is then the minimum itself.
    EXPECT_EQ(DrawDropCount(3, 3), 3);
}

// Follows one box from tap to closed panel: taking the finds does not close the panel but brings
// up the extra part, and finishing that part raises the counter and closes everything.
TEST_F(ExpeditionTest, ABoxWithAnAdvertisementPartOpensTheLootingPanelAndItsExtraCountsOnce) {
    StartShelterRun();
    Travel("suburbs");  // its boxes carry an extra for an advertisement
    WalkOn();
    LootBox* box = Walker().GetCurrentLootBox();
    ASSERT_NE(box, nullptr);
    box->OnClickLootBox();
    ASSERT_TRUE(game.StepUntil([] { return Manager().looting_UI_Referencess && Manager().looting_UI_Referencess->IsOpen(); }));
    Looting_UI& panel = *Manager().looting_UI_Referencess;
    // The counter is compared with its value before the box, so the test doesn't depend on what
    // the save starts with.
    const int before = Data().expandLootBoxCount;
    panel.ouFoundItems_UI->OnTakeClick();
    ASSERT_TRUE(panel.extendItems_UI->gameObject()->activeSelf());
    panel.extendItems_UI->OnWatchAdTutorialClick();
    game.Step(3);
    EXPECT_EQ(Data().expandLootBoxCount, before + 1);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(Manager().GetTripCount("suburbs"), 1);
    box->OnClickLootBox();  // a second tap does nothing
    game.Step(2);
    EXPECT_EQ(Data().expandLootBoxCount, before + 1);
}

// The survivor kneels beside the box he has reached; a tap anywhere on the box or its glow opens
// it, also on the part his figure covers. Spots from the box's foot, in world units.
struct BoxSpot {
    // Becomes the last part of the test's name, so it must be unique among the spots and hold only
    // letters, digits or underscores.
    const char* name;
    engine::Vector2 offset;
};

class LootBoxTapTest : public ExpeditionTest, public testing::WithParamInterface<BoxSpot> {};

// Goes through the camera and the mouse rather than calling OnClickLootBox, so whatever lies over
// the box at that spot takes part in deciding who gets the tap.
TEST_P(LootBoxTapTest, TheBoxAndItsGlowTakeTheTapWhereTheKneelingSurvivorCoversThem) {
    StartShelterRun();
    Travel("suburbs");
    WalkOn();
    LootBox* box = Walker().GetCurrentLootBox();
    ASSERT_NE(box, nullptr);
    // He stops clear of the box: his feet stand left of its picture.
    EXPECT_LT(Walker().movingObject->position().x, box->transform()->position().x - 0.55f);
    const engine::Vector2 offset = GetParam().offset;
    const engine::Vector3 world = box->transform()->position() + engine::Vector3{offset.x, offset.y, 0};
    // The mouse is fed in screen coordinates, so the spot beside the box is projected through the
    // main camera first.
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    engine::Input::FeedMousePosition({screen.x, screen.y});
    // Press and release each get a frame of their own; fed within one frame, the press would be
    // overwritten before the game had seen it.
    engine::Input::FeedMouseButton(0, true);
    game.Step();
    engine::Input::FeedMouseButton(0, false);
    game.Step();
    EXPECT_TRUE(box->click);
    EXPECT_TRUE(game.StepUntil([] { return Manager().looting_UI_Referencess && Manager().looting_UI_Referencess->IsOpen(); }));
}

INSTANTIATE_TEST_SUITE_P(Spots, LootBoxTapTest,
                         testing::Values(BoxSpot{"UnderTheReachingArm", {-0.45f, 0.85f}},
                                         BoxSpot{"LowerRightCorner", {0.45f, 0.1f}},
                                         BoxSpot{"GlowAtTheKnee", {-0.8f, 0.05f}}),
                         [](const testing::TestParamInfo<BoxSpot>& spot) { return spot.param.name; });

// The loss is 70 percent of each stack, rounded down: 3 gives 2.1, so 2 are lost and 1 stays,
// while a single item gives 0.7 and loses nothing.
TEST_F(ExpeditionTest, GoingHomeAfterADeathLosesSeventyPercentOfEachFindTruncated) {
    StartShelterRun([](PlayerData& d) { d.money = 100; });
    Travel("suburbs");
    Hub().AddToBackpack(Item("wood"), 1, 1, true);
    Hub().AddToBackpack(Item("nails"), 2, 1, true);
    Hub().AddToBackpack(Item("cloth"), 3, 1, true);
    Hub().AddToBackpack(Item("money"), 10, 1, true);
    game.Step(2);
    // 100 brought from home and 10 found on the way; only the found part is at stake below.
    ASSERT_EQ(PlayerCurrency::Money(), 110);
    LoseResourcesPanelUI& panel = *GameManager::instance().loseResourcesPanelUI;
    panel.Open();
    game.Step();
    // Wood has no entry here, because a loss of 0 is not listed.
    EXPECT_EQ(panel._loseContainer->childCount(), 3);       // nails 1, cloth 2, money 7
    EXPECT_EQ(panel._stillGetContainer->childCount(), 4);   // wood 1, nails 1, cloth 1, money 3
    EXPECT_TRUE(panel._premiumContainer->activeSelf());
    for (const auto& [count, lost] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {10, 7}})
        EXPECT_EQ(LoseResourcesPanelUI::LostOf(count), lost) << count;
    panel.RemoveItemsCommand();
    game.Step(3);
    EXPECT_EQ(Run(), nullptr);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 1);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("nails"), 1);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("cloth"), 1);
    // 110 less 7. Taking 70 percent of the whole purse would have left 33.
    EXPECT_EQ(PlayerCurrency::Money(), 103);
    EXPECT_FALSE(panel.IsOpen());
}

// The gems cover the price exactly once, so the first return empties the purse and the second
// attempt on the next trip is the one that can't be paid.
TEST_F(ExpeditionTest, TwoHundredGemsKeepEverythingAndTooFewChangeNothing) {
    StartShelterRun([](PlayerData& d) { d.gems = 200; });
    Travel("suburbs");
    Hub().AddToBackpack(Item("wood"), 10, 1, true);
    game.Step(2);
    LoseResourcesPanelUI& panel = *GameManager::instance().loseResourcesPanelUI;
    panel.Open();
    game.Step();
    panel.ReturnToShelterForGems();
    game.Step(3);
    EXPECT_EQ(PlayerCurrency::Gems(), 0);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 10);
    EXPECT_EQ(Run(), nullptr);

    Travel("suburbs");
    Hub().AddToBackpack(Item("nails"), 5, 1, true);
    game.Step(2);
    panel.Open();
    game.Step();
    panel.ReturnToShelterForGems();  // 0 gems: the shop, and the panel stays
    game.Step(2);
    EXPECT_TRUE(panel.IsOpen());
    // The refused payment must not end the run: the player is still out there with the finds and
    // can choose again.
    EXPECT_NE(Run(), nullptr);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("nails"), 5);
}

TEST_F(ExpeditionTest, TheFirstDeathOffersARevivalAndTheSecondGoesStraightToTheLosses) {
    StartShelterRun([](PlayerData& d) { d.gems = 500; });
    Travel("suburbs");
    LocationDeathPanelUI& death = *GameManager::instance().locationDeathPanelUI;
    LoseResourcesPanelUI& lose = *GameManager::instance().loseResourcesPanelUI;
    // The same call is made for both deaths; which panel follows depends on whether a revival has
    // already been used in this run.
    Run()->location_UI->SetupDeathPanel();
    ASSERT_TRUE(game.StepUntil([&] { return death.IsOpen(); }, 300));
    EXPECT_FALSE(lose.IsOpen());
    death.OnPremiumRespawnClick();
    game.Step(2);
    EXPECT_FALSE(death.IsOpen());
    // The revival has to give health back as well as close the panel, with the same run going on.
    EXPECT_GT(PlayerManager::instance().GetHealthAmount(), 0);
    EXPECT_NE(Run(), nullptr);
    Run()->location_UI->SetupDeathPanel();
    ASSERT_TRUE(game.StepUntil([&] { return lose.IsOpen(); }, 300));
    EXPECT_FALSE(death.IsOpen());
    lose.RemoveItemsCommand();
    game.Step(3);
    EXPECT_EQ(Run(), nullptr);
    // Going home clears the count of deaths, so it does not carry over into the next run.
    EXPECT_EQ(Manager().DeathCounter, 0);
}

}  // namespace
