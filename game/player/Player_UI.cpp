/*
 * Draws the values it is given and decides which parts of the HUD are visible. The bar setters
 * change the fill at once but only store a target colour, which Update blends in frame by frame;
 * the preparedness alarm is likewise a flag and a timer that Update turns into a colour. The
 * layout methods share normalSetup, which gates the package buttons and tells DisplayStatsNormal
 * what to restore after DisplayStatsOnTop. Button handlers pass the click on to managers and
 * panels. Tutorial pulses are coroutines whose handles are kept, so that a new pulse can replace
 * the old one.
 */
#include "game/player/Player_UI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerStatsDetails_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/quests/QuestsController.h"
#include "game/shop/Purchaser.h"
#include "game/shop/SpecialPacks_UI.h"

namespace {

bool LocationRunning() {
    // HasInstance is asked first, so instance() is reached only when a manager exists.
    return ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
}

// Takes a pointer to member instead of the sound itself, so allAudio is dereferenced only after it
// is known to be set. Callers need no check of their own.
void PlayClick(const AudioData* AllAudio::*sound) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*sound);
}

// Moves each channel, alpha included, a tenth of the remaining way. The steps shrink as the target
// nears and never overshoot it: after 10 calls about 35% of the original gap is left.
engine::Color Toward(engine::Color from, engine::Color to) {
    return {from.r + (to.r - from.r) * 0.1f, from.g + (to.g - from.g) * 0.1f, from.b + (to.b - from.b) * 0.1f,
            from.a + (to.a - from.a) * 0.1f};
}

}  // namespace

void Player_UI::Awake() {
    // Kept so that AnimPrepardnesTimer(false) can undo the alarm's red.
    if (preparednessText) prepardnesTextColor = preparednessText->color;
    initTargetAnimColor = engine::Color::white();
    if (animTargetImage) animTargetImage->color = engine::Color::white();
    // Set before the HUD registers itself, so that values pushed by the manager from then on are
    // not overwritten by these starting colours.
    energyTargerColor = hungerTargetColor = healthTargetColor = height;
    PlayerManager::instance().RegisterPlayerUI(this);
    // A canvas assigned beforehand wins; otherwise the one on this object is used. If neither
    // exists, the layout methods skip the canvas steps and IsShown stays false.
    if (!myCanvas) myCanvas = GetComponent<engine::Canvas>();
}

// --- values -------------------------------------------------------------------------------------

engine::Color Player_UI::GetPercentColor(float fraction) const {
    const double f = fraction;
    // The limits belong to the band above them: a fill of 0.2 gives small, 0.5 gives medium and
    // 0.8 gives height.
    if (f < 0.33) return small;
    if (f < 0.66) return medium;
    return height;
}

void Player_UI::SetBar(engine::Image* fill, engine::Color& target, float fraction) {
    // The length jumps to the new value while the colour only gets a new goal, so a bar that drops
    // from 0.8 to 0.2 shortens at once and then fades between the two colours in Update.
    if (fill) fill->fillAmount = fraction;
    target = GetPercentColor(fraction);
}

void Player_UI::SetEnergyBar(float fraction) { SetBar(energyFillImage.get(), energyTargerColor, fraction); }
void Player_UI::SetHungerBar(float fraction) { SetBar(hungerFillImage.get(), hungerTargetColor, fraction); }
void Player_UI::SetEHealthBar(float fraction) { SetBar(healthFillImage.get(), healthTargetColor, fraction); }

void Player_UI::ShowPredict(engine::Image* overlay, float fraction) {
    if (!overlay) return;
    // Showing one overlay leaves the others as they are. They stay visible until HideAllPredict is
    // called, so a caller that changes its prediction has to clear the old one first.
    overlay->gameObject()->SetActive(true);
    overlay->fillAmount = fraction;
}

void Player_UI::SetEnergyPredictBar(float fraction) { ShowPredict(energyFillImage_predict.get(), fraction); }
void Player_UI::SetHungerPredictBar(float fraction) { ShowPredict(hungerFillImage_predict.get(), fraction); }
void Player_UI::SetHealthPredictBar(float fraction) { ShowPredict(healthFillImage_predict.get(), fraction); }
void Player_UI::SetLoseHealthPredictBar(float fraction) { ShowPredict(healthFillImage_losePredict.get(), fraction); }

void Player_UI::HideAllPredict() {
    for (engine::Image* overlay : {energyFillImage_predict.get(), hungerFillImage_predict.get(),
                                   healthFillImage_predict.get(), healthFillImage_losePredict.get()})
        if (overlay) overlay->gameObject()->SetActive(false);
}

void Player_UI::DisplayTextValue(PlayerStatType type, float actual, float max) {
    engine::Text* actualText = nullptr;
    engine::Text* maxText = nullptr;
    switch (type) {
    case PlayerStatType::Health: actualText = actualhealthText.get(), maxText = maxHealthText.get(); break;
    case PlayerStatType::Hunger: actualText = actualHungerText.get(), maxText = maxHungerText.get(); break;
    case PlayerStatType::Energy: actualText = actualEnergyText.get(), maxText = maxEnergyText.get(); break;
    // Other stat types have no number on the HUD and change nothing.
    default: return;
    }
    // Values are fractions shown as whole numbers, rounded down: an actual 0.5 of a max 1 reads
    // "50" and "100".
    if (actualText) actualText->text = std::to_string(static_cast<int>(std::floor(actual * 100)));
    if (maxText) maxText->text = std::to_string(static_cast<int>(std::floor(max * 100)));
}

void Player_UI::SetPreparednessText(float preparedness) {
    if (preparednessText) preparednessText->text = std::to_string(static_cast<int>(std::floor(preparedness * 100))) + "%";
}

void Player_UI::RefreshLevelText() {
    if (levelText) levelText->text = std::to_string(PlayerManager::instance().playerLvL);
}

void Player_UI::AnimPrepardnesTimer(bool on) {
    animAvatarPrepardnes = on;
    if (on) {
        // Starting from zero makes the image's cycle begin at its normal colour. The text turns
        // red at once and stays red; only the image pulses.
        prepardnesTimer = 0;
        if (preparednessText) preparednessText->color = targetRedColor;
        return;
    }
    // Update stops touching the image as soon as the flag is off, which could leave it halfway to
    // red, so both colours are put back here.
    if (animTargetImage) animTargetImage->color = initTargetAnimColor;
    if (preparednessText) preparednessText->color = prepardnesTextColor;
}

void Player_UI::FocusEnergyBar(bool on) {
    // The canvas is looked up, or added, on the first call and then kept. Without a bar element
    // there is nothing to raise and the call ends.
    if (!energyBarCanvas && energyBarElement) {
        energyBarCanvas = energyBarElement->GetComponent<engine::Canvas>();
        if (!energyBarCanvas) energyBarCanvas = energyBarElement->AddComponent<engine::Canvas>();
    }
    if (!energyBarCanvas) return;
    energyBarCanvas->sortingOrder = 100;
    // Only this switch follows the argument. The order of 100 is written either way.
    energyBarCanvas->overrideSorting = on;
}

void Player_UI::Update() {
    // The map opens with the second quest group. Until the quest groups come, no quest can move the
    // group on, so a survivor who finished the first expedition finds the map open.
    const bool locked = QuestsController::instance().actualQuestGroup < 2 && !ExpeditionTutorial::IsTutorialFinished();
    // The two map buttons are set as opposites on each frame, so hiding or showing either one
    // elsewhere lasts only until the next Update.
    Show(_mapButtonLocked.get(), locked);
    Show(_mapButton.get(), !locked);
    if (energyFillImage) energyFillImage->color = Toward(energyFillImage->color, energyTargerColor);
    if (hungerFillImage) hungerFillImage->color = Toward(hungerFillImage->color, hungerTargetColor);
    if (healthFillImage) healthFillImage->color = Toward(healthFillImage->color, healthTargetColor);
    // Everything after this line belongs to the alarm; the bar colours above must keep blending
    // without it.
    if (!animAvatarPrepardnes || !animTargetImage) return;
    prepardnesTimer += engine::Time::deltaTime();
    // One cycle takes two seconds: the first goes to red and the second comes back, so at 1.5 the
    // image is halfway back. The frame that reaches 2 only resets the timer and keeps the last
    // colour.
    if (prepardnesTimer < 1) animTargetImage->color = engine::Color::Lerp(initTargetAnimColor, targetRedColor, prepardnesTimer);
    else if (prepardnesTimer < 2)
        animTargetImage->color = engine::Color::Lerp(targetRedColor, initTargetAnimColor, prepardnesTimer - 1);
    else prepardnesTimer = 0;
}

// --- layouts ------------------------------------------------------------------------------------

void Player_UI::Show(engine::GameObject* part, bool value) {
    // Accepts null, so the layout lists can include parts that were not assigned.
    if (part) part->SetActive(value);
}

void Player_UI::Activ() {
    if (myCanvas) myCanvas->setEnabled(true);
}

void Player_UI::Deactiv() {
    if (myCanvas) myCanvas->setEnabled(false);
}

void Player_UI::DefaultSetup() {
    // The package buttons are missing from this list because the two checks below decide about
    // them.
    for (engine::GameObject* part : {currencyPanel.get(), mapPanel.get(), storagePanel.get(), shopPanel.get(),
                                     settingsPanel.get(), _questsButton.get()})
        Show(part, true);
    // Set first: the package checks show their buttons only in this layout.
    normalSetup = true;
    PlayerManager::instance().CheckBeginnerPack();
    PlayerManager::instance().CheckRocoveryPack();
}

void Player_UI::FightSetup() {
    // The package buttons are hidden directly here, since clearing normalSetup affects only later
    // calls to ShowBeginnerPack and ShowRecoveryPack.
    for (engine::GameObject* part : {currencyPanel.get(), mapPanel.get(), storagePanel.get(), shopPanel.get(),
                                     settingsPanel.get(), specialPack_Beginner.get(), specialPack_Recovery.get(),
                                     _questsButton.get()})
        Show(part, false);
    normalSetup = false;
}

void Player_UI::DisplayStatsOnTop() {
    Activ();
    // Raises the HUD above its usual order of 1, which DisplayStatsNormal restores. normalSetup is
    // deliberately not changed by this layout: it still records which one to go back to.
    if (myCanvas) myCanvas->sortingOrder = 10;
    for (engine::GameObject* part : {mapPanel.get(), storagePanel.get(), shopPanel.get(), currencyPanel.get(),
                                     settingsPanel.get(), specialPack_Beginner.get(), specialPack_Recovery.get(),
                                     _questsButton.get()})
        Show(part, false);
}

void Player_UI::DisplayStatsNormal() {
    if (myCanvas) myCanvas->sortingOrder = 1;
    // A running location forces the fight layout even if the flag still says normal. With no
    // location, normalSetup alone decides: true brings the default buttons back, while false
    // switches the canvas off until Activ is called.
    if (LocationRunning()) normalSetup = false;
    if (!LocationRunning() && normalSetup) {
        DefaultSetup();
        return;
    }
    Deactiv();
    FightSetup();
}

// --- buttons ------------------------------------------------------------------------------------

void Player_UI::OpenEquipment() {
    EquipmentManager& hub = EquipmentManager::instance();
    if (StorageController* storage = hub.storageController.get()) storage->SetLocationCells(false);
    hub.OpenEquipment(StorageType::Storage);
    PlayClick(&AllAudio::inventory_in);
}

void Player_UI::OpenMap() {
    PlayClick(&AllAudio::map_open);
    ExpeditionsManager::instance().OpenMap(true);
}

void Player_UI::OpenMapLocked() {
    if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
        popup->OpenNotification("Complete quests to unlock.", Notifications_UI::Callback());
}

void Player_UI::OpenPlayerDetails() {
    // During an expedition the click is ignored entirely, without even the sound.
    if (LocationRunning()) return;
    PlayClick(&AllAudio::button_click);
    if (PlayerStatsDetails_UI* details = PlayerManager::instance().playerStatsDetails_UI.get()) details->OpenPanel();
}

void Player_UI::OpenTaskPanel() {
    PlayClick(&AllAudio::button_click);
    QuestsController::instance().OpenPanelUI();
}

void Player_UI::OpenSettingsPanel() {
    GameManager::instance().OpenSettingsPanel();
    PlayClick(&AllAudio::button_click);
}

void Player_UI::OnCurrencyClick() {
    PlayClick(&AllAudio::button_click);
    Purchaser::instance().OpenIapPanelResources(true);
}

// A countdown passing during an expedition leaves the fight layout's buttons hidden.
void Player_UI::ShowBeginnerPack(bool on) { Show(specialPack_Beginner.get(), on && normalSetup); }
void Player_UI::ShowRecoveryPack(bool on) { Show(specialPack_Recovery.get(), on && normalSetup); }

std::string Player_UI::TimerText(double seconds) {
    // Worked example: 93784.5 seconds gives 26 hours, then 1563 whole minutes modulo 60 = 3, then
    // 4 seconds, so the text is "26:03:04".
    const auto hours = static_cast<long long>(std::floor(seconds / 3600));
    const auto minutes = static_cast<long long>(std::fmod(std::floor(seconds / 60), 60.0));
    const auto secs = static_cast<long long>(std::floor(std::fmod(seconds, 60.0)));
    return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, secs);
}

void Player_UI::OnBeginnerPackClick() {
    PlayClick(&AllAudio::button_click);
    // Both links may be unset; the click then makes its sound and opens nothing.
    if (SpecialPacks_UI* packs = PlayerManager::instance().specialPacks_UI.get())
        if (BeginnerPackage_Panel* panel = packs->beginnerPackage_Panel.get()) panel->OpenPanel();
}

void Player_UI::OnRecoveryPackClick() {
    PlayClick(&AllAudio::button_click);
    if (SpecialPacks_UI* packs = PlayerManager::instance().specialPacks_UI.get())
        if (RecoveryPackage_Panel* panel = packs->recoveryPackage_Panel.get()) panel->OpenPanel();
}

void Player_UI::UpdateBeginnerTimer(double seconds) {
    // Formatted once for the HUD button and the panel, so the two countdowns show the same text.
    const std::string text = TimerText(seconds);
    if (specialPack_BeginnerText) specialPack_BeginnerText->text = text;
    if (SpecialPacks_UI* packs = PlayerManager::instance().specialPacks_UI.get())
        if (BeginnerPackage_Panel* panel = packs->beginnerPackage_Panel.get()) panel->DisplayTimerText(text);
}

void Player_UI::UpdateRecoveryTimer(double seconds) {
    const std::string text = TimerText(seconds);
    if (specialPack_RecoveryText) specialPack_RecoveryText->text = text;
    if (SpecialPacks_UI* packs = PlayerManager::instance().specialPacks_UI.get())
        if (RecoveryPackage_Panel* panel = packs->recoveryPackage_Panel.get()) panel->DisplayTimerText(text);
}

// --- tutorial decorations -----------------------------------------------------------------------

engine::Routine Player_UI::Pulse(engine::GameObject* element) {
    // The Ref is tested before each step, so the loop ends once it no longer holds an object. A
    // null element ends it before the first frame.
    const engine::Ref<engine::GameObject> target(element);
    float t = 0;
    while (target) {
        t += engine::Time::deltaTime();
        // Subtracting instead of resetting to 0 keeps the time past the end of the cycle, so the
        // rhythm does not drift.
        if (t >= 2) t -= 2;
        // Rises from 1 to 1.1 in the first second and falls back in the next: both t = 0.5 and t =
        // 1.5 give 1.05.
        const float s = t < 1 ? 1 + 0.1f * t : 1.1f - 0.1f * (t - 1);
        target->transform()->setLocalScale({s, s, 1});
        co_await engine::NextFrame();
    }
}

engine::Routine Player_UI::EnergyDrop() {
    PlayerManager& player = PlayerManager::instance();
    // Read once before the loop, so each step interpolates from the same start and not from the
    // value the previous step produced.
    const float start = player.GetEnergyAmount();
    float elapsed = 0;
    while (elapsed <= 2) {
        elapsed += engine::Time::deltaTime();
        // Half the elapsed time turns two seconds into a fraction from 0 to 1. The loop tests
        // before it adds, so the last fraction passed is slightly above 1.
        player.LerpEnergyToValueFromInTime(start, 0.3f, elapsed * 0.5f);
        co_await engine::NextFrame();
    }
}

void Player_UI::StopPulse(engine::RoutineHandle& pulse, engine::GameObject* element) {
    if (pulse) StopCoroutine(pulse);
    pulse = {};
    // A stopped pulse leaves the element at whatever size it had reached, so the scale is reset by
    // hand.
    if (element) element->transform()->setLocalScale({1, 1, 1});
}

void Player_UI::EnergyTutorialAnim(bool isAnim, int type) {
    if (!isAnim) {
        StopPulse(energyBarAnim, energyBar_Tuttorial.get());
        Show(energyBarArrow.get(), false);
        return;
    }
    // Without this a repeated call would leave two pulses on the element, with a handle to only
    // one of them.
    StopPulse(energyBarAnim, energyBar_Tuttorial.get());
    energyBarAnim = StartCoroutine(Pulse(energyBar_Tuttorial.get()));
    // Type 2 shows the arrow without draining energy. Types 0 and 1 both start the drop and differ
    // only in the arrow, shown for 0 and hidden for 1. Another type pulses the bar and leaves the
    // arrow as it was.
    if (type == 2) {
        Show(energyBarArrow.get(), true);
    } else if (type == 0 || type == 1) {
        Show(energyBarArrow.get(), type == 0);
        // The handle is not kept, so switching the animation off stops the pulse but lets the drop
        // run out its two seconds.
        StartCoroutine(EnergyDrop());
    }
}

void Player_UI::HungerTutorialAnim(bool isAnim, int type) {
    if (!isAnim) {
        StopPulse(hungerBarAnim, hungerBar_Tuttorial.get());
        Show(hungerBarArrow.get(), false);
        return;
    }
    StopPulse(hungerBarAnim, hungerBar_Tuttorial.get());
    hungerBarAnim = StartCoroutine(Pulse(hungerBar_Tuttorial.get()));
    // Works like the energy version, but without a drop: 0 shows the arrow, 1 hides it, and other
    // types leave it alone.
    if (type == 0 || type == 1) Show(hungerBarArrow.get(), type == 0);
}
