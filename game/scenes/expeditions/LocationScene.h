#pragma once
// One location's scene: its world (background parts laid by the run, holders of loot boxes and
// enemies), the survivor walking with the location camera, the duel, and the location panel.
#include <string>

namespace game {

// Registers a builder under every location definition's scene name.
void RegisterLocationScenes();

}  // namespace game
