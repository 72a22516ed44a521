#pragma once
// The survivor's head-up display in the shelter and on expeditions: bars for health, energy and
// food with their numbers and predict overlays, the preparedness percentage with its alarm, the
// level, the main buttons and the two package offers' buttons with their countdowns. Three
// layouts: default (shelter), fight (expedition) and stats-on-top (over a panel). The survivor's
// manager pushes the values; the HUD registers itself with it when created.
//
// Still to come with their issues: the screens some buttons open (map, quests, settings) and the
// tutorial's own marks on the decorations.
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerStatType.h"

class Player_UI : public engine::Component {
public:
    engine::Ref<engine::Canvas> myCanvas;
    // Energy.
    engine::Ref<engine::Image> energyFillImage_predict;
    engine::Ref<engine::Image> energyFillImage;
    engine::Ref<engine::Text> actualEnergyText;
    engine::Ref<engine::Text> maxEnergyText;
    engine::Ref<engine::Canvas> energyBarCanvas;
    engine::Ref<engine::GameObject> energyBarElement;
    // Food.
    engine::Ref<engine::Image> hungerFillImage_predict;
    engine::Ref<engine::Image> hungerFillImage;
    engine::Ref<engine::Text> actualHungerText;
    engine::Ref<engine::Text> maxHungerText;
    // Health.
    engine::Ref<engine::Image> healthFillImage_predict;
    engine::Ref<engine::Image> healthFillImage_losePredict;
    engine::Ref<engine::Image> healthFillImage;
    engine::Ref<engine::Text> actualhealthText;
    engine::Ref<engine::Text> maxHealthText;
    engine::Ref<engine::Text> preparednessText;
    engine::Ref<engine::Text> levelText;
    // Bar colours for a low, middle and high fill, and the colour each bar drifts to.
    engine::Color small = engine::Color::FromRgba8(214, 72, 56);
    engine::Color medium = engine::Color::FromRgba8(236, 170, 52);
    engine::Color height = engine::Color::FromRgba8(124, 207, 76);
    engine::Color energyTargerColor;
    engine::Color hungerTargetColor;
    engine::Color healthTargetColor;
    // Layout objects.
    engine::Ref<engine::GameObject> mapPanel;
    engine::Ref<engine::GameObject> storagePanel;
    engine::Ref<engine::GameObject> shopPanel;
    engine::Ref<engine::GameObject> currencyPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> specialPack_Beginner;
    engine::Ref<engine::GameObject> specialPack_Recovery;
    engine::Ref<engine::Text> specialPack_BeginnerText;
    engine::Ref<engine::Text> specialPack_RecoveryText;
    bool normalSetup = true;
    bool restartTaskInfo = true;  // not read
    // Tutorial decorations.
    engine::Ref<engine::GameObject> hungerBarArrow;
    engine::Ref<engine::GameObject> hungerBar_Tuttorial;
    engine::RoutineHandle hungerBarAnim;
    engine::Ref<engine::GameObject> energyBarArrow;
    engine::Ref<engine::GameObject> energyBar_Tuttorial;
    engine::RoutineHandle energyBarAnim;
    engine::Ref<engine::GameObject> MapTutorialArrow;
    // The preparedness alarm.
    float animSpeed = 1;  // not read
    engine::Color targetRedColor = engine::Color::FromRgba8(232, 60, 48);
    engine::Ref<engine::Image> animTargetImage;
    engine::Color initTargetAnimColor = engine::Color::white();
    engine::Color prepardnesTextColor;
    float prepardnesTimer = 0;
    bool animAvatarPrepardnes = false;
    engine::Ref<engine::GameObject> _mapButton;
    engine::Ref<engine::GameObject> _mapButtonLocked;
    engine::Ref<engine::GameObject> _questsButton;

    void Awake() override;
    void Update() override;

    // --- values -------------------------------------------------------------------------------
    void SetEnergyBar(float fraction);
    void SetHungerBar(float fraction);
    void SetEHealthBar(float fraction);
    engine::Color GetPercentColor(float fraction) const;
    void SetEnergyPredictBar(float fraction);
    void SetHungerPredictBar(float fraction);
    void SetHealthPredictBar(float fraction);
    void SetLoseHealthPredictBar(float fraction);
    void HideAllPredict();
    void DisplayTextValue(PlayerStatType type, float actual, float max);
    void SetPreparednessText(float preparedness);
    void RefreshLevelText();
    void AnimPrepardnesTimer(bool on);
    void FocusEnergyBar(bool on);

    // --- layouts ------------------------------------------------------------------------------
    void Activ();
    void Deactiv();
    void DefaultSetup();
    void FightSetup();
    void DisplayStatsOnTop();
    void DisplayStatsNormal();
    bool IsShown() const { return myCanvas && myCanvas->enabled(); }

    // --- buttons ------------------------------------------------------------------------------
    void OpenEquipment();
    void OpenMap();
    void OpenMapLocked();
    void OpenPlayerDetails();
    void OpenTaskPanel();
    void OpenSettingsPanel();
    void OnCurrencyClick();
    void OnBeginnerPackClick();
    void OnRecoveryPackClick();
    void ShowBeginnerPack(bool on);
    void ShowRecoveryPack(bool on);
    void UpdateBeginnerTimer(double seconds);
    void UpdateRecoveryTimer(double seconds);
    // "{0:00}:{1:00}:{2:00}": whole hours (not wrapped at 24), minutes, seconds.
    static std::string TimerText(double seconds);

    // --- tutorial decorations -----------------------------------------------------------------
    void EnergyTutorialAnim(bool isAnim, int type);
    void HungerTutorialAnim(bool isAnim, int type);

private:
    void SetBar(engine::Image* fill, engine::Color& target, float fraction);
    static void ShowPredict(engine::Image* overlay, float fraction);
    static void Show(engine::GameObject* part, bool value);
    engine::Routine Pulse(engine::GameObject* element);
    engine::Routine EnergyDrop();
    void StopPulse(engine::RoutineHandle& pulse, engine::GameObject* element);
};
