/*
 * Refits the component's own camera every frame from the main camera's aspect ratio, so a resized
 * window or turned screen is followed. FindCamera records the built orthographic size before Fit
 * first overwrites it, and that record is the lower limit from then on.
 */
#include "game/frame/MatchCameraWidth.h"

#include <algorithm>
#include <cmath>

// Fitted at once as well: the shelter's tower reads the camera's size for its scroll range
// before the first frame.
void MatchCameraWidth::Awake() {
    FindCamera();
    Fit();
}

void MatchCameraWidth::Start() {
    // Looked up again only if Awake found none; otherwise the fitted size would be recorded as the
    // built one.
    if (!camera) FindCamera();
    Fit();
}

void MatchCameraWidth::FindCamera() {
    camera = GetComponent<engine::Camera>();
    if (camera) builtOrthographicSize_ = camera->orthographicSize;
}

void MatchCameraWidth::Update() { Fit(); }

void MatchCameraWidth::Fit() {
    const engine::Camera* main = engine::Camera::main();
    if (!camera || !main) return;
    if (camera->orthographic) camera->orthographicSize = OrthographicSizeFor(sceneWidth, main->aspect(), builtOrthographicSize_);
    else camera->fieldOfView = calcVertivalFOV(horizontalFOV, main->aspect());
}

float MatchCameraWidth::calcVertivalFOV(float hFOVInDeg, float aspectRatio) {
    const float hFOVInRads = hFOVInDeg * engine::Mathf::Deg2Rad;
    // The tangent of the half angle scales with the view's extent: 90 degrees across at aspect 2
    // gives 2 × atan(0.5), about 53 degrees.
    const float vFOVInRads = 2.0f * std::atan(std::tan(hFOVInRads / 2.0f) / aspectRatio);
    return vFOVInRads * engine::Mathf::Rad2Deg;
}

float MatchCameraWidth::OrthographicSizeFor(float width, float aspectRatio, float builtHalfHeight) {
    if (aspectRatio <= 0) return builtHalfHeight;
    // For width 10 and a built half-height of 5, aspect 0.5 gives 10, while aspect 2 needs only
    // 2.5 and keeps 5.
    return std::max(builtHalfHeight, width / 2 / aspectRatio);
}
