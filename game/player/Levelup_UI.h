#pragma once
// The level-up panel, loaded on first use by its asset address: it shows the rooms the new level
// unlocks or, when there are none, pays a money and gem reward on confirm. The reward of a shown
// level is paid once, however often the confirm is pressed.
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frame/HelpFunc.h"

class Levelup_UI : public engine::Component {
public:
    // Templates of the elements, by name.
    std::string roomElementTemplate;
    std::string moneyElementTemplate;
    std::string premiumElementTemplate;
    engine::Ref<engine::Transform> roomsContainer;
    engine::Ref<engine::Text> actualLvl;
    engine::Ref<engine::Canvas> myCanvas;
    bool newRooms = false;
    int money = 0;
    int premium = 0;
    engine::Ref<engine::Transform> targetOpenAnim;
    engine::Ref<engine::Transform> initOpenPos;
    engine::Ref<engine::Transform> maxOpenPos;
    float openAnimSpeed = 1;
    engine::Vector3 defaultPos;
    engine::Ref<engine::Transform> targetNextLvlAnim;
    engine::Vector3 upScaleNextLvl{1.6f, 1.6f, 1};
    engine::Vector3 defaultScaleNextLvl{1, 1, 1};
    float nextLvlAnimationSpeed = 1;  // not used by the animation
    EaseFunctions functionNextLvl = EaseFunctions::EaseOutCubic;
    int newLvl = 0;

    void Awake() override;

    void SetPanel(int lvl);
    void Display(bool on);
    void OnConfirmClick();
    bool IsShown() const { return myCanvas && myCanvas->enabled(); }
    bool RewardOwed() const { return rewardOwed_; }

private:
    engine::Routine OpenAnimation();
    engine::RoutineHandle openAnim_;
    bool rewardOwed_ = false;
};
