#pragma once
// The hit tester of one canvas. Every enabled canvas is hit-tested by the event system; a
// raycaster component gives code a handle to test a single canvas, and switching it off makes
// its canvas ignore the pointer.
#include <vector>

#include "engine/runtime/Component.h"

namespace engine {

class Canvas;
struct PointerEventData;
struct RaycastResult;

class GraphicRaycaster : public Component {
public:
    // When false, graphics facing away from the camera are still hit.
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    // Appends the hits of this canvas (and the canvases nested in it) under the event's
    // position, front first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) const;
};

}  // namespace engine
