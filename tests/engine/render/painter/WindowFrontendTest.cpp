// The window front end on SDL's invisible display: its frames, what mouse, finger, key and window
// events become, the screenshot at the end, and the message when there is no display at all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/frontend/LaunchOptions.h"
#include "engine/frontend/Session.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/sdk/DebugOptions.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Input;
using engine::Vector2;

// Sets an environment variable for the test's lifetime.
class EnvOverride {
public:
    // A null `value` removes the variable instead of setting it to an empty string. The old value
    // is copied into a string before the change, because the pointer that getenv returns need not
    // survive the next setenv or unsetenv.
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left behind empty, so later tests
    // in the same process see the environment they started with.
    ~EnvOverride() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    // Holds no value when the variable was unset, which is different from being set to an empty
    // string.
    std::optional<std::string> old_;
};

// What the probe saw, frame by frame.
struct Seen {
    Vector2 mouse;
    bool leftHeld = false;
    int touchesWhilePressed = 0;
    Vector2 mouseFinger;
    // Starts at a phase the test does not expect, so a touch that is missing on frame 3 fails the
    // check for Ended. The two flags below that start as true work the same way.
    engine::TouchPhase releasedPhase = engine::TouchPhase::Began;
    Vector2 finger;
    bool keyA = false;
    bool focusedAfterLoss = true;
    bool pausedWhenMinimised = false;
    bool pausedAfterRestore = true;
    // Counts the updates that found a window and selects the step of the script in Probe::Update.
    int frames = 0;
};
// The engine creates the probe inside the scene builder, so its findings reach the test through
// this global. The test resets it before the run.
Seen seen;

// Tries the SDL window ids 1 to 15 and returns the first that belongs to a live window, so the
// probe needs no handle from the front end. Null means there is no such window.
SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// A screen point (pixels from the bottom-left) in window coordinates, letterboxed as shown.
Vector2 WindowPointOf(SDL_Window* window, Vector2 logical) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
    // The smaller ratio lets the whole screen fit. The other axis is left with spare room, which
    // the offsets split evenly between its two sides.
    const float scale = std::min(static_cast<float>(w) / sw, static_cast<float>(h) / sh);
    const float ox = (static_cast<float>(w) - sw * scale) / 2, oy = (static_cast<float>(h) - sh * scale) / 2;
    // Window y runs down from the top, so the height is flipped. With a 540 by 960 screen in a 270
    // by 480 window, the scale is 0.5, both offsets are 0, and (135, 240) becomes (67.5, 360).
    return {ox + logical.x * scale, oy + (sh - logical.y) * scale};
}

// `at` is in window coordinates, and the casts below drop the fraction. That is why the test
// allows two pixels of difference after the way back. The event waits in SDL's queue until the
// front end reads it.
void PushMouseButton(SDL_Window* window, Vector2 at, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    // An ordinary mouse. SDL marks mouse events that it makes out of touches with
    // SDL_TOUCH_MOUSEID instead.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&e);
}

// Queues the notice alone: the window itself is not minimised, restored or uncovered by it.
void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = what;
    SDL_PushEvent(&e);
}

// Pushes SDL events on one frame and reads what they became on the next.
class Probe : public engine::Component {
public:
    // Each step reads what the events of an earlier frame became, then pushes the next ones. An
    // event pushed during an update is seen one frame later, so pushing and reading cannot share a
    // step. Frame 4 does nothing and separates the mouse's touch from the finger's.
    void Update() override {
        SDL_Window* window = TheWindow();
        // Frames without a window do not advance the script.
        if (!window) return;
        const Vector2 target = WindowPointOf(window, {135, 240});
        switch (++seen.frames) {
        case 1: PushMouseButton(window, target, true); break;
        case 2:
            seen.mouse = Input::mousePosition();
            seen.leftHeld = Input::GetMouseButton(0);
            seen.touchesWhilePressed = Input::touchCount();
            // Without a touch the field keeps its default, and the expectations in the test report
            // the failure.
            if (Input::touchCount() > 0) seen.mouseFinger = Input::GetTouch(0).position;
            PushMouseButton(window, target, false);
            break;
        // The lifted touch has to stay in the list for one more frame, with the phase Ended, for
        // this to find it.
        case 3:
            if (Input::touchCount() > 0) seen.releasedPhase = Input::GetTouch(0).phase;
            break;
        case 5: {
            SDL_Event e{};
            e.type = SDL_FINGERDOWN;
            e.tfinger.fingerId = 77;
            // SDL gives finger positions as fractions of the window from its top left, so 0.25
            // down is 0.75 up in the engine's coordinates.
            e.tfinger.x = 0.5f;
            e.tfinger.y = 0.25f;
            SDL_PushEvent(&e);
            SDL_Event k{};
            k.type = SDL_KEYDOWN;
            // The scancode stays zero, so the key is recognised by its key code alone.
            k.key.keysym.sym = SDLK_a;
            k.key.state = SDL_PRESSED;
            SDL_PushEvent(&k);
            // Sent in the same batch as the finger and the key. Frame 6 expects both to be there
            // still, so losing the focus must not drop held input.
            PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
            break;
        }
        case 6:
            if (Input::touchCount() > 0) seen.finger = Input::GetTouch(0).position;
            seen.keyA = Input::GetKey(engine::KeyCode::A);
            seen.focusedAfterLoss = engine::Application::isFocused();
            PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
            break;
        case 7:
            seen.pausedWhenMinimised = engine::Application::isPaused();
            PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
            break;
        case 8: {
            seen.pausedAfterRestore = engine::Application::isPaused();
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
            break;
        }
        default: break;
        }
    }
};

class WindowFrontend : public testing_support::EngineTest {};

TEST_F(WindowFrontend, FeedsInputAndWindowNoticesAndEndsOnQuit) {
    // Has to be in place before RunWindow, because SDL chooses its video driver when video starts
    // up.
    EnvOverride driver("SDL_VIDEODRIVER", "offscreen");
    seen = Seen{};
    engine::SceneManager::RegisterBuilder("WindowProbe", [](engine::Scene&) {
        engine::GameObject::Create("Probe")->AddComponent<Probe>();
        // Paints a green strip 100 pixels high along the bottom edge, which the screenshot check
        // looks for.
        engine::FrameRenderer::SetUiPass([](engine::Painter& p) { p.FillRect(engine::Rect(0, 0, 540, 100), engine::Color::green()); });
    });
    engine::LaunchOptions options;
    options.dataDir = dataDir.path();
    options.frames = 100;  // the quit comes first
    options.screenshot = dataDir.File("last.png");
    ASSERT_EQ(engine::RunWindow(options, "WindowProbe"), 0);

    EXPECT_EQ(engine::Session::FramesRun(), 8);  // the quit pushed on frame 8 ends the run before a ninth
    // Window coordinates come back as logical pixels from the bottom-left, within the rounding
    // of whole window pixels.
    EXPECT_NEAR(seen.mouse.x, 135, 2);
    EXPECT_NEAR(seen.mouse.y, 240, 2);
    EXPECT_TRUE(seen.leftHeld);
    // The left button of a mouse is a finger too, lifted with the button.
    EXPECT_EQ(seen.touchesWhilePressed, 1);
    EXPECT_NEAR(seen.mouseFinger.x, 135, 2);
    EXPECT_NEAR(seen.mouseFinger.y, 240, 2);
    EXPECT_EQ(seen.releasedPhase, engine::TouchPhase::Ended);
    // A finger a quarter down the window (the screen fills the phone-shaped window).
    EXPECT_NEAR(seen.finger.x, engine::Screen::width() * 0.5f, 2);
    EXPECT_NEAR(seen.finger.y, engine::Screen::height() * 0.75f, 2);
    EXPECT_TRUE(seen.keyA);
    EXPECT_FALSE(seen.focusedAfterLoss);
    EXPECT_TRUE(seen.pausedWhenMinimised);
    EXPECT_FALSE(seen.pausedAfterRestore);

    // The screenshot is the frame at the screen's size, drawn again by the software renderer.
    const auto shot = engine::Texture::Load(dataDir.File("last.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, engine::Screen::width());
    EXPECT_EQ(shot->height, engine::Screen::height());
    // Image rows count from the top, so ten rows before the end lies inside the green strip. The
    // value is opaque green, with alpha in the lowest byte.
    EXPECT_EQ(shot->At(10, shot->height - 10), 0x00FF00FFu);
}

// Runs `act` on every frame with the frame's number (from 1).
class FrameProbe : public engine::Component {
public:
    std::function<void(int)> act;
    void Update() override {
        // The counter is raised before the call, so the first frame is 1. While `act` is empty no
        // frames are counted.
        if (act) act(++frame_);
    }

private:
    int frame_ = 0;
};

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event k{};
    k.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    k.key.keysym.sym = key;
    k.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&k);
}

// The frames drawn of a window run, from the line it logs at its end.
int FramesDrawn() {
    for (const auto& e : engine::Debug::Entries()) {
        const auto at = e.text.find(" run, ");
        // rfind with position 0 tests whether the text starts with the prefix. The 6 is the length
        // of " run, ", and stoi stops at the first character that is not a digit.
        if (e.text.rfind("Frames: ", 0) == 0 && at != std::string::npos) return std::stoi(e.text.substr(at + 6));
    }
    // No such line was logged; -1 cannot equal an expected count.
    return -1;
}

TEST_F(WindowFrontend, F1OpensTheDebugPanelBeforeAnythingRegisters) {
    EnvOverride driver("SDL_VIDEODRIVER", "offscreen");
    bool openAfterF1 = false;
    engine::SceneManager::RegisterBuilder("Bare", [&](engine::Scene&) {
        // Capturing by reference works because the locals outlive RunWindow, which returns only
        // after the last frame.
        engine::GameObject::Create("Probe")->AddComponent<FrameProbe>()->act = [&](int frame) {
            if (frame == 1) PushKey(SDLK_F1, true);
            if (frame == 2) PushKey(SDLK_F1, false);
            if (frame == 3) openAfterF1 = engine::DebugOptions::IsPanelOpen();
        };
    });
    engine::LaunchOptions options;
    options.dataDir = dataDir.path();
    options.frames = 4;
    ASSERT_EQ(engine::RunWindow(options, "Bare"), 0);
    // Where the debug options are not available, the same test expects F1 to leave the panel shut.
    EXPECT_EQ(openAfterF1, engine::DebugOptions::Available);
}

TEST_F(WindowFrontend, AStillScreenIsDrawnOnceWhileTheGameRunsOn) {
    EnvOverride driver("SDL_VIDEODRIVER", "offscreen");
    struct Case {
        const char* name;
        bool moving;       // something on screen changes every frame
        int exposedAt;     // the window is uncovered on this frame (0: never)
        // One for the first picture, plus one for each frame that changes or uncovers it: 1, 1 + 1
        // = 2, and 30 when every frame differs.
        int expectedDrawn;
    };
    const Case cases[] = {
        {"still", false, 0, 1},
        {"uncovered", false, 10, 2},
        {"moving", true, 0, 30},
    };
    for (const Case& c : cases) {
        // Each case registers the same scene name and builds a new probe, so it starts from a
        // reset runtime.
        engine::Runtime::Reset();
        int updates = 0;
        engine::SceneManager::RegisterBuilder("Screen", [&](engine::Scene&) {
            engine::GameObject::Create("Probe")->AddComponent<FrameProbe>()->act = [&](int frame) {
                updates = frame;
                // The picture stays the same in this case, so a second drawing can come from the
                // event alone.
                if (frame == c.exposedAt) PushWindowEvent(TheWindow(), SDL_WINDOWEVENT_EXPOSED);
            };
            engine::FrameRenderer::SetUiPass([&](engine::Painter& p) {
                // The frame number doubles as the position: the square stands at x = 1 on frame 1
                // and x = 30 on frame 30, so no two frames look alike.
                const float x = c.moving ? static_cast<float>(updates) : 0.0f;
                p.FillRect(engine::Rect(x, 0, 40, 40), engine::Color::green());
            });
        });
        engine::LaunchOptions options;
        options.dataDir = dataDir.path();
        options.frames = 30;
        ASSERT_EQ(engine::RunWindow(options, "Screen"), 0) << c.name;
        EXPECT_EQ(updates, 30) << c.name;  // the game ran every frame
        EXPECT_EQ(FramesDrawn(), c.expectedDrawn) << c.name;
    }
}

TEST_F(WindowFrontend, FrameLimitEndsTheRun) {
    EnvOverride driver("SDL_VIDEODRIVER", "offscreen");
    // Nothing in this scene pushes a quit, so the frame limit has to end the run.
    engine::SceneManager::RegisterBuilder("Empty", [](engine::Scene&) {});
    engine::LaunchOptions options;
    options.dataDir = dataDir.path();
    options.frames = 3;
    EXPECT_EQ(engine::RunWindow(options, "Empty"), 0);
    EXPECT_EQ(engine::Session::FramesRun(), 3);
}

TEST_F(WindowFrontend, NoDisplayFailsWithAHintAtHeadless) {
    // All three are removed together: either display variable could lead SDL to a real display,
    // and a driver named in the environment could open a window without one.
    EnvOverride display("DISPLAY", nullptr);
    EnvOverride wayland("WAYLAND_DISPLAY", nullptr);
    EnvOverride driver("SDL_VIDEODRIVER", nullptr);
    engine::SceneManager::RegisterBuilder("Empty", [](engine::Scene&) {});
    engine::LaunchOptions options;
    options.dataDir = dataDir.path();
    options.frames = 3;
    testing::internal::CaptureStderr();
    const int code = engine::RunWindow(options, "Empty");
    // Reading the captured text also gives stderr back, so it happens before the checks, whose
    // messages would otherwise be at risk of being captured too.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

}  // namespace
