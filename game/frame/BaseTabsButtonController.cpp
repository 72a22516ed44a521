/*
 * Each non-null button's click is tied to its position in the row, and a click restyles the whole
 * row relative to that position. Awake must run before the first click, because it records the
 * normal tab size that OnClickButton works from. OnDestroy removes the handlers, which hold a
 * pointer to this object.
 */
#include "game/frame/BaseTabsButtonController.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/TabButtonController.h"

namespace {
engine::RectTransform* RectOf(const engine::Button* button) {
    return button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
}
}  // namespace

void BaseTabsButtonController::Awake() {
    if (!_buttons.empty())
        if (engine::RectTransform* first = RectOf(_buttons.front().get())) _initialSizeDelta = first->sizeDelta();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]) continue;
        // Copied into the handler, so each button keeps its own position after the loop has moved
        // on.
        const int index = static_cast<int>(i);
        _buttons[i]->onClick.AddListener([this, index] { OnClickButton(index); }, this);
    }
}

void BaseTabsButtonController::OnDestroy() {
    for (const auto& button : _buttons)
        if (button) button->onClick.RemoveListenersOf(this);
}

void BaseTabsButtonController::OnClickButton(int index) {
    for (size_t j = 0; j < _buttons.size(); ++j) {
        engine::Button* button = _buttons[j].get();
        if (!button) continue;
        auto* look = button->GetComponent<TabButtonController>();
        engine::RectTransform* rect = RectOf(button);
        const int i = static_cast<int>(j);
        if (i == index) {
            if (look) look->SetButtonState(ButtonState::Active);
            if (rect) {
                // Worked out from the recorded size, not the present one, so repeated clicks don't
                // add up: a height of 100 becomes 140 and stays 140.
                rect->setSizeDelta({_initialSizeDelta.x, _initialSizeDelta.y * ActiveButtonHeightFactor});
                // This changes the sibling order only; positions in `_buttons`, and so the click
                // indexes, stay as they are.
                rect->SetAsLastSibling();
            }
        } else {
            // With tab 1 of 0 to 2 clicked, tab 0 gets LeftInactive and tab 2 RightInactive.
            if (look) look->SetButtonState(i > index ? ButtonState::RightInactive : ButtonState::LeftInactive);
            if (rect) rect->setSizeDelta(_initialSizeDelta);
        }
    }
}
