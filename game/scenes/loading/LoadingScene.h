#pragma once

namespace game {

// The scene "Loading", where every run starts.
void RegisterLoadingScene();

}  // namespace game
