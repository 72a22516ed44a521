// The item details and count panels: the prediction on the survivor's bars, using one item or a
// counted part of a stack (one effect over all of them), a spoiled item thrown away, the slider at
// zero, destroying, equipping and unequipping with the popup when nothing has room, and a broken
// weapon's condition restored by an advertisement.
#include <gtest/gtest.h>

#include "engine/sdk/Ads.h"
#include "engine/sdk/SimulatedAds.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/ItemEffectsController.h"
#include "tests/game/items/EquipmentScreenFixture.h"

namespace {

using testing_support::EquipmentScreenTest;

// Works the details panel of a single cell and the count panel that it opens for stacks. A test
// places an item, shows its details and presses the buttons through their click handlers; the
// outcome is then read from the cell, the survivor's values and the bars on the HUD. The same two
// buttons cover eating, equipping, unequipping and destroying, depending on the item and where it
// lies. Several results are checked only after a game step, so time passes and survivor values are
// compared with a small tolerance.
Notifications_UI& Popup() { return *NotificationsManager::instance().notifications_UI; }

class DetailsTest : public EquipmentScreenTest {
protected:
    // The details of the first backpack cell, holding `count` of the item at `condition`.
    void ShowBackpackItem(const char* id, int count, float condition) {
        // The item lands in the first cell only if the backpack is empty, so this is meant to be
        // called once, before anything else is added.
        Hub().AddToBackpack(Item(id), count, condition, false);
        Hub().DisplayItemDetails(BackpackCell(0));
        ASSERT_TRUE(Details().IsOpen());
    }
    // A missing overlay counts as not shown, so tests can ask without checking for null first.
    static bool Shown(const engine::Image* overlay) { return overlay && overlay->gameObject()->activeSelf(); }
};

TEST_F(DetailsTest, ASpoiledFoodIsThrownAwayWithoutAUseAfterShowingItsHarm) {
    OpenScreen();
    // The hunger value measures how fed the survivor is: eating raises it.
    Player().SetHunger(0.4f);
    ShowBackpackItem("bread", 1, 0);
    EXPECT_TRUE(Shown(Hud().hungerFillImage_predict.get()));
    EXPECT_TRUE(Shown(Hud().healthFillImage_losePredict.get()));
    EXPECT_EQ(Details().useButtonText->text, "USE");
    // Read after the panel is open and before the click, so it shows that the preview alone feeds
    // nobody and that throwing the bread away does not either.
    const float food = Player().GetHungerAmount();
    Details().OnUseClick();
    game.Step();
    EXPECT_TRUE(BackpackCell(0)->free);
    EXPECT_NEAR(Player().GetHungerAmount(), food, 1e-3);
    EXPECT_FALSE(Details().IsOpen());
    EXPECT_FALSE(Shown(Hud().hungerFillImage_predict.get()));
}

TEST_F(DetailsTest, ThreeItemsThroughTheCountPanelAreThreeUsesWithOneEffect) {
    OpenScreen();
    Player().SetHunger(0.1f);
    ShowBackpackItem("jerky", 6, 1);
    // With more than one unit in the cell, this click uses nothing yet: it hides the main panel
    // and asks for a count.
    Details().OnUseClick();
    TakeCountPanel& count = *Details().takeCountPanel;
    ASSERT_TRUE(count.IsShown());
    EXPECT_FALSE(Details().mainPanel->activeSelf());
    EXPECT_EQ(count.maxCount->text, "6");
    count.slider->setValue(3);
    EXPECT_EQ(count.actualValue, 3);
    EXPECT_EQ(count.actualCount->text, "3");
    const float restore = dynamic_cast<const ItemFoodRestoreData*>(Item("jerky"))->foodRestoreAmount;
    // The prediction shows the three.
    EXPECT_NEAR(Hud().hungerFillImage_predict->fillAmount, Player().GetHungerAmount() + 3 * restore, 1e-5);
    count.OnUseClick();
    game.Step();
    EXPECT_EQ(BackpackCell(0)->ItemsCount(), 3);
    EXPECT_NEAR(Player().GetHungerAmount(), 0.1f + 3 * restore, 1e-3);
    EXPECT_FALSE(Details().IsOpen());
    // One bar over the whole change, from before the first to after the last.
    ItemEffect& bar = *Hub().itemEffectsController->eatingEffect;
    EXPECT_TRUE(bar.IsShown());
    // The bar's parts are placed by a fraction between its empty and full positions. The target
    // mark already stands at 0.1 + 3 * restore while the fill is still at 0.1, which proves that
    // the three uses were merged: separate effects would have begun at a later value.
    const float target = bar.progressBarFillTargetTransform->localPosition().x;
    EXPECT_NEAR(target, engine::Mathf::Lerp(bar.progressBarEmptyPos.x, bar.progressBarFullPos.x, 0.1f + 3 * restore), 0.5);
    EXPECT_NEAR(bar.progressBarFillTransform->localPosition().x,
                engine::Mathf::Lerp(bar.progressBarEmptyPos.x, bar.progressBarFullPos.x, 0.1f), 0.5);
}

TEST_F(DetailsTest, TheSliderAtZeroUsesAndRemovesNothing) {
    OpenScreen();
    ShowBackpackItem("jerky", 4, 1);
    const float food = Player().GetHungerAmount();
    Details().OnUseClick();
    // Zero is a valid choice that amounts to a cancel: confirming it closes both panels and leaves
    // the stack and the survivor as they were.
    Details().takeCountPanel->slider->setValue(0);
    Details().takeCountPanel->OnUseClick();
    game.Step();
    EXPECT_EQ(BackpackCell(0)->ItemsCount(), 4);
    EXPECT_NEAR(Player().GetHungerAmount(), food, 1e-3);
    EXPECT_FALSE(Details().IsOpen());
    EXPECT_FALSE(Details().takeCountPanel->IsShown());
}

TEST_F(DetailsTest, DestroyingTakesOneOrTheCountChosen) {
    OpenScreen();
    ShowBackpackItem("wood", 7, 1);
    Details().OnDestroyClick();
    TakeCountPanel& count = *Details().takeCountPanel;
    ASSERT_TRUE(count.IsShown());
    // The count panel serves both purposes, and the visible button tells which one is active. The
    // confirming handler is the same for both, so here it destroys 5 of the 7 units where it would
    // otherwise use them.
    EXPECT_TRUE(count.destroyButton->activeSelf());
    EXPECT_FALSE(count.useButton->activeSelf());
    count.slider->setValue(5);
    count.OnUseClick();
    game.Step();
    EXPECT_EQ(BackpackCell(0)->ItemsCount(), 2);
}

TEST_F(DetailsTest, TheStatRowLightsAnIconPerStepOfTheGlobalMaximum) {
    OpenScreen();
    ShowBackpackItem("riot_gear", 1, 1);
    DetailsInfo& row = *Details().detailsInfo;
    const float reduce = dynamic_cast<const ArmorItemData*>(Item("riot_gear"))->reduceDmgValue;
    // Each of the ten steps is a tenth of the global maximum, and a step begun lights its whole
    // icon. If the maximum were 50, a step would be 5, and a reduction of 12 would give 2.4 and
    // light three icons.
    const int lit = static_cast<int>(std::ceil(reduce / (GameSettings::Instance()->maxShieldValue / 10)));
    for (size_t i = 0; i < row.imagesIcons.size(); ++i)
        EXPECT_EQ(row.imagesIcons[i]->sprite, static_cast<int>(i) < lit ? row.shieldActiv : row.shieldUnactiv) << i;
    EXPECT_EQ(Details().useButtonText->text, "EQUIP");
    // The condition notice is for broken gear; at full condition it stays hidden.
    EXPECT_FALSE(Details().weaponArmorConditionInfo->activeSelf());
}

TEST_F(DetailsTest, AWeaponTakenFromStorageSendsTheEquippedOneBackIntoItsCell) {
    OpenScreen();
    const ItemData* gone = nullptr;
    // These receive whatever the hand gives up when something is equipped; the call needs them
    // even though the weapon cell is empty at this point.
    float goneCondition = 1;
    int goneCount = 0;
    Hub().AddToOnHand(Item("knife"), 1, 0.3f, gone, goneCondition, goneCount);
    Hub().AddToStorageType(Item("machete"), 1, 0.9f, StorageType::Weapon);
    // The pointer stays on the same cell through the swap: it holds the machete before the click
    // and the knife, with its own condition of 0.3, after it.
    SlotItem* cell = Storage().GetWeaponSlots()[0].get();
    Hub().DisplayItemDetails(cell);
    EXPECT_EQ(Details().useButtonText->text, "EQUIP");
    Details().OnUseClick();
    EXPECT_EQ(Hands().weaponSlot->holdItem, Item("machete"));
    EXPECT_EQ(cell->holdItem, Item("knife"));
    EXPECT_FLOAT_EQ(cell->itemCondition, 0.3f);
}

TEST_F(DetailsTest, UnequippingWithNoRoomAnywhereLeavesTheArmourOn) {
    OpenScreen(0, 0, 0);
    const ItemData* gone = nullptr;
    float goneCondition = 1;
    int goneCount = 0;
    Hub().AddToOnHand(Item("scrap_vest"), 1, 1, gone, goneCondition, goneCount);
    // Full stacks in every unlocked cell, and no storage rooms, leave the vest nowhere to go. The
    // refusal must come before the armour cell is cleared, or the vest would be lost.
    for (int i = 0; i < Backpack().GetUnlockSlotsCount(); ++i) Hub().AddToBackpack(Item("wood"), Item("wood")->stackSize, 1, false);
    Hub().DisplayItemDetails(Hands().armorSlot.get());
    EXPECT_EQ(Details().useButtonText->text, "UNEQUIP");
    Details().OnUseClick();
    game.Step();
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().headerBold_Notification3->text, "Out of space!");
    EXPECT_EQ(Popup().contentInfo_Notification3->text, "Get rid of something or upgrade existing <b>storage room</b>");
    EXPECT_EQ(Hands().armorSlot->holdItem, Item("scrap_vest"));
    // With a free backpack cell it comes off into it, its condition kept.
    Backpack().GetSlots()[0]->ClearSlot(false);
    Hands().armorSlot->itemCondition = 0.7f;
    Hub().DisplayItemDetails(Hands().armorSlot.get());
    Details().OnUseClick();
    game.Step();
    EXPECT_TRUE(Hands().armorSlot->free);
    EXPECT_EQ(Hub().GetEquipedArmor(), nullptr);
    // The protection has to go with the vest; a value left behind would keep shielding a survivor
    // who wears nothing.
    EXPECT_FLOAT_EQ(Player().reduceDmgValue, 0);
}

TEST_F(DetailsTest, ABrokenWeaponsConditionComesBackForAnAdvertisement) {
    // The provider has to be in place before the click. This one has an advertisement to give and
    // plays it without input, so the test needs no pointer.
    engine::Ads::SetProvider(std::make_unique<engine::SimulatedAdsProvider>(engine::AdFill::Fill,
                                                                            engine::AdPresentation::Automatic));
    OpenScreen();
    ShowBackpackItem("revolver", 1, 0);
    EXPECT_TRUE(Details().weaponArmorConditionInfo->activeSelf());
    const float add = GameSettings::Instance()->addConditionByAd;
    // The label is a whole percentage with the fraction cut off: a value of 0.5 reads "+50%".
    EXPECT_EQ(Details().addConditionValue->text, "+" + std::to_string(static_cast<int>(add * 100)) + "%");
    Details().OnAdWatchWeponConditionClick();
    // The advertisement runs over several frames, so the test steps until the repair is counted
    // and fails if that does not happen within the limit.
    ASSERT_TRUE(game.StepUntil([] { return Data().adRepairCount == 1; }, 300));
    // The revolver started at 0, so its condition equals the added amount. It is no longer broken,
    // which hides the notice, but unlike a use this leaves the details open.
    EXPECT_FLOAT_EQ(BackpackCell(0)->itemCondition, add);
    EXPECT_FALSE(Details().weaponArmorConditionInfo->activeSelf());
    EXPECT_TRUE(Details().IsOpen());
}

}  // namespace
