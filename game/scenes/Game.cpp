#include "game/scenes/Game.h"

#include "game/frame/data/GameDataLoader.h"
#include "game/scenes/items/SlotItemTemplate.h"
#include "game/scenes/loading/LoadingScene.h"
#include "game/scenes/main/MainScene.h"
#include "game/scenes/platform/PlatformShowcase.h"
#include "game/scenes/showcase/FrameKitShowcase.h"
#include "game/scenes/showcase/ShowcaseScene.h"

namespace game {

void RegisterGame() {
    GameDataLoader::RegisterResources();
    RegisterSlotItemTemplate();
    RegisterLoadingScene();
    RegisterMainScene();
    RegisterShowcaseScene();
    RegisterPlatformShowcase();
    RegisterFrameKitShowcase();
}

const std::string& StartSceneName() {
    static const std::string name = "Loading";
    return name;
}

}  // namespace game
