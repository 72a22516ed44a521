/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. World
 * points go through the inverse of the camera's unscaled placement into camera space, then to 0..1
 * viewport values, then to pixels; the way back reverses those steps. Both directions carry z
 * along as the distance ahead of the camera, which the perspective case needs to undo its
 * division. OnEnable and OnDisable maintain the list that allCameras filters and sorts, and main
 * picks from that result.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/WorldPass.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

std::vector<Camera*>& Registry() {
    // Never freed: components may unregister while the program's statics are torn down.
    static auto* list = new std::vector<Camera*>();
    static const bool hooked = [] {
        Runtime::AddResetHook([] { Registry().clear(); });
        return true;
    }();
    (void)hooked;
    return *list;
}

// The camera's placement without scale: cameras are not stretched by their object's scale.
Matrix4x4 CameraToWorld(const Transform* t) { return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()); }

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    auto rt = std::make_shared<RenderTexture>();
    // A size below 1 becomes 1, and the texture copies the clamped values so the two agree.
    rt->width = std::max(1, width);
    rt->height = std::max(1, height);
    rt->depthBits = depthBits;
    auto texture = std::make_shared<Texture>();
    texture->name = "render texture";
    texture->width = rt->width;
    texture->height = rt->height;
    texture->renderTarget = true;
    rt->texture = std::move(texture);
    return rt;
}

// The registry holds raw pointers, so a camera destroyed without OnDisable must still take itself
// out. Erasing a pointer that a reset has already cleared does nothing.
Camera::~Camera() {
    if (registered_) {
        auto& list = Registry();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Camera::OnEnable() {
    WorldPass::Install();
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void Camera::OnDisable() {
    if (!registered_) return;
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    registered_ = false;
}

// Walks the cameras in drawing order, so among several tagged ones the lowest depth wins.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->activeInHierarchy() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // A stable sort keeps cameras of equal depth in the order they were registered.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }

int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::forward() const { return transform()->rotation() * Vector3::forward(); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -z, as the usual projection matrices expect.
    Matrix4x4 flip;
    // A point 5 units ahead has local z = 5 and comes out at -5.
    flip.at(2, 2) = -1;
    return flip * CameraToWorld(transform()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // The half-width follows from the half-height: size 5 at aspect 2 shows 20 by 10 units.
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::LocalToViewport(Vector3 local) const {
    const float a = aspect();
    float halfH = orthographicSize;
    if (!orthographic) {
        // Half the view's height at the point's distance. With a 90 degree field of view and z =
        // 10 it is 10, so local y = 5 maps to 5 / 20 + 0.5 = 0.75. Behind the camera it turns
        // negative and mirrors x and y, so callers should check the sign of z.
        halfH = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * local.z;
        // At the camera's own plane the division has no meaning; the view centre stands in.
        if (std::fabs(halfH) < 1e-12f) return {0.5f, 0.5f, local.z};
    }
    return {local.x / (2 * halfH * a) + 0.5f, local.y / (2 * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToLocal(Vector3 v) const {
    const float a = aspect();
    // In perspective, z = 0 collapses every viewport point onto the camera's position, so a useful
    // result needs a real distance in z.
    const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * v.z;
    return {(v.x - 0.5f) * 2 * halfH * a, (v.y - 0.5f) * 2 * halfH, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return LocalToViewport(CameraToWorld(transform()).inverse().MultiplyPoint3x4(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return CameraToWorld(transform()).MultiplyPoint3x4(ViewportToLocal(viewport));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Rays start on the near plane, so hit distances count from there and not from the camera. In
    // perspective the direction runs from the camera through this point, which requires a
    // nearClipPlane other than 0.
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {onNear, forward().normalized()};
    return {onNear, (onNear - transform()->position()).normalized()};
}

}  // namespace engine
