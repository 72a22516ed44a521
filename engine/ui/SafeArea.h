#pragma once
// Fits its rect transform to the part of the screen free of notches and rounded corners
// (Screen::safeArea()), in the coordinates of the parent rect that spans the screen.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"

namespace engine {

class SafeArea : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Applies the screen's safe area now (the UI system calls it when the screen changes).
    void Apply();

private:
    Rect applied_{-1, -1, -1, -1};
    int appliedWidth_ = -1;
    int appliedHeight_ = -1;
    friend class UiSystem;
};

}  // namespace engine
