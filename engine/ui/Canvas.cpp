#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

namespace {
Canvas* ParentCanvas(const Canvas* c) {
    const Transform* p = c->transform()->parent();
    if (!p) return nullptr;
    for (const Transform* t = p; t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* pc = dynamic_cast<Canvas*>(comp.get()); pc && !pc->IsDestroyRequested()) return pc;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (Canvas* p = ParentCanvas(c)) c = p;
    return c;
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c;
}

void Canvas::setScaleFactor(float f) {
    if (f <= 0 || f == scaleFactor_) return;
    scaleFactor_ = f;
    UiSystem::MarkLayoutDirty();
}

const Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // Screen-space camera canvases are laid out in screen pixels like overlays; only world-space
    // canvases go through their camera.
    if (root->renderMode == RenderMode::ScreenSpaceCamera) return nullptr;
    if (root->worldCamera) return root->worldCamera.get();
    return Camera::main();
}

void Canvas::Awake() { UiSystem::EnsureInstalled(); }

void Canvas::OnEnable() {
    UiSystem::EnsureInstalled();
    UiSystem::CanvasEnabled(this, true);
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

void Canvas::OnDisable() {
    UiSystem::CanvasEnabled(this, false);
    UiSystem::MarkListDirty();
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float s = scaleFactor_;
    const Vector2 size{static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s};
    rt->SetAnchors({0, 0}, {0, 0});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(size);
    // Each setter dirties the world matrices of the whole canvas below it, so only a change is set.
    if (!(rt->localRotation() == Quaternion::identity())) rt->setLocalRotation(Quaternion::identity());
    if (!(rt->localScale() == Vector3(s, s, s))) rt->setLocalScale({s, s, s});
    // The canvas's centre sits at the centre of the screen, whose world units are pixels.
    const Vector3 centre{screenWidth * 0.5f, screenHeight * 0.5f, 0};
    if (!(rt->position() == centre)) rt->setPosition(centre);
}

}  // namespace engine
