// The window front end: a phone-shaped window showing the software painter's frame, scaled to fit
// and letterboxed, with mouse, touch and keys fed to engine::Input and the window's focus,
// minimising and closing delivered to the application.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "engine/frontend/Session.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a stall (a drag of the window, a breakpoint) is one long frame, no more
constexpr int kDefaultFrameRate = 60;
constexpr int kPreferredWindowHeight = 800;
constexpr int kMinWindowHeight = 320;

// Where the logical screen sits in an area of the window, in that area's units (top-left origin).
struct Letterbox {
    float x = 0, y = 0, w = 1, h = 1;
};

Letterbox Fit(int areaW, int areaH, int logicalW, int logicalH) {
    Letterbox box;
    if (areaW <= 0 || areaH <= 0 || logicalW <= 0 || logicalH <= 0) return box;
    const float scale = std::min(static_cast<float>(areaW) / static_cast<float>(logicalW),
                                 static_cast<float>(areaH) / static_cast<float>(logicalH));
    box.w = static_cast<float>(logicalW) * scale;
    box.h = static_cast<float>(logicalH) * scale;
    box.x = (static_cast<float>(areaW) - box.w) * 0.5f;
    box.y = (static_cast<float>(areaH) - box.h) * 0.5f;
    return box;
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

class Window {
public:
    ~Window() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Open(std::string* error) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The window starts as tall as fits the desktop comfortably, in the logical screen's shape.
        int height = kPreferredWindowHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
            height = std::min(height, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
        height = std::max(height, kMinWindowHeight);
        const int width = std::max(1, height * Screen::width() / std::max(1, Screen::height()));
        window_ = SDL_CreateWindow("Holdout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
        if (!window_) {
            *error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 90, 160);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) {
            *error = std::string("cannot draw into the window: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    // Shows the painter's buffer, letterboxed in the window's current size.
    void Present(const Painter& painter) {
        if (!texture_ || textureW_ != painter.width() || textureH_ != painter.height()) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING, painter.width(),
                                         painter.height());
            textureW_ = painter.width();
            textureH_ = painter.height();
            if (!texture_) return;
        }
        // RGBA8888 is SDL's packed 0xRRGGBBAA, the painter's own layout: no conversion.
        SDL_UpdateTexture(texture_, nullptr, painter.pixels().data(), painter.width() * 4);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        const Letterbox box = Fit(outW, outH, painter.width(), painter.height());
        const SDL_FRect dest{box.x, box.y, box.w, box.h};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopyF(renderer_, texture_, nullptr, &dest);
        SDL_RenderPresent(renderer_);
    }

    // A point in window coordinates as logical screen pixels from the bottom-left.
    Vector2 ToScreen(float windowX, float windowY) const {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window_, &winW, &winH);
        const int lw = Screen::width(), lh = Screen::height();
        const Letterbox box = Fit(winW, winH, lw, lh);
        const float x = (windowX - box.x) * static_cast<float>(lw) / box.w;
        const float yFromTop = (windowY - box.y) * static_cast<float>(lh) / box.h;
        return {x, static_cast<float>(lh) - yFromTop};
    }

    // Finger positions come as fractions of the window.
    Vector2 FingerToScreen(float fx, float fy) const {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window_, &winW, &winH);
        return ToScreen(fx * static_cast<float>(winW), fy * static_cast<float>(winH));
    }

    Uint32 Id() const { return SDL_GetWindowID(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
};

// Turns SDL's events into input feeds and application notices.
class EventPump {
public:
    explicit EventPump(const Window& window) : window_(window) {}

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
            break;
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
    const Window& window_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseTouchDown_ = false;
    bool minimised_ = false;
};

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }



// Sleeps until the next frame is due at the target frame rate.
class FramePacer {
public:
    void Wait() {
        const int target = Time::targetFrameRate();
        const double period = 1.0 / (target > 0 ? target : kDefaultFrameRate);
        double now = Now();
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
        } else if (!Session::Begin(options, startScene, &error)) {
            std::fprintf(stderr, "holdout: %s\n", error.c_str());
        } else {
            EventPump events(window);
            FramePacer pacer;
            Painter painter(Screen::width(), Screen::height());
            double last = Now();
            bool first = true;
            while (true) {
                events.Poll();
                if (Session::ShouldStop()) break;
                const double now = Now();
                const int target = Time::targetFrameRate();
                double dt = first ? 1.0 / (target > 0 ? target : kDefaultFrameRate) : now - last;
                first = false;
                last = now;
                Session::Step(std::clamp(dt, 0.0, kMaxFrameSeconds));
                if (!events.minimised()) {
                    if (painter.width() != Screen::width() || painter.height() != Screen::height())
                        painter.Resize(Screen::width(), Screen::height());
                    FrameRenderer::Render(painter);
                    window.Present(painter);
                }
                pacer.Wait();
            }
            Session::End();
            exitCode = Session::ExitCode();
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return exitCode;
}

}  // namespace engine
