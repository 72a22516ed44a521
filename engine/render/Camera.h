#pragma once
// Cameras look at the world from their object's position: orthographic ones (the shelter, the
// locations) by half-height `orthographicSize`, perspective ones (tower defense) by field of view.
// A camera with a target texture renders there instead of to the screen.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Component.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // normalised
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A texture a camera renders into each frame.
struct RenderTexture {
    int width = 0;
    int height = 0;
    int depthBits = 16;
    std::shared_ptr<Texture> texture;  // filled by the camera's render
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 16);
};

class Camera : public Component {
public:
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5.0f;   // half the view height in world units
    float fieldOfView = 60.0f;       // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0;                 // cameras draw by ascending depth
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    bool clearBackground = true;
    int cullingMask = ~0;            // layers drawn
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    static std::vector<Camera*> allCameras();  // enabled, by depth

    // Pixel size of what the camera renders to: the target texture or the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // Screen points are pixels from the bottom-left; z is the distance from the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;  // 0..1 across the view
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 forward() const;  // the view direction (the object's local +z)

private:
    // Camera-local point (+z ahead, no scale) to viewport and back.
    Vector3 LocalToViewport(Vector3 local) const;
    Vector3 ViewportToLocal(Vector3 viewport) const;
    bool registered_ = false;
};

}  // namespace engine
