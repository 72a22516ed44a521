/*
 * Marks the UI list dirty whenever a group is enabled or disabled.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasGroup::OnEnable() { UiSystem::MarkListDirty(); }
void CanvasGroup::OnDisable() { UiSystem::MarkListDirty(); }

}  // namespace engine
