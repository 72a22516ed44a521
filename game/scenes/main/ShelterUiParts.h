#pragma once
// Builder helpers of the shelter's panels.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::shelter {

// The label (and its drop shadow) shrinks to fit its rect instead of wrapping: names and captions
// that must stay on one line at every screen size.
void FitToWidth(engine::Text* label, int minSize = 18);
void FitCaption(const engine::Button* button, int minSize = 18);

}  // namespace game::shelter
