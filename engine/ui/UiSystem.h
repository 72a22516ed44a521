#pragma once
// The UI's per-frame machinery: canvas sizing, lazy layout, the draw list that both the UI pass
// and hit testing walk, colour fades, and the installation of the UI pass and the event system.
// Widgets call in here when something they own changes; game code rarely needs it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Painter;
class RectTransform;
class SafeArea;

// One graphic of the draw list, with what its ancestors impose on it.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the sorting canvas it is drawn with
    int clip = -1;             // index into the clip list, -1 for none
    int group = -1;            // index into the group list, -1 for none
    // The mask on the graphic's own object: its graphic is not drawn while showMaskGraphic is
    // off (it still takes hits).
    const class Mask* ownMask = nullptr;
};

struct UiClipNode {
    RectTransform* rect = nullptr;  // the mask's rect transform
    int parent = -1;
    Rect screenRect;                // refreshed each frame: intersection with the parent clips
    bool empty = false;
};

struct UiGroupNode {
    CanvasGroup* group = nullptr;
    int parent = -1;               // -1, or the next group up unless this one ignores its parents
    float alpha = 1;               // refreshed each frame: products along the chain
    bool interactable = true;
    bool blocksRaycasts = true;
};

class UiSystem {
public:
    // Registers the frame systems and the UI pass (idempotent per runtime generation).
    static void EnsureInstalled();

    // Something that changes sizes of laid-out elements changed; the next layout pass runs.
    static void MarkLayoutDirty();
    // A canvas, graphic, mask or canvas group was enabled, disabled or changed its kind; the
    // draw list is built again when next needed.
    static void MarkListDirty();
    // Canvases and safe areas report their enabling and disabling here.
    static void CanvasEnabled(Canvas* canvas, bool enabled);
    static void SafeAreaEnabled(SafeArea* area, bool enabled);
    // Changes whenever the draw list must be rebuilt (hierarchy, activity, UI components
    // switched on or off, a new runtime): caches of "what is above me" key on it.
    struct StructureKey {
        uint64_t generation = 0, hierarchy = ~0ull, counter = 0;
        bool operator==(const StructureKey&) const = default;
    };
    static StructureKey CurrentStructure();

    // Sizes root canvases to the screen, applies safe areas and runs pending layouts.
    static void UpdateCanvases();
    // The draw list in drawing order (back to front), with clips and groups refreshed.
    static const std::vector<UiDrawItem>& DrawList();
    static const std::vector<UiClipNode>& Clips();
    static const std::vector<UiGroupNode>& Groups();
    // The camera through which a sorting canvas's world points reach the screen (nullptr for
    // screen-space canvases).
    static const Camera* CanvasCamera(const Canvas* canvas);

    // Draws every enabled canvas into the painter.
    static void DrawUi(Painter& painter);

    // Colour fades of Graphic::CrossFadeColor, advanced once a frame.
    static void AddTintFade(Graphic* graphic);

    static uint64_t layoutRebuildCount();
    static void Reset();
};

}  // namespace engine
