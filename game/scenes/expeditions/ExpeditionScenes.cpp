#include "game/scenes/expeditions/ExpeditionScenes.h"

#include "game/scenes/expeditions/ExpeditionPanels.h"
#include "game/scenes/expeditions/LocationScene.h"
#include "game/scenes/expeditions/WorldMapPanel.h"

namespace game {

void RegisterExpeditionScenes() {
    RegisterWorldMapTemplates();
    RegisterLootingPanel();
    RegisterLocationScenes();
}

void BuildExpeditionScreens() {
    BuildWorldMap();
    BuildTravelPanel();
    BuildLocationDeathPanel();
    BuildLoseResourcesPanel();
}

}  // namespace game
