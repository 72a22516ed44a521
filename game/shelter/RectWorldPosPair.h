#pragma once
// A screen rectangle of the tower's overlay layer and the world point it stands over.
#include "engine/core/Math.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"

struct RectWorldPosPair {
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 pos;

    // Puts `rect` over `pos` as the game camera shows it: the viewport point scaled to the holder's
    // size, less `offset` (half the holder, whose centre is the local origin).
    void RecalcWorldToScreen(engine::Vector2 offset, const engine::RectTransform* holder) const;
};
