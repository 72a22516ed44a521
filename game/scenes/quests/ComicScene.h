#pragma once
// "Comic": the intro comic on its own, with its music, to watch, skip and watch again.
namespace game {

void RegisterComicScene();

}  // namespace game
