#include "game/scenes/loading/LoadingScene.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"

namespace game {

void RegisterLoadingScene() {
    engine::SceneManager::RegisterBuilder("Loading", [](engine::Scene&) { engine::GameObject::Create("LoadGame"); });
}

}  // namespace game
