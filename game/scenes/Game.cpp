#include "game/scenes/Game.h"

#include "game/scenes/loading/LoadingScene.h"

namespace game {

void RegisterGame() {
    RegisterLoadingScene();
}

const std::string& StartSceneName() {
    static const std::string name = "Loading";
    return name;
}

}  // namespace game
