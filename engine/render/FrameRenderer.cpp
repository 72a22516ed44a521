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
    std::unique_ptr<Painter> targetPainter;  // reused by every camera that draws into a texture
};

RendererState& S() {
    static RendererState s;
    return s;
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

void FrameRenderer::RenderTargets() {
    auto& s = S();
    for (Camera* camera : Camera::allCameras()) {
        const std::shared_ptr<RenderTexture> target = camera->targetTexture;
        if (!target || target->width <= 0 || target->height <= 0) continue;
        if (!s.targetPainter) s.targetPainter = std::make_unique<Painter>(target->width, target->height);
        Painter& painter = *s.targetPainter;
        if (painter.width() != target->width || painter.height() != target->height)
            painter.Resize(target->width, target->height);
        // What the camera leaves undrawn stays see-through, so the texture can be laid over others.
        painter.Clear(Color::clear());
        if (s.worldPass) s.worldPass(painter, *camera);
        // Sprites made over the texture hold on to it: it is refilled in place, never replaced.
        if (!target->texture) target->texture = Texture::Create(target->width, target->height);
        Texture& texture = *target->texture;
        texture.width = painter.width();
        texture.height = painter.height();
        texture.pixels = painter.pixels();
    }
}

void FrameRenderer::Render(Painter& painter) {
    RenderTargets();
    auto& s = S();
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
    s.targetPainter.reset();
}

}  // namespace engine
