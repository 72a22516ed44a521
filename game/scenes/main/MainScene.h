#pragma once

namespace game {

// The scene "MainGameScene", loaded additively by the start-up.
void RegisterMainScene();

}  // namespace game
