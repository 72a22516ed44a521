/*
 * Gathers the game's registrations in one call, data resources first, then the item template,
 * scenes, fighter templates and showcases, and supplies the name of the scene to start with. A new
 * scene or template of this kind needs its own call in RegisterGame.
 */
#include "game/scenes/Game.h"

#include "game/frame/data/GameDataLoader.h"
#include "game/scenes/items/SlotItemTemplate.h"
#include "game/scenes/loading/LoadingScene.h"
#include "game/scenes/main/MainScene.h"
#include "game/scenes/animationtest/AnimationTestScene.h"
#include "game/scenes/characters/FighterTemplates.h"
#include "game/scenes/effects/EffectsShowcase.h"
#include "game/scenes/fight/EnemyTemplates.h"
#include "game/scenes/fight/FightScene.h"
#include "game/scenes/fight/ThrownTemplates.h"
#include "game/scenes/fighttest/FightTestScene.h"
#include "game/scenes/platform/PlatformShowcase.h"
#include "game/scenes/quests/ComicScene.h"
#include "game/scenes/showcase/FrameKitShowcase.h"
#include "game/scenes/showcase/ShowcaseScene.h"
#include "game/scenes/shelterwalktest/ShelterWalkTestScene.h"
#include "game/scenes/survivortest/SurvivorTestScene.h"

namespace game {

void RegisterGame() {
    GameDataLoader::RegisterResources();
    RegisterSlotItemTemplate();
    RegisterLoadingScene();
    RegisterMainScene();
    RegisterShowcaseScene();
    RegisterPlatformShowcase();
    RegisterFighterTemplates();
    RegisterThrownTemplates();
    RegisterEnemyTemplates();
#if defined(HOLDOUT_DEV_TOOLS) && HOLDOUT_DEV_TOOLS
    // These scenes exist only in builds where the macro is defined and non-zero; defining it as 0
    // leaves them out. The fighter, thrown and enemy templates above are registered either way.
    RegisterFightTestScene();
    RegisterAnimationTestScene();
    RegisterSurvivorTestScene();
    RegisterShelterWalkTestScene();
    RegisterFightScene();
#endif
    RegisterFrameKitShowcase();
    RegisterComicScene();
    RegisterEffectsShowcase();
}

const std::string& StartSceneName() {
    // Static storage keeps the returned reference valid after the function returns.
    static const std::string name = "Loading";
    return name;
}

}  // namespace game
