/*
 * Keeps each control's look in step with its state. Pointer events only set two flags;
 * currentSelectionState combines them with interactability, and Refresh runs DoStateTransition
 * when the result differs from the one last applied. Enabled controls sit in a registry that
 * RefreshAll walks, which picks up changes that raise no event.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

struct SelectableRegistry {
    uint64_t generation = 0;
    std::vector<Ref<Selectable>> live;
};

SelectableRegistry& R() {
    static SelectableRegistry r;
    // The registry is static and outlives a run, so a new runtime generation starts it afresh.
    if (r.generation != Runtime::Generation()) {
        r = SelectableRegistry{};
        r.generation = Runtime::Generation();
    }
    return r;
}

}  // namespace

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    const UiSystem::StructureKey key = UiSystem::CurrentStructure();
    // Walking the parents and casting their components is costly, so the list is rebuilt only when
    // the structure key changes. The groups' flags are read live below, so flipping one needs no
    // rebuild.
    if (!(key == groupsKey_)) {
        groupsKey_ = key;
        groups_.clear();
        for (const Transform* t = transform(); t; t = t->parent()) {
            for (const auto& c : t->gameObject()->components()) {
                auto* g = dynamic_cast<CanvasGroup*>(c.get());
                if (g && g->enabled() && !g->IsDestroyRequested()) groups_.push_back(g);
            }
        }
    }
    // The order decides the result: a nearer group that is interactable and ignores its parents
    // returns true before an outer, blocked group is reached.
    for (const auto& g : groups_) {
        const CanvasGroup* cg = g.get();
        if (!cg) continue;
        if (!cg->interactable) return false;
        if (cg->ignoreParentGroups) return true;
    }
    return true;
}

// Disabled wins over the pointer flags, and pressed over highlighted. A control held down while
// the pointer leaves it stays pressed, since leaving clears only the inside flag.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::EnsureInstalled();
    auto& r = R();
    // Removing itself first keeps the control from being listed twice; dead references go in the
    // same sweep.
    std::erase_if(r.live, [this](const Ref<Selectable>& s) { return !s || s.get() == this; });
    r.live.push_back(this);
    // Forces the first transition even when the state equals the stored one.
    appliedOnce_ = false;
    Refresh(true);
}

void Selectable::OnDisable() {
    auto& r = R();
    std::erase_if(r.live, [this](const Ref<Selectable>& s) { return !s || s.get() == this; });
    // The flags are cleared because the matching up or exit event may not reach a disabled
    // control, which would otherwise come back pressed or highlighted.
    isPointerDown_ = false;
    isPointerInside_ = false;
    DoStateTransition(SelectionState::Normal, true);
    applied_ = SelectionState::Normal;
}

void Selectable::Refresh(bool instant) {
    const SelectionState state = currentSelectionState();
    if (appliedOnce_ && state == applied_) return;
    appliedOnce_ = true;
    applied_ = state;
    DoStateTransition(state, instant);
}

void Selectable::RefreshAll() {
    auto& r = R();
    std::erase_if(r.live, [](const Ref<Selectable>& s) { return !s; });
    // Works on a copy, since a transition is virtual and may enable or disable controls, changing
    // the live list during the loop.
    const auto snapshot = r.live;
    for (const auto& s : snapshot)
        if (Selectable* sel = s.get(); sel && sel->isActiveAndEnabled()) sel->Refresh(false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
    case Transition::ColorTint: {
        // A graphic added after the control still becomes its target.
        if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
        Graphic* g = targetGraphic.get();
        if (!g) return;
        Color c = colors.normalColor;
        switch (state) {
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
        case SelectionState::Normal: break;
        }
        g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
        return;
    }
    case Transition::SpriteSwap: {
        if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
        Image* img = image();
        // Only an Image can take an override sprite; another kind of graphic keeps its look.
        if (!img) return;
        switch (state) {
        case SelectionState::Highlighted: img->overrideSprite = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: img->overrideSprite = spriteState.pressedSprite; break;
        case SelectionState::Selected: img->overrideSprite = spriteState.selectedSprite; break;
        case SelectionState::Disabled: img->overrideSprite = spriteState.disabledSprite; break;
        case SelectionState::Normal: img->overrideSprite = nullptr; break;
        }
        return;
    }
    case Transition::None:
        return;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Set even when the control is not interactable; if it becomes so while still held, the next
    // refresh shows it pressed.
    isPointerDown_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    isPointerDown_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    Refresh(false);
}

}  // namespace engine
