/*
 * Hands over the change flag once and clears it, and tells UiSystem on enable and disable that its
 * list and layout are stale.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiSystem.h"

namespace engine {

bool LayoutElement::ConsumeLayoutChange() {
    const bool c = changed_;
    changed_ = false;
    return c;
}

void LayoutElement::OnEnable() {
    UiSystem::EnsureInstalled();
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

void LayoutElement::OnDisable() {
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

}  // namespace engine
