#pragma once

namespace game {

// The scene "PlatformShowcase": the survivor's skeleton walking, idling and attacking with sound,
// a simulated rewarded advertisement that pays out, analytics events, a local notification and
// the debug options panel (F1). Run it with `holdout --scene PlatformShowcase`.
void RegisterPlatformShowcase();

}  // namespace game
