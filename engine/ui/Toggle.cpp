/*
 * Keeps on/off controls and the groups that make them exclusive in step. Changes of state pass
 * through Toggle::Set, which stores the value, lets the group switch the other toggles off, then
 * updates the graphic and calls the listeners. The group switches them off through the same Set,
 * so the two classes call each other, and the order of steps in Set is what ends that exchange. A
 * toggle is registered with its group only while it is enabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::setIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // A toggle that is not active is only given the reference here; OnEnable registers it later
    // and settles which toggle stays on.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    // Also stops the recursion: a toggle that is already off ignores the group's request to switch
    // off.
    if (isOn_ == value) return;
    // Stored before the group is asked, because the others are switched off while this one is
    // already on. Each of them then finds AnyTogglesOn() true and stays off instead of turning
    // itself back on.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && isActiveAndEnabled()) {
        // A group that may not be empty keeps its only active toggle on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (const auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Clears out references to toggles that no longer exist along the way.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Works on a copy, since listeners may enable, disable or regroup toggles and so change
    // toggles_ during the loop.
    const auto snapshot = toggles_;
    for (const auto& r : snapshot) {
        Toggle* other = r.get();
        if (!other || other == t) continue;
        if (sendCallback) other->setIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& r : toggles_)
        if (r && r->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Without lifting the rule for the duration of the loop, the last toggle on would switch
    // itself back on in Set. The old value is restored at the end.
    allowSwitchOff = true;
    const auto snapshot = toggles_;
    for (const auto& r : snapshot) {
        if (!r) continue;
        if (sendCallback) r->setIsOn(false);
        else r->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& r : toggles_)
        if (r) {
            r->setIsOn(true);
            return;
        }
}

}  // namespace engine
