#pragma once
// The fly-ins of the main scene: a gained item's icon flies to the HUD's storage button under a
// top panel with its count, and coins fly into a money counter that slides in.
#include "engine/ui/RectTransform.h"

namespace game {

void RegisterFlyInTemplates();
void BuildFlyInAnimators(engine::RectTransform* storageButton);

}  // namespace game
