#pragma once
// Composes a frame: every camera's world pass (by camera depth), then the UI canvases, then
// overlays (the simulated advertisement, banners, the debug panel). Each pass is provided by
// the module that owns it, so the painter knows nothing of sprites, widgets or skeletons.
#include <functional>

#include "engine/render/Painter.h"

namespace engine {

class Camera;

// Something drawn in the world through a camera: sprites, skeletons, particles, lines.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int sortingLayer() const { return 0; }
    virtual int sortingOrder() const = 0;
    virtual int drawLayer() const = 0;  // the object's layer, for the camera's culling mask
    virtual bool IsVisible() const = 0;
    virtual void DrawWorld(Painter& painter, const Camera& camera) = 0;
    // Ties between equal sorting orders: higher z is farther, drawn first.
    virtual float sortingDepth() const { return 0; }
};

class FrameRenderer {
public:
    static void Register(WorldDrawable* drawable);
    static void Unregister(WorldDrawable* drawable);
    static const std::vector<WorldDrawable*>& WorldDrawables();

    // Passes: the world pass draws one camera; the UI pass draws every canvas.
    static void SetWorldPass(std::function<void(Painter&, Camera&)> pass);
    static void SetUiPass(std::function<void(Painter&)> pass);
    // Overlays run last, by ascending order; the id removes one.
    static int AddOverlay(int order, std::function<void(Painter&)> draw);
    static void RemoveOverlay(int id);

    // Records the frame into the painter (sized to the screen): cameras with target textures
    // into their textures first, then the screen.
    static void Render(Painter& painter);
    static void Reset();
};

}  // namespace engine
