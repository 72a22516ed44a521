/*
 * Answers layout queries about a rect transform by asking the layout elements on its object. The
 * width and height queries share one search that takes a property reader and picks a value by
 * priority, and the per-axis forms just choose between them. The element list comes cached from
 * RectTransform, but enabled states and property values are read anew on each call.
 */
#include "engine/ui/LayoutInterfaces.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/GameObject.h"

namespace engine {

namespace LayoutUtility {

namespace {

// The value of the highest-priority element with an opinion (>= 0); among equal priorities the
// largest value wins.
float GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&), float defaultValue) {
    if (!rect) return 0;
    float value = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    for (const auto& [e, c] : rect->LayoutElements()) {
        if (!c->enabled() || c->IsDestroyRequested()) continue;
        const int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        const float v = property(*e);
        // A negative value means no opinion. It must be skipped before maxPriority rises, or a
        // silent element would hide those below it: priority 1 answering -1 and priority 0
        // answering 40 give 40.
        if (v < 0) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float GetMinWidth(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}
float GetPreferredWidth(const RectTransform* r) {
    // The minimum is a floor even when it comes from another element: minimum 50 with preferred 30
    // gives 50.
    return std::max(GetMinWidth(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}
float GetFlexibleWidth(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float GetMinHeight(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}
float GetPreferredHeight(const RectTransform* r) {
    return std::max(GetMinHeight(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}
float GetFlexibleHeight(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

float GetMinSize(const RectTransform* r, int axis) { return axis == 0 ? GetMinWidth(r) : GetMinHeight(r); }
float GetPreferredSize(const RectTransform* r, int axis) { return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r); }
float GetFlexibleSize(const RectTransform* r, int axis) { return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r); }

// A null rect counts as ignored, so the member call is not reached.
bool IgnoresLayout(const RectTransform* r) { return !r || r->IgnoresLayout(); }

}  // namespace LayoutUtility

}  // namespace engine
