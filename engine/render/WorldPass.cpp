/*
 * Draws world objects through a camera in a fixed back-to-front order. A WorldRenderer enters
 * FrameRenderer's list when it is enabled and leaves it when disabled or destroyed; Draw filters
 * and sorts that list for the camera it is given. The remaining helpers turn world positions into
 * screen positions and sizes.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// The runtime generation the pass was last installed for; a new generation makes Install register
// it again.
uint64_t installedGeneration = 0;
}

// Covers a renderer destroyed while still registered, which would leave a dangling pointer in the
// list.
WorldRenderer::~WorldRenderer() {
    if (registered_) FrameRenderer::Unregister(this);
}

int WorldRenderer::drawLayer() const { return gameObject() ? gameObject()->layer() : 0; }

float WorldRenderer::sortingDepth() const { return transform() ? transform()->position().z : 0.0f; }

// A subclass that overrides OnEnable or OnDisable has to call this version too, or its
// registration goes out of step. The flag makes repeated calls harmless.
void WorldRenderer::OnEnable() {
    if (registered_) return;
    FrameRenderer::Register(this);
    registered_ = true;
}

void WorldRenderer::OnDisable() {
    if (!registered_) return;
    FrameRenderer::Unregister(this);
    registered_ = false;
}

void WorldPass::Install() {
    if (installedGeneration == Runtime::Generation()) return;
    installedGeneration = Runtime::Generation();
    FrameRenderer::SetWorldPass([](Painter& painter, Camera& camera) { Draw(painter, camera); });
}

void WorldPass::Draw(Painter& painter, Camera& camera) {
    if (camera.clearBackground) painter.Clear(camera.backgroundColor);
    std::vector<WorldDrawable*> visible;
    for (WorldDrawable* d : FrameRenderer::WorldDrawables())
        if (d && d->IsVisible() && LayerMask::Contains(camera.cullingMask, d->drawLayer())) visible.push_back(d);
    // Lower layers and orders are drawn first, then larger z, so a smaller z ends up on top. The
    // stable sort keeps full ties in list order, which stops them from swapping between frames.
    std::stable_sort(visible.begin(), visible.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() < b->sortingLayer();
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->sortingDepth() > b->sortingDepth();
    });
    for (WorldDrawable* d : visible) d->DrawWorld(painter, camera);
}

Vector3 WorldPass::ToScreen(const Camera& camera, Vector3 world) { return camera.WorldToScreenPoint(world); }

// Orthographic, 1080 pixels high with size 5: 1080 / 10 = 108. In perspective, a 60 degree view at
// depth 10 spans about 11.55 units, giving about 93.5. Points at or behind the camera give 0, as
// does an orthographic size that is not positive.
float WorldPass::PixelsPerUnit(const Camera& camera, Vector3 world) {
    const float h = static_cast<float>(camera.pixelHeight());
    if (camera.orthographic) return camera.orthographicSize > 0 ? h / (2 * camera.orthographicSize) : 0.0f;
    const float depth = camera.WorldToViewportPoint(world).z;
    const float span = 2 * depth * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    return span > 1e-6f ? h / span : 0.0f;
}

bool WorldPass::InFront(const Camera& camera, Vector3 world) {
    return camera.WorldToViewportPoint(world).z >= camera.nearClipPlane;
}

}  // namespace engine
