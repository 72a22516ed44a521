#pragma once
// Keeps the scene camera's horizontal view at `horizontalFOV` on every screen shape by setting its
// vertical field of view each frame.
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class MatchCameraWidth : public engine::Component {
public:
    float sceneWidth = 10;              // not used
    float referenceScreenWidth = 1920;  // not used
    float cameraPosZ = -7.85f;          // not used
    engine::Ref<engine::Camera> camera;  // found when the component starts
    float horizontalFOV = 60;            // degrees

    void Start() override;
    void Update() override;
    static float calcVertivalFOV(float hFOVInDeg, float aspectRatio);
};
