/*
 * Declares a panel that is fed from outside: callers set the destination and push bar values and
 * walking progress, while the component itself only animates the slide and the bar colours. Start
 * has to run before the first opening, because it records where the slide ends.
 */
#pragma once
// The travel panel: the destination, the survivor's energy, health and food bars falling while the
// survivor travels, and a small figure walking from start to destination. The survivor cannot die
// while it is open.
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_background;
struct LocationSettingsData;

class LocationTravel_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<engine::Image> targetIcon;
    const LocationSettingsData* locationData = nullptr;
    engine::Ref<engine::Image> energyFillImage, healthFillImage, hungerFillImage;
    // Bar colours for values below 0.33, below 0.66 and from there up; height is simply the top
    // band.
    engine::Color small = engine::Color::FromRgba8(232, 87, 74);
    engine::Color medium = engine::Color::FromRgba8(255, 190, 80);
    engine::Color height = engine::Color::FromRgba8(124, 207, 76);
    float animSpeed = 4;
    // The slide moves openPanelTarget from startAnimPos to initPos.
    engine::Ref<engine::Transform> openPanelTarget, startAnimPos;
    engine::Ref<UI_background> ui_background;
    float animSpeedPlayerOnPanel = 0.3f;
    engine::Ref<engine::Transform> playerMoveTarget, startMoveTarget, endMoveTarget;
    engine::Vector3 initPos;
    // Set together with the fill amounts; Update eases the images' colours towards them.
    engine::Color energyTargerColor, hungerTargetColor, healthTargetColor;
    bool isOpen = false;

    void Start() override;
    void Update() override;

    void SetPanel(const LocationSettingsData* location);
    void OpenPanel();
    void ClosePanel();
    void AnimPlayerMoveOnPanel(float t);
    void SetEHealthBar(float value);
    void SetEnergyBar(float value);
    void SetHungerBar(float value);
    engine::Color GetPercentColor(float value) const;
    void Refresh() {}
    void StartTrip();

private:
    engine::Routine OpenAnim();
    engine::Routine SlideIn();
    // Kept so that ClosePanel can stop an opening that is still running.
    engine::RoutineHandle openAnimCorout;
    engine::RoutineHandle slideIn_;
    bool started_ = false;
};
