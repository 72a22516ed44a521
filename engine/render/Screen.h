#pragma once
#include "engine/core/Math.h"

namespace engine {

// The size of the screen (the window's drawable area, or the headless screen).
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // The part of the screen free of notches and rounded corners; the whole screen here.
    static Rect safeArea();
    static float dpi();
};

}  // namespace engine
