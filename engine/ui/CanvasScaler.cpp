/*
 * Computes a canvas scale: a fixed factor, or the screen-to-reference ratios of width and height
 * combined by the match mode.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Reference sides that are not positive become 1, so the divisions below never divide by zero.
    const float rw = referenceResolution.x > 0 ? referenceResolution.x : 1.0f;
    const float rh = referenceResolution.y > 0 ? referenceResolution.y : 1.0f;
    const float sw = static_cast<float>(screenWidth) / rw;
    const float sh = static_cast<float>(screenHeight) / rh;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(sw, sh);
    case ScreenMatchMode::Shrink:
        return std::max(sw, sh);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // A blend in log space, so halfway between "twice as wide" and "half as tall" is 1.
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float logW = std::log2(sw), logH = std::log2(sh);
        // Ratios of 2 and 0.5 have logs 1 and -1; match 0.5 gives 2^0 = 1, where a plain average
        // would give 1.25.
        return std::pow(2.0f, logW + (logH - logW) * match);
    }
    }
}

}  // namespace engine
