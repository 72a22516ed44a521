#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// A phone held upright at the reference layout's size: headless runs and their screenshots. The
// window sets the size of its own drawable area.
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetSize(int width, int height) {
    // A test that changes the size gets the default back with the next runtime reset.
    static const bool hooked = [] {
        Runtime::AddResetHook([] { S() = ScreenState{}; });
        return true;
    }();
    (void)hooked;
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

Rect Screen::safeArea() { return Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height)); }

float Screen::dpi() { return 160.0f; }

}  // namespace engine
