#pragma once
// The window of the fight's skill buttons. The location's panel shows it (locked while exploring,
// usable in a fight); it hides itself when the fight ends.
#include <vector>

#include "engine/runtime/Ref.h"
#include "game/frame/Window.h"

class FightController;
class SkillButton;

class SkillsPanel_UI : public Window {
public:
    std::vector<engine::Ref<SkillButton>> skillButtons;  // set by the builder
    engine::Ref<FightController> fightController;       // the scene's when unset

    // Buttons usable exactly while fighting.
    void LockWhenNotFighting(bool isNotFight);
    void Start() override;
    void OnDestroy() override;

protected:
    void OnWillShow() override;
    void OnWillHide() override;

private:
    void OnFightFinish();
    FightController* Fight();
    bool subscribed_ = false;
};
