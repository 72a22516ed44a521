// The window front end: a phone-shaped window drawn through SDL's renderer (the GPU with vsync when
// the machine has one, SDL's software renderer otherwise) at the window's own pixel size, the
// picture letterboxed to the phone's shape; mouse, touch and keys fed to engine::Input and the
// window's focus, minimising and closing delivered to the application. A frame whose picture is
// the one already shown is not drawn again: the game runs on, the screen rests.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/frontend/Session.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/DebugOptions.h"

namespace engine {

namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a stall (a drag of the window, a breakpoint) is one long frame, no more
constexpr int kDefaultFrameRate = 60;
constexpr int kPreferredWindowHeight = 800;
constexpr int kMinWindowHeight = 320;
// The phone's shape: the reference layout's.
constexpr int kShapeWidth = 1080;
constexpr int kShapeHeight = 1920;

// The largest phone-shaped box of whole pixels centred in the window's drawable area.
SDL_Rect Fit(int areaW, int areaH) {
    if (areaW <= 0 || areaH <= 0) return SDL_Rect{0, 0, 1, 1};
    int w = areaW, h = static_cast<int>(static_cast<int64_t>(areaW) * kShapeHeight / kShapeWidth);
    if (h > areaH) {
        h = areaH;
        w = static_cast<int>(static_cast<int64_t>(areaH) * kShapeWidth / kShapeHeight);
    }
    w = std::max(1, w);
    h = std::max(1, h);
    return SDL_Rect{(areaW - w) / 2, (areaH - h) / 2, w, h};
}

std::optional<KeyCode> MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // a phone's back button reads as Escape
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    default: return std::nullopt;
    }
}

int MapMouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// An OpenGL renderer whose driver draws on the processor.
bool OpenGlWithoutGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string driver = reinterpret_cast<const char*>(name);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (driver.find(software) != std::string::npos) return true;
    return false;
}

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

class Window {
public:
    ~Window() {
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Open(std::string* error) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL's software renderer shows its picture through the desktop's shared memory; left to
        // itself SDL would first load the OpenGL driver to decide (tens of megabytes).
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        // The window starts as tall as fits the desktop comfortably, in the phone's shape.
        int height = kPreferredWindowHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
            height = std::min(height, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
        height = std::max(height, kMinWindowHeight);
        const int width = std::max(1, height * kShapeWidth / kShapeHeight);
        window_ = SDL_CreateWindow("Holdout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            *error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 90, 160);
        // The GPU when there is one, paced by the display; else SDL's own software renderer.
        // OpenGL drawn by the processor (Mesa's llvmpipe on a machine without a GPU) is no GPU:
        // SDL's software renderer does the same work for a fraction of the time and memory.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ && OpenGlWithoutGpu(renderer_)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            SDL_GL_UnloadLibrary();
        }
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            *error = std::string("cannot draw into the window: ") + SDL_GetError();
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        description_ = std::string(info.name ? info.name : "unknown") + (software ? "" : ", accelerated") +
                       (vsync_ && !software ? ", vsync" : "");
        painter_ = std::make_unique<Painter>(renderer_);
        redraw_ = true;
        return true;
    }

    // Where the game's screen is in the drawable area, in pixels; the screen takes its size.
    SDL_Rect Viewport() const {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        return Fit(outW, outH);
    }

    // Records the frame and draws it when its picture changed (or the window lost what it
    // showed); true when it presented one.
    bool Draw() {
        const SDL_Rect viewport = Viewport();
        painter_->BeginFrame(viewport);
        FrameRenderer::Render(*painter_);
        const bool drew = painter_->EndFrame(redraw_);
        redraw_ = false;
        if (!drew) return false;
        const double start = Now();
        SDL_RenderPresent(renderer_);
        presentSeconds_ = Now() - start;
        return true;
    }

    // The next frame is drawn whatever it shows (the window was uncovered, resized, restored).
    void Invalidate() { redraw_ = true; }
    void ForgetTextures() {
        painter_.reset();
        painter_ = std::make_unique<Painter>(renderer_);
        redraw_ = true;
    }

    // A point in window coordinates as screen pixels from the bottom-left.
    Vector2 ToScreen(float windowX, float windowY) const {
        int winW = 0, winH = 0, outW = 0, outH = 0;
        SDL_GetWindowSize(window_, &winW, &winH);
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        // High-density displays have more pixels than the window has points.
        const float kx = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.0f;
        const float ky = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1.0f;
        const SDL_Rect v = Fit(outW, outH);
        const float x = windowX * kx - static_cast<float>(v.x);
        const float yFromTop = windowY * ky - static_cast<float>(v.y);
        return {x, static_cast<float>(v.h) - yFromTop};
    }

    // Finger positions come as fractions of the window.
    Vector2 FingerToScreen(float fx, float fy) const {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window_, &winW, &winH);
        return ToScreen(fx * static_cast<float>(winW), fy * static_cast<float>(winH));
    }

    Uint32 Id() const { return SDL_GetWindowID(window_); }
    const std::string& description() const { return description_; }
    // Whether the last present waited for the display, so the frame needs no more pacing.
    bool pacedByPresent(double period) const { return vsync_ && presentSeconds_ > period * 0.4; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::string description_;
    bool vsync_ = false;
    bool redraw_ = true;
    double presentSeconds_ = 0;
};

// Turns SDL's events into input feeds and application notices.
class EventPump {
public:
    explicit EventPump(Window& window) : window_(window) {}

    void Poll() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }

    bool minimised() const { return minimised_; }

private:
    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(e.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            if (auto key = MapKey(e.key.keysym.sym)) Input::FeedKey(*key, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: {
            const Vector2 p = window_.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::FeedMousePosition(p);
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseTouchDown_) Input::FeedTouch(kMouseFinger, TouchPhase::Moved, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = window_.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Input::FeedMousePosition(p);
            const int button = MapMouseButton(e.button.button);
            if (button >= 0) Input::FeedMouseButton(button, down);
            // The game reads touches, as on a phone: the left button of a real mouse is a finger too.
            // Touch screens already send their fingers, and SDL's copies of them as mouse events
            // must not make a second finger.
            if (button == 0 && e.button.which != SDL_TOUCH_MOUSEID && fingers_.empty()) {
                if (down && !mouseTouchDown_) {
                    mouseTouchDown_ = true;
                    Input::FeedTouch(kMouseFinger, TouchPhase::Began, p);
                } else if (!down && mouseTouchDown_) {
                    mouseTouchDown_ = false;
                    Input::FeedTouch(kMouseFinger, TouchPhase::Ended, p);
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::FeedScroll(Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e.tfinger); break;
        case SDL_RENDER_TARGETS_RESET: window_.Invalidate(); break;
        case SDL_RENDER_DEVICE_RESET: window_.ForgetTextures(); break;
        default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        if (w.windowID != window_.Id()) return;
        switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SetFocus(false);
            ReleaseMouseFinger();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            Application::SetPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) {
                minimised_ = false;
                Application::SetPause(false);
            }
            window_.Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.Invalidate(); break;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        default: break;
        }
    }

    void HandleFinger(const SDL_TouchFingerEvent& f) {
        const Vector2 p = window_.FingerToScreen(f.x, f.y);
        auto it = fingers_.find(f.fingerId);
        if (f.type == SDL_FINGERDOWN) {
            if (it != fingers_.end()) return;
            ReleaseMouseFinger();
            // Fingers are numbered from 0 like a phone's, taking the lowest number free.
            int id = 0;
            for (bool taken = true; taken; ) {
                taken = false;
                for (const auto& [sdlId, used] : fingers_)
                    if (used == id) { taken = true; ++id; break; }
            }
            fingers_[f.fingerId] = id;
            Input::FeedTouch(id, TouchPhase::Began, p);
            return;
        }
        if (it == fingers_.end()) return;
        if (f.type == SDL_FINGERMOTION) {
            Input::FeedTouch(it->second, TouchPhase::Moved, p);
            return;
        }
        Input::FeedTouch(it->second, TouchPhase::Ended, p);
        fingers_.erase(it);
    }

    // A finger held by the mouse when the window loses it is lifted, not left stuck down.
    void ReleaseMouseFinger() {
        if (!mouseTouchDown_) return;
        mouseTouchDown_ = false;
        Input::FeedTouch(kMouseFinger, TouchPhase::Canceled, Input::mousePosition());
    }

    static constexpr int kMouseFinger = 0;
    Window& window_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseTouchDown_ = false;
    bool minimised_ = false;
};

double FramePeriod() {
    const int target = Time::targetFrameRate();
    return 1.0 / (target > 0 ? target : kDefaultFrameRate);
}

// Sleeps until the next frame is due at the target frame rate.
class FramePacer {
public:
    // `paced`: the frame already waited for the display (vsync); the schedule starts from now.
    void Wait(bool paced) {
        const double period = FramePeriod();
        double now = Now();
        if (paced) {
            next_ = now;
            return;
        }
        if (next_ == 0) next_ = now;
        next_ += period;
        if (next_ < now - period) {
            next_ = now;  // far behind: start again rather than rush to catch up
            return;
        }
        double wait = next_ - now;
        if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
        while (Now() < next_) SDL_Delay(0);
    }

private:
    double next_ = 0;
};

// SDL falls back to its invisible drivers when no desktop answers; unless asked for by name
// (SDL_VIDEODRIVER=offscreen), that is a missing display, not a window.
bool OnlyInvisibleDriver() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return true;
    const std::string driver = current;
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || driver != asked;
}

bool HasEnv(const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
}

// The frames of a run: input, a step of the game, a drawing when the picture changed, pacing.
void RunFrames(Window& window) {
    Debug::Log("Renderer: " + window.description());
    // The debug panel answers F1 from the first frame, before any option is registered.
    DebugOptions::Install();
    EventPump events(window);
    FramePacer pacer;
    double last = Now();
    bool first = true;
    int drawn = 0;
    while (true) {
        events.Poll();
        if (Session::ShouldStop()) break;
        const SDL_Rect viewport = window.Viewport();
        Screen::SetSize(viewport.w, viewport.h);
        const double now = Now();
        const double dt = first ? FramePeriod() : now - last;
        first = false;
        last = now;
        Session::Step(std::clamp(dt, 0.0, kMaxFrameSeconds));
        bool paced = false;
        if (!events.minimised() && window.Draw()) {
            ++drawn;
            paced = window.pacedByPresent(FramePeriod());
        }
        pacer.Wait(paced);
    }
    Debug::Log("Frames: " + std::to_string(Session::FramesRun()) + " run, " + std::to_string(drawn) + " drawn");
}

}  // namespace

int RunWindow(const LaunchOptions& options, const std::string& startScene) {
    // Without a desktop to talk to, say so before SDL's probes print their own complaints.
    const bool desktop = HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY") || HasEnv("SDL_VIDEODRIVER");
    const bool started = desktop && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started || OnlyInvisibleDriver()) {
        const std::string reason = !desktop ? "DISPLAY is not set" : started ? "no desktop answered" : SDL_GetError();
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::fprintf(stderr,
                     "holdout: no display is available to open the game window (%s).\n"
                     "Run it without a window instead: holdout --headless (add --frames N or --seconds S to stop).\n",
                     reason.c_str());
        return 1;
    }
    Application::SetHeadless(false);
    std::string error;
    int exitCode = 1;
    {
        Window window;
        if (!window.Open(&error)) {
            std::fprintf(stderr, "holdout: %s\nRun it without a window instead: holdout --headless\n", error.c_str());
        } else {
            // Scenes are built for the screen the window has.
            const SDL_Rect viewport = window.Viewport();
            Screen::SetSize(viewport.w, viewport.h);
            if (!Session::Begin(options, startScene, &error)) {
                std::fprintf(stderr, "holdout: %s\n", error.c_str());
            } else {
                RunFrames(window);
                Session::End();
                exitCode = Session::ExitCode();
            }
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return exitCode;
}

}  // namespace engine
