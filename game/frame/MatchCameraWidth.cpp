#include "game/frame/MatchCameraWidth.h"

#include <cmath>

void MatchCameraWidth::Start() { camera = GetComponent<engine::Camera>(); }

void MatchCameraWidth::Update() {
    const engine::Camera* main = engine::Camera::main();
    if (!camera || !main) return;
    camera->fieldOfView = calcVertivalFOV(horizontalFOV, main->aspect());
}

float MatchCameraWidth::calcVertivalFOV(float hFOVInDeg, float aspectRatio) {
    const float hFOVInRads = hFOVInDeg * engine::Mathf::Deg2Rad;
    const float vFOVInRads = 2.0f * std::atan(std::tan(hFOVInRads / 2.0f) / aspectRatio);
    return vFOVInRads * engine::Mathf::Rad2Deg;
}
