#pragma once
// Fades and switches a whole subtree: its alpha multiplies every graphic below, and it can make
// the subtree non-interactable or let hits pass through. Nested groups multiply unless a group
// ignores its parents.
#include "engine/runtime/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
