#pragma once
// The game as the program sees it: everything it registers with the engine, and where it starts.
#include <string>

namespace game {

// Registers every scene, object template, resource and addressable asset of the game.
void RegisterGame();
// The scene the game starts in.
const std::string& StartSceneName();
// Validates every data file of the game; prints each problem and returns the exit code (0 or 1).
int CheckData();

}  // namespace game
