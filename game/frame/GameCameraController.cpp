#include "game/frame/GameCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/InputWrapper.h"

namespace {
constexpr float kScrollThreshold = 0.02f;
constexpr float kSpringShare = 0.1f;  // of the way back into range, each frame after a release
}  // namespace

void GameCameraController::Awake() {
    if (!myCamera) myCamera = GetComponent<engine::Camera>();
    GameManager::instance().RegisterGameCamera(this);
}

float GameCameraController::HalfHeight() const {
    const engine::Camera* camera = myCamera ? myCamera.get() : GetComponent<engine::Camera>();
    return camera ? camera->orthographicSize : 0;
}

// A tower shorter than the view gives no range: the view then rests at the top. (Clamping to an
// empty range would flip between its two bounds once the spring reached one of them exactly,
// and each flip would count as a scroll and close the room popups.)
float GameCameraController::MinY() const { return std::min(maxBot + HalfHeight(), MaxY()); }
float GameCameraController::MaxY() const { return maxTop - HalfHeight(); }

float GameCameraController::ClampY(float y) const {
    if (y < MinY()) return MinY();
    if (y > MaxY()) return MaxY();
    return y;
}

void GameCameraController::SetGameCameraEdges(float top, float bot) {
    maxTop = top;
    maxBot = bot - additionalBotSpace;
}

void GameCameraController::SetPositionY(float y) {
    const engine::Vector3 p = transform()->position();
    transform()->setPosition({0, y, p.z});
}

bool GameCameraController::IsPointerOverUIObject() {
    if (InputWrapper::Input::touchCount() < 1) return false;
    return !engine::EventSystem::RaycastUi(InputWrapper::Input::GetTouch(0).position).empty();
}

void GameCameraController::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Vector3 pos = transform()->position();
    bool dragging = false;
    engine::Touch touch;
    if (InputWrapper::Input::touchCount() >= 1) {
        touch = InputWrapper::Input::GetTouch(0);
        dragging = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
    }
    const float h = HalfHeight();
    if (!dragging) {
        accelerationYValue = engine::Mathf::Lerp(accelerationYValue, 0, engine::Mathf::Clamp01(decelerationFactor * dt));
        if (pos.y > MinY() && pos.y < MaxY()) pos.y += accelerationYValue;
        pos = engine::Vector3::Lerp(pos, {pos.x, ClampY(pos.y), pos.z}, kSpringShare);
        transform()->setPosition(pos);
    } else if (!IsPointerOverUIObject() && std::fabs(maxBot) + std::fabs(maxTop) > 2 * h) {
        const float d = std::fabs(pos.y - ClampY(pos.y));
        // A straight line from (0, camerScrollSpeed) to (rubberBandStrengthFactor, 0), 0 beyond it.
        const float t = rubberBandStrengthFactor > 0 ? (d / 100) / rubberBandStrengthFactor : 1;
        speedY = t >= 1 ? 0 : camerScrollSpeed * (1 - t);
        const float deltaY = touch.deltaPosition.y;
        accelerationYValue = -(deltaY * speedY * dt);
        pos = engine::Vector3::Lerp(pos, {pos.x, pos.y - deltaY, pos.z}, engine::Mathf::Clamp01(speedY * dt));
        transform()->setPosition(pos);
    }
    isScroll = (pos - lastPos).magnitude() >= kScrollThreshold;
    lastPos = pos;
}
