#pragma once
// The death panel of a location: revive on the spot for gems, or give up and go home through the
// lose-resources panel. Registered with the game manager when created.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

class UI_background;

class LocationDeathPanelUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Text> revivePriceHolder;
    engine::Ref<engine::Transform> targetOpenAnim;
    engine::Vector3 initOpenScale{0.9f, 0.9f, 1}, maxOpenScale{1.05f, 1.05f, 1}, targetOpenScale{1, 1, 1};
    float openScaleAnimSpeed = 10;
    engine::Ref<UI_background> fadeOutBackground;

    // Registers with the game manager; it starts hidden.
    void Awake() override;
    void Start() override;
    void Open();
    void Close();
    bool IsOpen() const;
    void OnPremiumRespawnClick();
    void OnRespawnClick();
    void Revive();

private:
    engine::Routine OpenAnim();
    int RevivePrice() const;
};
