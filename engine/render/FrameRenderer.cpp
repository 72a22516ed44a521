#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct Overlay {
    int id = 0;
    int order = 0;
    std::function<void(Painter&)> draw;
};

struct RendererState {
    std::vector<WorldDrawable*> drawables;
    std::function<void(Painter&, Camera&)> worldPass;
    std::function<void(Painter&)> uiPass;
    std::vector<Overlay> overlays;  // by ascending order, then by when they were added
    int nextOverlayId = 1;
};

// Never destroyed: overlays are removed by objects that statics of their own may destroy at
// the program's end, after this one.
RendererState& S() {
    static auto* s = new RendererState();
    return *s;
}

// The passes and drawables belong to the run; tests start each case without them.
void EnsureResetHook() {
    static const bool hooked = [] {
        Runtime::AddResetHook(&FrameRenderer::Reset);
        return true;
    }();
    (void)hooked;
}

}  // namespace

void FrameRenderer::Register(WorldDrawable* drawable) {
    EnsureResetHook();
    if (!drawable) return;
    auto& list = S().drawables;
    if (std::find(list.begin(), list.end(), drawable) == list.end()) list.push_back(drawable);
}

void FrameRenderer::Unregister(WorldDrawable* drawable) {
    auto& list = S().drawables;
    list.erase(std::remove(list.begin(), list.end(), drawable), list.end());
}

const std::vector<WorldDrawable*>& FrameRenderer::WorldDrawables() { return S().drawables; }

void FrameRenderer::SetWorldPass(std::function<void(Painter&, Camera&)> pass) {
    EnsureResetHook();
    S().worldPass = std::move(pass);
}

void FrameRenderer::SetUiPass(std::function<void(Painter&)> pass) {
    EnsureResetHook();
    S().uiPass = std::move(pass);
}

int FrameRenderer::AddOverlay(int order, std::function<void(Painter&)> draw) {
    EnsureResetHook();
    auto& s = S();
    const int id = s.nextOverlayId++;
    const auto at = std::upper_bound(s.overlays.begin(), s.overlays.end(), order,
                                     [](int o, const Overlay& e) { return o < e.order; });
    s.overlays.insert(at, Overlay{id, order, std::move(draw)});
    return id;
}

void FrameRenderer::RemoveOverlay(int id) {
    auto& list = S().overlays;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Overlay& o) { return o.id == id; }), list.end());
}

void FrameRenderer::Render(Painter& painter) {
    auto& s = S();
    // Cameras with target textures draw first, so what shows their pictures sees this frame's.
    for (Camera* camera : Camera::allCameras()) {
        const std::shared_ptr<RenderTexture> target = camera->targetTexture;
        if (!target || !target->texture || target->width <= 0 || target->height <= 0) continue;
        painter.BeginTarget(*target->texture);
        // What the camera leaves undrawn stays see-through, so the texture can be laid over others.
        painter.Clear(Color::clear());
        if (s.worldPass) s.worldPass(painter, *camera);
        painter.EndTarget();
    }
    painter.Clear(Color::black());
    if (s.worldPass) {
        for (Camera* camera : Camera::allCameras())
            if (!camera->targetTexture) s.worldPass(painter, *camera);
    }
    if (s.uiPass) s.uiPass(painter);
    // A copy, since an overlay may add or remove overlays while it draws.
    const std::vector<Overlay> overlays = s.overlays;
    for (const Overlay& o : overlays)
        if (o.draw) o.draw(painter);
}

void FrameRenderer::Reset() {
    auto& s = S();
    s.drawables.clear();
    s.worldPass = nullptr;
    s.uiPass = nullptr;
    s.overlays.clear();
    s.nextOverlayId = 1;
}

}  // namespace engine
