#pragma once
// Base of everything a canvas draws: a colour, a hit-target flag, an optional material (the grey
// one is all the game uses) and a Draw hook. The UI pass calls Draw on each graphic of a canvas,
// children after their parents, in sibling order; a graphic draws only itself.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Component.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// How a graphic is painted. Materials are shared; nullptr on a graphic means the default.
class Material {
public:
    explicit Material(PaintMode mode) : mode_(mode) {}
    PaintMode mode() const { return mode_; }
    static std::shared_ptr<const Material> Default();
    static std::shared_ptr<const Material> Grayscale();

private:
    PaintMode mode_;
};
using MaterialPtr = std::shared_ptr<const Material>;

// What a graphic needs to draw itself: the painter, how its world points reach the screen, and
// the alpha the canvas groups above it multiply in.
struct UiDrawContext {
    Painter& painter;
    // Set for world-space canvases: world points go through this camera. For screen-space
    // canvases world coordinates already are screen pixels.
    const Camera* camera = nullptr;
    float alpha = 1;

    Vector2 ToScreen(Vector3 world) const;
    // The four corners of a rectangle in the rect transform's local space, on screen
    // (bottom-left, top-left, top-right, bottom-right, as Painter's Quad).
    Quad ToScreen(const RectTransform& rt, const Rect& local) const;
    // True when the quad is an upright rectangle on screen (no rotation), so nine-slices and
    // fills can be cut in screen space.
    static bool IsAxisAligned(const Quad& q);
    // The upright box around a quad, a pixel wider on each side (drawing snaps to whole pixels).
    static Rect Around(const Quad& q);
};

// A plain rectangle in one colour, drawn with hard pixel edges when upright.
void FillPlain(Painter& painter, const Quad& quad, Color color);

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether the event system may hit this graphic.
    bool raycastTarget = true;
    MaterialPtr material;  // nullptr: the default material

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;

    // The tint that selectable transitions (button colour tint) lay over `color` without
    // changing it; fades over `duration` seconds of scaled or unscaled time.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tintColor() const { return tint_; }

    // color × tint × the context's alpha.
    Color DrawColor(const UiDrawContext& ctx) const;
    PaintMode paintMode() const { return material ? material->mode() : PaintMode::Normal; }

    // Draws this graphic only. The base draws nothing.
    virtual void Draw(UiDrawContext& ctx) { (void)ctx; }
    // The screen rectangle that Draw stays within, when the graphic knows one without drawing;
    // false when it may draw anywhere. The UI pass skips graphics wholly outside the clip (the
    // cells of a paged grid beyond its mask, say), so nothing off screen is prepared.
    virtual bool ScreenBounds(const UiDrawContext& ctx, Rect& bounds) {
        (void)ctx;
        (void)bounds;
        return false;
    }
    // A finer hit test after the rect test passed (a filled image's cut-off part, say).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
        (void)screenPoint;
        (void)eventCamera;
        return true;
    }

    // Asks the layout of this graphic's canvas to be rebuilt (text or sprite changes that alter
    // the preferred size are found on their own; this is for subclasses with sizes of their own).
    void SetLayoutDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For the UI system: moves a running CrossFadeColor on by a frame.
    void AdvanceTint(float scaledDelta, float unscaledDelta);
    bool tintFading() const { return tintRunning_; }
    // For the UI system: the root canvas above, as the walk of the draw list found it, valid
    // while the structure stays `key`.
    void NoteRootCanvas(const Canvas* root, const UiSystem::StructureKey& key) {
        rootCanvas_ = root;
        canvasKey_ = key;
    }

protected:
    // The root canvas above (or on) this object, found again when the structure changed.
    const Canvas* RootCanvas() const;

private:
    // An object's transform never changes, so the cast is done once.
    mutable RectTransform* rect_ = nullptr;
    mutable bool rectLooked_ = false;
    Color tint_ = Color::white();
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    float tintDuration_ = 0;
    float tintElapsed_ = 0;
    bool tintUnscaled_ = false;
    bool tintRunning_ = false;
    mutable const Canvas* rootCanvas_ = nullptr;
    mutable UiSystem::StructureKey canvasKey_;
};

}  // namespace engine
