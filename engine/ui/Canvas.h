#pragma once
// A canvas draws the UI objects below it. Screen-space canvases at the root of a hierarchy are
// sized to the screen (through their CanvasScaler) and their world units are screen pixels;
// world-space canvases are placed like any object and drawn through a camera. Canvases draw by
// ascending sorting order, overlays after the others; a nested canvas draws within its parent
// unless it overrides the sorting. Switching the component off hides everything below it.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of ScreenSpaceCamera and WorldSpace canvases; the main camera when unset.
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    // A nested canvas draws at its own sorting order instead of within its parent.
    bool overrideSorting = false;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas this one sorts with: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    // Canvas units to screen pixels, set from the canvas scaler for root screen-space canvases.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float f);
    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // The camera hit tests and rect helpers go through: nullptr for screen-space canvases.
    const Camera* EventCamera() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // For the UI system: sizes a root screen-space canvas to the screen.
    void FitToScreen(int screenWidth, int screenHeight);

private:
    float scaleFactor_ = 1;
};

}  // namespace engine
