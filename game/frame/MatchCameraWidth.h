#pragma once
// Keeps the scene camera's horizontal view on every screen shape. A perspective camera keeps
// `horizontalFOV` across by setting its vertical field of view each frame. An orthographic camera
// (the shelter's, a location's) keeps `sceneWidth` world units across on screens taller than the
// reference layout, and on wider ones the height it was built with, so that the world stays in
// step with the interface, which keeps its width on tall screens and its height on wide ones.
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class MatchCameraWidth : public engine::Component {
public:
    float sceneWidth = 10;              // world units across, for an orthographic camera
    float referenceScreenWidth = 1920;  // not used
    float cameraPosZ = -7.85f;          // not used
    engine::Ref<engine::Camera> camera;  // found when the component starts
    float horizontalFOV = 60;            // degrees

    void Awake() override;
    void Start() override;
    void Update() override;
    static float calcVertivalFOV(float hFOVInDeg, float aspectRatio);
    // The half-height that shows `width` across at `aspectRatio`, never below `builtHalfHeight`.
    static float OrthographicSizeFor(float width, float aspectRatio, float builtHalfHeight);

private:
    void FindCamera();
    void Fit();
    float builtOrthographicSize_ = 0;
};
