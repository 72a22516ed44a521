#pragma once
// A control that runs its onClick listeners when clicked (press and release on it, no drag),
// while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UnityEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UnityEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code, with the same checks.
    void Press();
};

}  // namespace engine
