/*
 * Ties the skill window to the fight: while shown it listens for the fight's end and then hides
 * itself, and a separate switch decides whether its buttons react. The fight controller is
 * searched for on first need and then kept.
 */
#include "game/expeditions/skills/SkillsPanel_UI.h"

#include "engine/runtime/Runtime.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/skills/SkillButton.h"

FightController* SkillsPanel_UI::Fight() {
    if (!fightController) fightController = engine::Runtime::FindObjectOfType<FightController>(true);
    return fightController.get();
}

void SkillsPanel_UI::OnWillShow() {
    Window::OnWillShow();
    FightController* fight = Fight();
    if (!fight || subscribed_) return;
    subscribed_ = true;
    fight->FightFinish.Add([this] { OnFightFinish(); }, this);
}

void SkillsPanel_UI::OnWillHide() {
    Window::OnWillHide();
    // The stored reference is used here instead of Fight(), so hiding does not start a scene
    // search. Clearing the flag afterwards lets the next showing subscribe again.
    if (FightController* fight = fightController.get()) fight->FightFinish.RemoveOwner(this);
    subscribed_ = false;
}

void SkillsPanel_UI::Start() {
    OnShow();
    LockWhenNotFighting(true);
}

void SkillsPanel_UI::LockWhenNotFighting(bool isNotFight) {
    for (const engine::Ref<SkillButton>& button : skillButtons)
        if (button && button->Button) button->Button->interactable = !isNotFight;
}

void SkillsPanel_UI::OnFightFinish() { Hide(); }

void SkillsPanel_UI::OnDestroy() {
    if (FightController* fight = fightController.get()) fight->FightFinish.RemoveOwner(this);
}
