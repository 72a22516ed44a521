// The fight's consumables bar on a real location: counted from the hand copies and the backpack at
// every fight start while the panel keeps it hidden, a cell's click using it once and disabling the
// bar, and the advertisement refill of an empty cell (once per fight, the fight waiting meanwhile).
#include <gtest/gtest.h>

#include "engine/sdk/Ads.h"
#include "engine/sdk/SimulatedAds.h"
#include "game/expeditions/FinishWindowController.h"
#include "game/expeditions/SkillsModel.h"
#include "game/expeditions/fight/FightSlot_UI.h"
#include "game/expeditions/fight/FightSlotsController_UI.h"
#include "game/expeditions/skills/SkillButton.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/frame/GameManager.h"
#include "game/items/ItemDetails_UI.h"
#include "tests/game/expeditions/ExpeditionFixture.h"

namespace {

using testing_support::ExpeditionTest;

constexpr const char* kBar = "LocationPanel/Body/FightSlots/";

class FightSlotsTest : public ExpeditionTest {
protected:
    // Two med-kits and a grenade in the backpack, a grenade in the hands, no molotov; then the
    // crash site's first room, an enemy.
    void StartFight() {
        StartShelterRun();
        Hub().AddToBackpack(Item("medkit"), 2, 1, false);
        Hub().AddToBackpack(Item("grenade"), 1, 1, false);
        Hub().AddToOnHand(Item("grenade"), 1, 1);
        Travel("crash_site");
        WalkOn();
        ASSERT_NE(Fight().ActualEnemy(), nullptr);
    }
    static FightController& Fight() { return *Run()->fightController; }
    static FightSlotsController_UI& Bar() { return *Panel().fightSlotsController_UI; }
    static ItemDetails_UI& Details() { return *Panel().itemDetails_UI; }
    // The bar is never shown by the panel; the test shows it to press its cells.
    void ShowBar() {
        Bar().gameObject()->SetActive(true);
        game.Step();
    }
    static bool Offered(const FightSlot_UI& cell) { return cell.watchAdButton->activeSelf(); }
    static bool Usable(const FightSlot_UI& cell) { return cell.myButton->interactable && !cell.disableIcon->activeSelf(); }
    static std::string CountText(const FightSlot_UI& cell) {
        return cell.countText->gameObject()->activeSelf() ? cell.countText->text : "";
    }
};

TEST_F(FightSlotsTest, TheHiddenBarCountsTheHandsAndBackpackAtEveryFightStart) {
    StartFight();
    EXPECT_EQ(Panel().actualSetup, "FightSetup");
    EXPECT_FALSE(Panel().fightSlots->activeSelf()) << "kept hidden in the fight";
    struct Case {
        FightSlot_UI* cell;
        const char* shown;
        bool usable;
    };
    for (const Case& c : {Case{Bar().medKit.get(), "x2", true}, Case{Bar().grenadeKit.get(), "x2", true},
                          Case{Bar().molotovKit.get(), "", false}}) {
        EXPECT_EQ(CountText(*c.cell), c.shown) << c.cell->item->Id;
        EXPECT_EQ(Usable(*c.cell), c.usable) << c.cell->item->Id;
    }
    // A use takes nothing from the inventory.
    ShowBar();
    ASSERT_TRUE(game.Tap(std::string(kBar) + "MedKitSlot"));
    EXPECT_EQ(Bar().medKit->count, 1);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("medkit"), 2);
    WinFight();
    EXPECT_FALSE(Panel().fightSlots->activeSelf()) << "hidden with the win panel";
    TakeAll();
    EXPECT_FALSE(Panel().fightSlots->activeSelf()) << "hidden while exploring";
    WalkOn();
    OpenBox();
    TakeAll();
    Panel()._levelCompletedWindow->GetComponent<FinishWindowController>()->BackToShelterCommand();
    game.Step(3);

    // The next fight counts again, from what is held then.
    Hub().RemoveItemFromBackPack("grenade");
    game.Step();
    Travel("crash_site");
    WalkOn();
    ASSERT_NE(Fight().ActualEnemy(), nullptr);
    EXPECT_EQ(CountText(*Bar().medKit), "x2");
    EXPECT_EQ(CountText(*Bar().grenadeKit), "x1");
    EXPECT_TRUE(Usable(*Bar().medKit));
}

TEST_F(FightSlotsTest, ACellUsesItsKindOnceAndDisablesTheWholeBarWithoutTouchingTheSkills) {
    StartFight();
    ShowBar();
    SkillsModel& skills = *GameManager::instance().skillsModel;
    const int medkitAmmo = skills.GetSkillData(SpecialItemType::Medkit).ammo;
    ASSERT_TRUE(game.Tap(std::string(kBar) + "MedKitSlot"));
    EXPECT_EQ(Fight().PlayerSkillInUse(), SpecialItemType::Medkit);
    EXPECT_EQ(CountText(*Bar().medKit), "x1");
    for (FightSlot_UI* cell : {Bar().medKit.get(), Bar().grenadeKit.get(), Bar().molotovKit.get()})
        EXPECT_FALSE(Usable(*cell)) << cell->item->Id;
    // A disabled cell does nothing.
    ASSERT_TRUE(game.Tap(std::string(kBar) + "GrenadeSlot"));
    EXPECT_EQ(Bar().grenadeKit->count, 2);
    ASSERT_TRUE(game.StepUntil([] { return !Fight().PlayerSkillInUse().has_value(); }, 60 * 3));
    // The bar's med-kit is not paid with the skill's ammunition, nor does it start a cooldown: a
    // cell use used to take a skill charge as well as the cell's item.
    EXPECT_EQ(skills.GetSkillData(SpecialItemType::Medkit).ammo, medkitAmmo);
    for (const auto& button : Panel().skillPanel->skillButtons)
        EXPECT_FALSE(button->IsLocked()) << static_cast<int>(button->specialItemType);
    // The last one of a cell hides its count.
    Bar().grenadeKit->DisplayCount(1);
    Bar().grenadeKit->EnableButton(true);
    Bar().OnGrenadeClick();
    EXPECT_EQ(CountText(*Bar().grenadeKit), "");
    EXPECT_FALSE(Usable(*Bar().grenadeKit));
}

TEST_F(FightSlotsTest, AnEmptyCellsAdvertisementGivesOneUseOncePerFight) {
    engine::Ads::SetProvider(std::make_unique<engine::SimulatedAdsProvider>(engine::AdFill::Fill,
                                                                            engine::AdPresentation::Automatic));
    StartFight();
    ShowBar();
    FightSlot_UI& molotov = *Bar().molotovKit;
    EXPECT_TRUE(Offered(molotov));
    EXPECT_FALSE(Offered(*Bar().medKit)) << "only an empty cell";
    ASSERT_TRUE(game.Tap(std::string(kBar) + "MolotovSlot/WatchAdButton"));
    EXPECT_TRUE(Fight().IsPaused());
    EXPECT_TRUE(Details().IsOpen());
    EXPECT_TRUE(Details().watchadButtonGroup->activeSelf());
    EXPECT_EQ(Details().acutalItemData, molotov.item);

    Details().OnAdWatchClick();
    ASSERT_TRUE(game.StepUntil([] { return !Details().IsOpen(); }, 600));
    game.Step();
    EXPECT_FALSE(Fight().IsPaused());
    EXPECT_EQ(Fight().PlayerSkillInUse(), SpecialItemType::Molotov);
    EXPECT_EQ(molotov.count, 0) << "the refill leaves the count alone";
    EXPECT_FALSE(Fight().CanUseSpecialItemFromAd());
    for (FightSlot_UI* cell : {Bar().medKit.get(), Bar().grenadeKit.get(), Bar().molotovKit.get()})
        EXPECT_FALSE(Offered(*cell)) << cell->item->Id;
    // A fight restarted after a revive offers no second refill.
    Fight().StartFightAfterDie();
    EXPECT_FALSE(Offered(molotov));
}

TEST_F(FightSlotsTest, AnAdvertisementGivenUpResumesTheFightAndKeepsTheOffer) {
    StartFight();
    ShowBar();
    ASSERT_TRUE(game.Tap(std::string(kBar) + "MolotovSlot/WatchAdButton"));
    EXPECT_TRUE(Fight().IsPaused());
    Details().OnCloseClick();
    game.Step();
    EXPECT_FALSE(Fight().IsPaused());
    EXPECT_FALSE(Fight().PlayerSkillInUse().has_value());
    EXPECT_TRUE(Fight().CanUseSpecialItemFromAd());
    Fight().StartFightAfterDie();
    EXPECT_TRUE(Offered(*Bar().molotovKit)) << "still on offer in this fight";
}

}  // namespace
