#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    (void)layoutRoot;  // every canvas is laid out in one pass; nothing pending is left behind
    UiSystem::MarkLayoutDirty();
    UiSystem::UpdateCanvases();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    (void)rect;
    UiSystem::MarkLayoutDirty();
}

}  // namespace engine
