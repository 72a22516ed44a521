/*
 * Shows a tab's state by changing the image's override sprite, and does nothing while no image is
 * set.
 */
#include "game/frame/TabButtonController.h"

void TabButtonController::SetButtonState(ButtonState state) {
    if (!_buttonImage) return;
    switch (state) {
    case ButtonState::Active: _buttonImage->overrideSprite = _activeSprite; break;
    case ButtonState::LeftInactive: _buttonImage->overrideSprite = _inactiveLeftSprite; break;
    case ButtonState::RightInactive: _buttonImage->overrideSprite = _inactiveRightSprite; break;
    }
}
