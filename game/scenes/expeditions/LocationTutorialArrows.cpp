#include "game/scenes/expeditions/LocationTutorialArrows.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/expeditions/skills/SkillButton.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/scenes/expeditions/TutorialArrowGivesWay.h"
#include "game/scenes/quests/TutorialArrow.h"

namespace game {

namespace {

// Where the enemy stands in the fight and the box ahead waits, from the centre of the panel (the
// world keeps its centre there on every screen shape): above the enemy's health bar and the lid
// of the box, beside the survivor who kneels at it, pointed down at.
constexpr engine::Vector2 kEnemy{170, 1000 - 960};
constexpr engine::Vector2 kBox{235, 745 - 960};

}  // namespace

void BuildLocationTutorialArrows(Location_UI* panel) {
    if (!panel) return;
    if (engine::Button* explore = panel->exploreButoon.get())
        panel->arrowTutorial_Explore = BuildTutorialArrow("ExploreArrow", explore->transform(), {0.5f, 1}, {0, 10});

    // It marks the enemy of the first fight until the skill to use is shown.
    if (engine::GameObject* body = panel->panel.get())
        panel->arrowTutorial_Fight = BuildTutorialArrow("FightArrow", body->transform(), {0.5f, 0.5f}, kEnemy);

    if (SkillsPanel_UI* skills = panel->skillPanel.get())
        for (const engine::Ref<SkillButton>& button : skills->skillButtons) {
            if (!button) continue;
            engine::Transform* over = button->Button ? button->Button->transform() : button->transform();
            panel->SkillsTutorialArrows.push_back(BuildTutorialArrow("TutorialArrow", over, {0.5f, 1}, {0, 6}));
        }

    if (WinPanel_UI* win = panel->winPanel_UI.get())
        if (engine::Button* take = win->confimButton.get())
            // From the right, clear of the drop shown above the button.
            panel->ClaimWinPanelArrow = BuildTutorialArrow("TakeArrow", take->transform(), {1, 0.5f}, {6, 0}, -90);

    if (engine::GameObject* body = panel->panel.get())
        panel->arrowTutorialLootbox = BuildTutorialArrow("LootboxArrow", body->transform(), {0.5f, 0.5f}, kBox);

    if (engine::GameObject* body = panel->panel.get(); body && panel->arrowTutorial_Fight) {
        auto* givesWay = body->AddComponent<TutorialArrowGivesWay>();
        givesWay->arrow = panel->arrowTutorial_Fight;
        givesWay->before.push_back(panel->arrowTutorial_Explore);
        for (const engine::Ref<engine::GameObject>& skill : panel->SkillsTutorialArrows) givesWay->before.push_back(skill);
    }
}

}  // namespace game
