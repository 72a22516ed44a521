/*
 * Narrows the event system's UI hits at a position to those of one canvas and the canvases below
 * it, keeping their order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) const {
    const Canvas* own = canvas();
    if (!own || !enabled()) return;
    for (RaycastResult& r : EventSystem::RaycastUi(eventData.position)) {
        // Hits drawn with this canvas, or with canvases nested in it.
        const Canvas* c = r.canvas;
        if (!c || !c->transform()->IsChildOf(own->transform())) continue;
        // Moving out is fine: the list is a temporary that lives until the loop ends.
        out.push_back(std::move(r));
    }
}

}  // namespace engine
