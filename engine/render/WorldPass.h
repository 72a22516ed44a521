#pragma once
// The world pass: draws the registered world drawables through one camera, in sorting order.
// Installed into the frame renderer when the first camera of a run is enabled. The helpers map
// world points to the painter's pixels for the renderers that draw themselves.
#include "engine/core/Math.h"
#include "engine/render/FrameRenderer.h"
#include "engine/runtime/Component.h"

namespace engine {

class Camera;
class Painter;

// Base of the world renderers (sprites, lines, trails, particles): a component that is drawn
// while it is enabled on an active object, with a sorting layer and order like the engine's
// renderers (`sortingOrder` is a method here, as WorldDrawable names it).
class WorldRenderer : public Component, public WorldDrawable {
public:
    ~WorldRenderer() override;

    int sortingOrder() const override { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayer() const override { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    int drawLayer() const override;
    bool IsVisible() const override { return isActiveAndEnabled(); }
    float sortingDepth() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    bool registered_ = false;
};

class WorldPass {
public:
    // Once per runtime generation; later calls do nothing.
    static void Install();
    // Clears to the background (when the camera clears), then draws every visible drawable on
    // a layer of the camera's culling mask by sorting layer, sorting order and depth.
    static void Draw(Painter& painter, Camera& camera);

    // A world point in the painter's pixels (origin bottom-left); z is the depth ahead of the camera.
    static Vector3 ToScreen(const Camera& camera, Vector3 world);
    // Pixels per world unit at a world point (the same everywhere for orthographic cameras).
    static float PixelsPerUnit(const Camera& camera, Vector3 world);
    // Whether a point lies ahead of the camera's near plane.
    static bool InFront(const Camera& camera, Vector3 world);
};

}  // namespace engine
