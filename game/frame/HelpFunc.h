#pragma once
// The easing functions that animations and panels of every subsystem share, and the rounding-up
// division the storage pages use. Every function takes x in [0, 1].
#include <cstdint>

enum class EaseFunctions : int32_t {
    Normal = 0,
    EaseInOutCirc = 1,
    EaseOutQuad = 2,
    EaseOutCubic = 3,
    EaseInQuart = 4,
};

class HelpFunc {
public:
    static float EaseInOutCirc(float x);
    static float EaseOutQuad(float x);
    static float EaseOutCubic(float x);
    static float EaseInQuart(float x);
    // The matching function; Normal, and any value the enumeration does not list, give x.
    static float GetValueFor(EaseFunctions function, float x);
    // a / b rounded up: the number of pages of b cells that a items need. b must be positive.
    static int DivisionUp(int a, int b);
};
