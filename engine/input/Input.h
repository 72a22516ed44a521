#pragma once
// Touches, mouse and keys. The window front end, tests and scripts feed raw changes in; the
// game reads a per-frame view. A press or release that was fed shows as Down/Up for exactly one
// frame: the frame that follows the feed (the flags roll at the start of each frame).
// Positions are screen pixels from the bottom-left, y up.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    Home, End, PageUp, PageDown,
    Count_  // not a key: the number of codes
};

class Input {
public:
    static int touchCount();
    // The touch at `index` (0 .. touchCount() - 1) in the order the fingers went down.
    static Touch GetTouch(int index);

    static Vector3 mousePosition();
    // True once a mouse position or button was fed (a mouse is attached).
    static bool mousePresent();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or a mouse button went down this frame.
    static bool anyKeyDown();

    // "F1", "Escape", "A", "Space", "Return", "7", "UpArrow"... (case-insensitive); nullopt otherwise.
    static std::optional<KeyCode> KeyFromName(std::string_view name);
    static std::string_view KeyName(KeyCode key);

    // Raw feeds: the window front end, tests and scripts.
    static void FeedMousePosition(Vector2 p);
    static void FeedMouseButton(int button, bool down);
    static void FeedScroll(Vector2 delta);
    static void FeedKey(KeyCode key, bool down);
    // Began adds a finger, Moved moves it, Ended/Canceled lift it (it is reported one more frame
    // in that phase). A finger that was not fed during a frame reads as Stationary.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);

    // Rolls the per-frame flags; the Early-phase system calls it once a frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
