// The win panel: the drop as cells, the experience the enemy was worth added with the bar's
// animation (the confirm locked while it moves, the level-up panel after a level is crossed), the
// confirm handing the cells to the location; and the road through the fight arena, from meeting an
// enemy to its drop in the backpack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Scene.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/items/BackPackController.h"
#include "game/items/SlotItem.h"
#include "game/player/Levelup_UI.h"
#include "game/scenes/fight/FightArena.h"
#include "game/scenes/fight/WinPanel.h"
#include "tests/game/expeditions/fight/FightFixture.h"

namespace {

using testing_support::FightTest;
using testing_support::GameHarness;

class WinPanelTest : public FightTest {
protected:
    WinPanel_UI* Panel() {
        WinPanel_UI* panel = game::BuildWinPanel();
        panel->location = &location;
        game.Step();
        return panel;
    }
};

TEST_F(WinPanelTest, ShowsTheDropAndAddsTheExperienceAcrossALevel) {
    WinPanel_UI* panel = Panel();
    ASSERT_EQ(Player().playerLvL, 1);
    const EnemyData* raider = Enemy("tutorial_raider");
    const int64_t toNext = Player().GetXp();
    panel->DisplayWinInfo(toNext + 100, raider->dropItems);
    EXPECT_TRUE(panel->IsOpen());
    ASSERT_EQ(panel->slots.size(), raider->dropItems.size());
    for (size_t i = 0; i < panel->slots.size(); ++i) {
        EXPECT_EQ(panel->slots[i]->holdItem, raider->dropItems[i].item) << i;
        EXPECT_EQ(panel->slots[i]->ItemsCount(), raider->dropItems[i].count) << i;
    }
    EXPECT_EQ(panel->expInfoText->text, "+ " + std::to_string(toNext + 100) + "xp");
    EXPECT_EQ(panel->lvlInfoText->text, "LVL 2");
    EXPECT_EQ(Player().playerLvL, 2);
    // The bar runs to the end, empties, grows to the new level's share; the button waits for it.
    EXPECT_FALSE(panel->confimButton->interactable);
    game.StepSeconds(0.5);
    EXPECT_FALSE(panel->confimButton->interactable);
    ASSERT_TRUE(game.StepUntil([&] { return panel->confimButton->interactable; }, 60 * 3));
    const float share = 1 - static_cast<float>(Player().GetXp()) / PlayerManager::GetMaxXpForLvl(2);
    EXPECT_NEAR(panel->fillExpAfterAddImage->fillAmount, share, 0.02f);
    EXPECT_FLOAT_EQ(panel->fillExpCurrentImage->fillAmount, 0);
    ASSERT_TRUE(game.StepUntil([] {
        Levelup_UI* levelup = Player().levelup_UI_Referencess.get();
        return levelup && levelup->IsShown();
    }));
    EXPECT_EQ(Player().levelup_UI_Referencess->newLvl, 2);

    // The same panel for the next enemy starts over.
    panel->DisplayWinInfo(0, {});
    EXPECT_TRUE(panel->slots.empty());
    EXPECT_EQ(panel->expInfoText->text, "");
    EXPECT_FALSE(panel->confimButton->interactable);
    game.Step();
    EXPECT_TRUE(panel->confimButton->interactable) << "a gain of nothing frees the button on the bar's second step";
}

TEST_F(WinPanelTest, TheConfirmHandsTheCellsToTheLocationAndCloses) {
    WinPanel_UI* panel = Panel();
    const EnemyData* looter = Enemy("looter");
    panel->DisplayWinInfo(looter->expFromRC, looter->dropItems);
    ASSERT_TRUE(game.StepUntil([&] { return panel->confimButton->interactable; }, 60 * 3));
    ASSERT_TRUE(game.Tap("WinPanel/Panel/Window/ConfirmButton"));
    EXPECT_FALSE(panel->IsOpen());
    ASSERT_EQ(location.confirms, 1);
    ASSERT_EQ(location.confirmed.size(), looter->dropItems.size());
    for (size_t i = 0; i < location.confirmed.size(); ++i) {
        EXPECT_EQ(location.confirmed[i]->holdItem, looter->dropItems[i].item);
        EXPECT_EQ(location.confirmed[i]->ItemsCount(), looter->dropItems[i].count);
    }
}

TEST_F(WinPanelTest, TheArenaFightEndsWithTheDropInTheBackpack) {
    if (!engine::SceneManager::HasBuilder("FightArena")) GTEST_SKIP() << "development builds only";
    Equip("shotgun");
    engine::SceneManager::LoadScene("FightArena", engine::LoadSceneMode::Additive);
    game.Step();
    auto* arena = engine::GameObject::Find("Arena")->GetComponent<game::FightArena>();
    ASSERT_NE(arena, nullptr);
    const EnemyData* first = arena->enemies.at(0);
    // The survivor waits for "FIGHT!", walks up, the fight runs, the panel opens.
    game.Step(30);
    EXPECT_FALSE(arena->walking());
    EXPECT_FALSE(arena->walkerFighting());
    ASSERT_TRUE(game.Tap("FightUI/NamePlate/Choice/FightButton"));
    ASSERT_TRUE(game.StepUntil([&] { return arena->walkerFighting(); }, 60 * 5));
    auto* panel = engine::GameObject::Find("WinPanel")->GetComponent<WinPanel_UI>();
    ASSERT_TRUE(game.StepUntil([&] { return panel->IsOpen() && panel->confimButton->interactable; }, 60 * 30));
    const int64_t levelBefore = Player().playerLvL;
    ASSERT_TRUE(game.Tap("WinPanel/Panel/Window/ConfirmButton"));
    game.Step();
    BackPackController* backpack = EquipmentManager::instance().backPackController.get();
    ASSERT_NE(backpack, nullptr);
    for (const ItemCraftingMaterials& row : first->dropItems)
        if (row.item->storageType != StorageType::Currency) {
            EXPECT_GE(backpack->GetItemsCount(row.item->Id), row.count) << row.item->Id;
        }
    EXPECT_GE(Player().playerLvL, levelBefore);
    // The next enemy of the list stands ahead.
    ASSERT_NE(arena->enemy(), nullptr);
    EXPECT_EQ(arena->enemy()->enemyData, arena->enemies.at(1));
}

}  // namespace
