#pragma once
// Turns the pointer (the mouse, or each finger) into UI events once a frame, before Update:
// enter/exit, down, up, click (press and release on the same object, with no drag started),
// begin drag / drag / end drag past the drag threshold, and scroll. Hits come from every enabled
// canvas, front first (by canvas sorting order, then drawing order), then from world objects
// with 2D colliders under the main camera. Switching the component off turns all UI input off.
// A scene without one gets one when the pointer is first used.
#include <map>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
public:
    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;
    // Two presses on one object within this many seconds raise clickCount.
    float multiClickSeconds = 0.3f;

    // The event system in use (enabled or not); nullptr when the scene has none.
    static EventSystem* current();
    static void setCurrent(EventSystem* system);
    // current(), making an "EventSystem" object (kept across scene loads) when there is none.
    static EventSystem* GetOrCreate();

    // Every hit under the event's position, front first: UI first, then world colliders.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;
    // The same for a screen point, without an event system object.
    static std::vector<RaycastResult> RaycastAllAt(Vector2 screenPoint);
    // UI hits only.
    static std::vector<RaycastResult> RaycastUi(Vector2 screenPoint);
    static std::vector<RaycastResult> RaycastWorld(Vector2 screenPoint);

    // Whether the pointer (the mouse, -1, or a finger id) is over a UI hit target.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // The event data of a pointer the system has seen, or nullptr.
    const PointerEventData* GetPointerEventData(int pointerId) const;
    bool isDragging() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Runs once a frame (installed by the UI system).
    static void ProcessFrame();

private:
    void Process();
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool removeAfter);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, GameObject* currentOver);
    void ProcessMove(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void ReleaseAll();

    std::map<int, PointerEventData> pointers_;
    bool processing_ = false;      // inside Process
    bool releasePending_ = false;  // switched off meanwhile: the gesture ends when Process ends
};

}  // namespace engine
