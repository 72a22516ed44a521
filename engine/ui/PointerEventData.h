#pragma once
// What the event system tells pointer handlers: where the pointer is and was pressed, what it
// pressed, entered and drags. Handlers may change it (a handler taking over a drag moves
// pressPosition, for instance); the event system keeps one per pointer across frames.
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Camera;
class Canvas;
class Collider2D;
class Graphic;

// One thing under a screen point: a UI graphic, or a world object's 2D collider.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;       // UI hits
    Collider2D* collider = nullptr;   // world hits
    const Canvas* canvas = nullptr;   // the sorting canvas of a UI hit
    int sortingOrder = 0;
    int depth = 0;                    // drawing index: higher is in front
    float distance = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, else the finger id
    Vector2 position;
    Vector2 delta;         // since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;    // the object that took the press (its down or click handler)
    Ref<GameObject> rawPointerPress; // the object under the pointer at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;     // the object that handles dragging for this press
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    bool useDragThreshold = true;
    bool dragging = false;
    bool used = false;
    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
    void Use() { used = true; }
    void Reset() { used = false; }
};

}  // namespace engine
