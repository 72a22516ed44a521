/*
 * Collects input as it arrives and turns it into a steady per-frame view for the game to poll. The
 * Feed methods update held keys, held buttons and the mouse position at once, but park presses,
 * releases, scroll and touches as pending. BeginFrame, run early in the frame, moves the pending
 * data into the fields the queries read, so a press shows as down for one frame. Everything is
 * shared through one static InputState, and EnsureSystem hooks BeginFrame into the runtime on
 * first use. The last part maps key names to codes and back.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count_);
constexpr int kButtons = 3;
// Two taps of one finger this close in time and space count as a double tap.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 30.0f;

struct PendingTouch {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

struct InputState {
    // Held bits change at the feed, pending bits gather until BeginFrame, and the down and up bits
    // last one frame. A key pressed and released between two frames reads as down and up together
    // while not held.
    std::bitset<kKeyCount> keysHeld, keysPendingDown, keysPendingUp, keysDown, keysUp;
    std::array<bool, kButtons> buttonsHeld{}, buttonsPendingDown{}, buttonsPendingUp{}, buttonsDown{}, buttonsUp{};
    Vector2 mouse;
    bool mouseSeen = false;
    Vector2 scrollPending, scroll;
    // Fingers on the screen, plus those lifted this frame, which stay with phase Ended or Canceled
    // until the next BeginFrame.
    std::vector<Touch> touches;
    std::deque<PendingTouch> touchQueue;
    // Per finger: where and when its last tap began, for tap counts.
    struct LastTap { int fingerId; Vector2 position; double time; int count; };
    // One entry per finger id, updated in place and kept after the finger lifts; Reset clears
    // them.
    std::vector<LastTap> lastTaps;
    // The runtime generation BeginFrame was last registered for.
    uint64_t generation = 0;
};

InputState& S() {
    static InputState s;
    return s;
}

// The reset hook is added once per process, the system again whenever the runtime's generation
// differs from the stored one. Repeated calls within a generation return early, so every feed and
// query can afford to call this.
void EnsureSystem() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddResetHook([] { Input::Reset(); });
    }
    auto& s = S();
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    // First of the Early phase, so everything in the frame sees the same input.
    Runtime::AddSystem(FramePhase::Early, -1000, [] { Input::BeginFrame(); });
}

// Keeps keys inside the bitsets, whose test and set throw on an index out of range.
bool ValidKey(KeyCode k) { return k != KeyCode::None && static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCount; }
bool ValidButton(int b) { return b >= 0 && b < kButtons; }

// Each tap is compared with the one before it, not with the first. Taps at 0, 0.25 and 0.5 s on
// one spot count 1, 2, 3, though the last is more than 0.3 s after the first; another at 1.0 s
// starts again at 1. The time is read when the press is applied, not when it was fed.
int TapCountFor(InputState& s, int fingerId, Vector2 position) {
    const double now = Time::realtimeSinceStartup();
    for (auto& t : s.lastTaps) {
        if (t.fingerId != fingerId) continue;
        const bool repeat = now - t.time <= kMultiTapSeconds && Vector2::Distance(t.position, position) <= kMultiTapPixels;
        t.count = repeat ? t.count + 1 : 1;
        t.position = position;
        t.time = now;
        return t.count;
    }
    s.lastTaps.push_back({fingerId, position, now, 1});
    return 1;
}

// Applies the queued feeds for this frame. Runs of moves merge into one frame; a finger going
// down or coming up always gets a frame of its own, so a quick tap reads Began, then Ended.
void ApplyTouchFeeds(InputState& s) {
    struct FingerFrame {
        int fingerId;
        bool touched = false;  // got a feed this frame
        bool done = false;     // its later feeds wait for the next frame
    };
    std::vector<FingerFrame> frames;
    // The reference holds only until the next call, since push_back may move the vector; the loop
    // below asks once per feed.
    auto frameOf = [&](int id) -> FingerFrame& {
        for (auto& f : frames)
            if (f.fingerId == id) return f;
        frames.push_back({id});
        return frames.back();
    };
    std::deque<PendingTouch> waiting;
    for (const PendingTouch& e : s.touchQueue) {
        FingerFrame& f = frameOf(e.fingerId);
        // Once one feed of a finger is held back, its later ones follow it, which keeps their
        // order. Began, Moved, Ended queued together give Began in the first frame, then the move
        // and the release merged into Ended in the second.
        if (f.done) {
            waiting.push_back(e);
            continue;
        }
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        // The first feed of a frame drops last frame's delta and later ones add to it: from x =
        // 10, moves to 14 and 20 give 4, then 4 + 6 = 10. Call it only when the finger was found,
        // as it writes through the iterator.
        auto moveTo = [&](Vector2 p) {
            it->deltaPosition = (f.touched ? it->deltaPosition : Vector2{}) + (p - it->position);
            it->position = p;
            f.touched = true;
        };
        switch (e.phase) {
        case TouchPhase::Began:
            f.done = true;
            if (it != s.touches.end()) {
                // Still down (a lost release): lift it this frame, go down again the next.
                if (!f.touched) {
                    it->phase = TouchPhase::Canceled;
                    it->deltaPosition = {};
                    f.touched = true;
                }
                // If the finger already moved this frame, the move stands, the cancel comes in the
                // next frame and the new press in the one after.
                waiting.push_back(e);
                break;
            }
            {
                Touch t;
                t.fingerId = e.fingerId;
                t.position = e.position;
                t.phase = TouchPhase::Began;
                t.tapCount = TapCountFor(s, e.fingerId, e.position);
                s.touches.push_back(t);
                f.touched = true;
            }
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (it == s.touches.end()) break;  // not down: nothing to move
            // Both tests are needed: a Began left from the last frame has no feed yet in this one
            // and must not hold the move back.
            if (f.touched && it->phase == TouchPhase::Began) {
                f.done = true;
                waiting.push_back(e);
                break;
            }
            moveTo(e.position);
            it->phase = e.phase == TouchPhase::Moved || it->phase == TouchPhase::Moved ? TouchPhase::Moved : TouchPhase::Stationary;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it == s.touches.end()) break;
            f.done = true;
            // The press was applied in this same frame, so the release waits; otherwise the game
            // would never see Began.
            if (f.touched && it->phase == TouchPhase::Began) {
                waiting.push_back(e);
                break;
            }
            // The release position counts as a last move, so its distance is not lost from the
            // delta.
            moveTo(e.position);
            it->phase = e.phase;
            break;
        }
    }
    s.touchQueue = std::move(waiting);
    // A finger without an applied feed rests. This also turns last frame's Began or Moved into
    // Stationary.
    for (Touch& t : s.touches) {
        bool touched = false;
        for (const auto& f : frames)
            if (f.fingerId == t.fingerId) touched = f.touched;
        if (touched) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

}  // namespace

// Meant to run once per frame: a second run would replace the frame's presses, releases and scroll
// with the emptied pending ones.
void Input::BeginFrame() {
    auto& s = S();
    s.keysDown = s.keysPendingDown;
    s.keysUp = s.keysPendingUp;
    s.keysPendingDown.reset();
    s.keysPendingUp.reset();
    s.buttonsDown = s.buttonsPendingDown;
    s.buttonsUp = s.buttonsPendingUp;
    s.buttonsPendingDown.fill(false);
    s.buttonsPendingUp.fill(false);
    s.scroll = s.scrollPending;
    s.scrollPending = {};
    // Fingers lifted last frame are gone now.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Runs after the lifted fingers are erased, so a new press with the same id starts a fresh
    // touch instead of meeting the old one.
    ApplyTouchFeeds(s);
}

int Input::touchCount() {
    EnsureSystem();
    return static_cast<int>(S().touches.size());
}

// The index is a place in the current list, not a finger id, and can shift as other fingers lift.
// Out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    EnsureSystem();
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}

// Follows the latest feed directly, without waiting for BeginFrame.
Vector3 Input::mousePosition() { return S().mouse; }

bool Input::mousePresent() { return S().mouseSeen; }

bool Input::GetMouseButton(int button) {
    EnsureSystem();
    return ValidButton(button) && S().buttonsHeld[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    EnsureSystem();
    return ValidButton(button) && S().buttonsDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    EnsureSystem();
    return ValidButton(button) && S().buttonsUp[static_cast<size_t>(button)];
}

Vector2 Input::mouseScrollDelta() {
    EnsureSystem();
    return S().scroll;
}

bool Input::GetKey(KeyCode key) {
    EnsureSystem();
    return ValidKey(key) && S().keysHeld.test(static_cast<size_t>(key));
}
bool Input::GetKeyDown(KeyCode key) {
    EnsureSystem();
    return ValidKey(key) && S().keysDown.test(static_cast<size_t>(key));
}
bool Input::GetKeyUp(KeyCode key) {
    EnsureSystem();
    return ValidKey(key) && S().keysUp.test(static_cast<size_t>(key));
}

// Counts mouse buttons as well as keys, but not touches.
bool Input::anyKeyDown() {
    EnsureSystem();
    const auto& s = S();
    if (s.keysDown.any()) return true;
    for (bool b : s.buttonsDown)
        if (b) return true;
    return false;
}

void Input::FeedMousePosition(Vector2 p) {
    EnsureSystem();
    S().mouse = p;
    S().mouseSeen = true;
}

void Input::FeedMouseButton(int button, bool down) {
    EnsureSystem();
    if (!ValidButton(button)) return;
    auto& s = S();
    s.mouseSeen = true;
    const auto i = static_cast<size_t>(button);
    // Only a change makes an edge: down, down, up is one press and one release.
    if (s.buttonsHeld[i] == down) return;
    s.buttonsHeld[i] = down;
    (down ? s.buttonsPendingDown : s.buttonsPendingUp)[i] = true;
}

void Input::FeedScroll(Vector2 delta) {
    EnsureSystem();
    // Several wheel events between two frames add up to one delta.
    S().scrollPending += delta;
}

void Input::FeedKey(KeyCode key, bool down) {
    EnsureSystem();
    if (!ValidKey(key)) return;
    auto& s = S();
    const auto i = static_cast<size_t>(key);
    // Drops repeats of the same state, so a key held down does not report new presses.
    if (s.keysHeld.test(i) == down) return;
    s.keysHeld.set(i, down);
    (down ? s.keysPendingDown : s.keysPendingUp).set(i);
}

// Nothing is checked here; a move or release for a finger that is not down is dropped when the
// queue is applied.
void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    EnsureSystem();
    S().touchQueue.push_back({fingerId, phase, position});
}

// The generation survives the wipe. Without it EnsureSystem could register BeginFrame again for
// the same generation, and the second run would clear the first one's presses.
void Input::Reset() {
    auto& s = S();
    const uint64_t generation = s.generation;
    s = InputState{};
    s.generation = generation;
}

namespace {

struct KeyNameEntry {
    KeyCode key;
    std::string_view name;
};

// Built on first use. The loops rely on the digits, letters and function keys each having
// consecutive KeyCode values.
const std::vector<KeyNameEntry>& KeyNames() {
    static const std::vector<KeyNameEntry> names = [] {
        std::vector<KeyNameEntry> v = {
            {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::Return, "Return"},
            {KeyCode::Escape, "Escape"}, {KeyCode::Space, "Space"}, {KeyCode::Delete, "Delete"},
            {KeyCode::UpArrow, "UpArrow"}, {KeyCode::DownArrow, "DownArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
            {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftShift, "LeftShift"}, {KeyCode::RightShift, "RightShift"},
            {KeyCode::LeftControl, "LeftControl"}, {KeyCode::RightControl, "RightControl"}, {KeyCode::Home, "Home"},
            {KeyCode::End, "End"}, {KeyCode::PageUp, "PageUp"}, {KeyCode::PageDown, "PageDown"},
        };
        static const char* const digits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                             "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
        for (int i = 0; i < 10; ++i)
            v.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), digits[i]});
        static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                              "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        for (int i = 0; i < 26; ++i) v.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), letters[i]});
        static const char* const fkeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
        for (int i = 0; i < 12; ++i) v.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), fkeys[i]});
        return v;
    }();
    return names;
}

// The casts matter: std::tolower is undefined for negative values, which a plain char may hold.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

// Tries a single digit first, then the table's names, then the aliases, ignoring case: "7" gives
// Alpha7 and "esc" gives Escape. An empty or unknown name gives nullopt.
std::optional<KeyCode> Input::KeyFromName(std::string_view name) {
    // Common spellings of the same keys.
    static const KeyNameEntry aliases[] = {
        {KeyCode::Return, "Enter"}, {KeyCode::Escape, "Esc"}, {KeyCode::UpArrow, "Up"},
        {KeyCode::DownArrow, "Down"}, {KeyCode::LeftArrow, "Left"}, {KeyCode::RightArrow, "Right"},
    };
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    for (const auto& e : KeyNames())
        if (EqualsIgnoreCase(e.name, name)) return e.key;
    for (const auto& e : aliases)
        if (EqualsIgnoreCase(e.name, name)) return e.key;
    return std::nullopt;
}

// Gives the table's spelling, not an alias: the key found by "Enter" comes back as "Return".
// "None" stands for keys outside the table, and KeyFromName does not accept it.
std::string_view Input::KeyName(KeyCode key) {
    for (const auto& e : KeyNames())
        if (e.key == key) return e.name;
    return "None";
}

}  // namespace engine
