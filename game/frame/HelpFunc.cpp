/*
 * Evaluates easing curves that run from 0 at x = 0 to 1 at x = 1, picked by enumeration value, and
 * divides whole numbers rounding up.
 */
#include "game/frame/HelpFunc.h"

#include <cmath>

float HelpFunc::EaseInOutCirc(float x) {
    if (x < 0.5f) return (1.0f - std::sqrt(1.0f - (2.0f * x) * (2.0f * x))) / 2.0f;
    // At x = 0.5 back is 1 and the result 0.5, which is where the first half ends.
    const float back = 2.0f - 2.0f * x;
    return (std::sqrt(1.0f - back * back) + 1.0f) / 2.0f;
}

float HelpFunc::EaseOutQuad(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }

float HelpFunc::EaseOutCubic(float x) {
    const float rest = 1.0f - x;
    return 1.0f - rest * rest * rest;
}

float HelpFunc::EaseInQuart(float x) { return x * x * x * x; }

float HelpFunc::GetValueFor(EaseFunctions function, float x) {
    switch (function) {
    case EaseFunctions::EaseInOutCirc: return EaseInOutCirc(x);
    case EaseFunctions::EaseOutQuad: return EaseOutQuad(x);
    case EaseFunctions::EaseOutCubic: return EaseOutCubic(x);
    case EaseFunctions::EaseInQuart: return EaseInQuart(x);
    case EaseFunctions::Normal: break;
    }
    return x;
}

int HelpFunc::DivisionUp(int a, int b) {
    const int quotient = a / b;
    // 7 items in pages of 3 leave a remainder of 1 and need 3 pages; 6 leave none and need 2.
    return a - quotient * b > 0 ? quotient + 1 : quotient;
}
