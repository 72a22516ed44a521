/*
 * Gathers the expeditions' setup into two calls: one registers the templates and location scenes,
 * the other builds the main scene's screens and gives the map controller its travel panel.
 */
#include "game/scenes/expeditions/ExpeditionScenes.h"

#include "game/expeditions/LocationTravel_UI.h"
#include "game/expeditions/MapController.h"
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
    MapController* map = BuildWorldMap();
    map->locationTravel_Ui = BuildTravelPanel();
    BuildLocationDeathPanel();
    BuildLoseResourcesPanel();
}

}  // namespace game
