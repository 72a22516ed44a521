#pragma once
// The shelter's death panel: respawn for 10 % of the money, or revive for gems or a rewarded
// advertisement (once a day: its 24-hour wait is saved and counted down on the panel).
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/TimerListener.h"
#include "game/frame/UI_background.h"

class DeathPanel_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Button> adReviveButton;
    engine::Ref<engine::Button> premiumReviveButton;
    engine::Ref<engine::Text> revivePriceHolder;
    engine::Ref<engine::Text> resetInValueText;  // its parent is the countdown holder
    engine::Ref<engine::Text> firstInfo;
    engine::Ref<engine::Text> secondInfo;
    engine::Ref<engine::Transform> targetOpenAnim;
    engine::Vector3 initOpenScale{0.9f, 0.9f, 1};
    engine::Vector3 maxOpenScale{1.05f, 1.05f, 1};
    engine::Vector3 targetOpenScale{1, 1, 1};
    float openScaleAnimSpeed = 9;
    engine::Ref<UI_background> fadeOutBackground;
    TimerListenerPtr intersitialTimerListener = std::make_shared<TimerListener>();
    bool isInShelter = true;

    void Awake() override;

    void Open(bool inShelter);
    void Close();
    bool IsOpen() const { return mainPanel && mainPanel->activeSelf(); }
    void OnNormalRespawnClick();
    void OnAdRespawnClick();
    void OnPremiumRespawnClick();
    void PlayClickAudio();

private:
    void Revive();
    void Respawn();
    void CheckAdRevive();
    void ListenToReviveTimer();
    void ShowCountdown(bool value);
    engine::RoutineHandle openAnim_;
};
