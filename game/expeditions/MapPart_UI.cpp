/*
 * Switches a map part between its locked and unlocked looks, and registers it as listener of the
 * location that unlocks it. Completion only sets a flag; the look changes at the next display
 * call.
 */
#include "game/expeditions/MapPart_UI.h"

#include "game/expeditions/LocationElement_UI.h"

void MapPart_UI::Start() {
    if (!myRectTransform) myRectTransform = static_cast<engine::RectTransform*>(transform());
    if (!myImage) myImage = GetComponent<engine::Image>();
    if (unlockLocationElement) unlockLocationElement->SetListener(this);
}

void MapPart_UI::LockDisplay() {
    // Fetched here too, because a part that is still inactive can be drawn before its Start has
    // run.
    if (!myImage) myImage = GetComponent<engine::Image>();
    if (myImage) myImage->sprite = engine::Sprites::Get(locked);
    if (locations) locations->SetActive(false);
    if (pathImage) pathImage->color = pathImage->color.WithAlpha(0.25f);
    if (lockImage) lockImage->SetActive(true);
}

void MapPart_UI::UnlockDisplay() {
    if (!myImage) myImage = GetComponent<engine::Image>();
    if (myImage) myImage->sprite = engine::Sprites::Get(unlocked);
    if (locations) locations->SetActive(true);
    if (pathImage) pathImage->color = pathImage->color.WithAlpha(1);
    if (lockImage) lockImage->SetActive(false);
}

float MapPart_UI::GetMapHeight() const {
    return myRectTransform ? myRectTransform->rect().height + myRectTransform->anchoredPosition().y : 0;
}
