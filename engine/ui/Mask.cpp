/*
 * Turning either mask component on or off marks the UI list dirty. The rect each one exposes is
 * null when its object's transform is not a RectTransform.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
void Mask::OnEnable() { UiSystem::MarkListDirty(); }
void Mask::OnDisable() { UiSystem::MarkListDirty(); }

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
void RectMask2D::OnEnable() { UiSystem::MarkListDirty(); }
void RectMask2D::OnDisable() { UiSystem::MarkListDirty(); }

}  // namespace engine
