/*
 * Runs the travel panel: it slides in, shows the destination and the survivor's bars, and hands
 * the trip to ExpeditionsManager. The bar setters change the fill at once but only store a target
 * colour, which Update then approaches frame by frame. SetPanel has to come before StartTrip,
 * which passes on the location stored there. OpenPanel makes the survivor unkillable and
 * ClosePanel takes that back, so the two belong together.
 */
#include "game/expeditions/LocationTravel_UI.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/UI_background.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/player/PlayerManager.h"

namespace {

// Covers a tenth of the remaining gap per call: from 0 towards 1 it gives 0.1, 0.19, 0.271. The
// pace therefore follows the number of frames, not the time.
engine::Color Ease(engine::Color c, engine::Color target) { return c + (target - c) * 0.1f; }

engine::Vector3 Along(const engine::Transform* from, const engine::Transform* to, float t) {
    return from->position() + (to->position() - from->position()) * t;
}

}  // namespace

void LocationTravel_UI::Start() {
    // The panel's resting place, where SlideIn heads; it must be read before the first slide moves
    // the panel.
    if (openPanelTarget) initPos = openPanelTarget->position();
    started_ = true;
    Update();
}

void LocationTravel_UI::Update() {
    if (energyFillImage) energyFillImage->color = Ease(energyFillImage->color, energyTargerColor);
    if (hungerFillImage) hungerFillImage->color = Ease(hungerFillImage->color, hungerTargetColor);
    if (healthFillImage) healthFillImage->color = Ease(healthFillImage->color, healthTargetColor);
}

void LocationTravel_UI::SetPanel(const LocationSettingsData* location) {
    locationData = location;
    // A null location is stored, but the name and icon shown before stay.
    if (!location) return;
    if (nameText) nameText->text = location->name;
    if (skeletonGraphic) PlayerManager::ApllayActualArmor(skeletonGraphic->Skeleton());
    if (targetIcon) {
        targetIcon->sprite = engine::Sprites::Get(location->normalIcon);
        targetIcon->SetNativeSize();
    }
}

void LocationTravel_UI::OpenPanel() {
    if (isOpen) return;
    isOpen = true;
    PlayerManager::instance().isUnkillable = true;
    if (panel) panel->SetActive(true);
    openAnimCorout = StartCoroutine(OpenAnim());
}

engine::Routine LocationTravel_UI::OpenAnim() {
    // The slide has its own handle, so ClosePanel must stop both routines.
    slideIn_ = StartCoroutine(SlideIn());
    co_await engine::NextFrame();
}

engine::Routine LocationTravel_UI::SlideIn() {
    if (!openPanelTarget || !startAnimPos) co_return;
    openPanelTarget->setPosition(initPos);
    // Runs from 0 to 1, in about a quarter of a second at the default animSpeed of 4.
    float s = 0;
    while (s <= 1) {
        if (ui_background) ui_background->FadeInVisibleAnim(s);
        openPanelTarget->setPosition(startAnimPos->position() + (initPos - startAnimPos->position()) * s);
        s += engine::Time::deltaTime() * animSpeed;
        co_await engine::NextFrame();
    }
}

// Has no isOpen check, so closing an already closed panel clears isUnkillable as well.
void LocationTravel_UI::ClosePanel() {
    isOpen = false;
    slideIn_.Stop();
    openAnimCorout.Stop();
    PlayerManager::instance().isUnkillable = false;
    if (panel) panel->SetActive(false);
}

void LocationTravel_UI::AnimPlayerMoveOnPanel(float t) {
    if (!playerMoveTarget || !startMoveTarget || !endMoveTarget) return;
    playerMoveTarget->setPosition(Along(startMoveTarget.get(), endMoveTarget.get(), std::clamp(t, 0.0f, 1.0f)));
}

engine::Color LocationTravel_UI::GetPercentColor(float value) const {
    const double v = value;
    if (v < 0.33) return small;
    if (v < 0.66) return medium;
    return height;
}

void LocationTravel_UI::SetEHealthBar(float value) {
    if (healthFillImage) healthFillImage->fillAmount = value;
    healthTargetColor = GetPercentColor(value);
}

void LocationTravel_UI::SetEnergyBar(float value) {
    if (energyFillImage) energyFillImage->fillAmount = value;
    energyTargerColor = GetPercentColor(value);
}

void LocationTravel_UI::SetHungerBar(float value) {
    if (hungerFillImage) hungerFillImage->fillAmount = value;
    hungerTargetColor = GetPercentColor(value);
}

void LocationTravel_UI::StartTrip() {
    ExpeditionsManager::instance().StartTrip(locationData);
    ClosePanel();
}
