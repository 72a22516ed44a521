/*
 * Runs the builders of the survivor's panels in a fixed order: the HUD comes first because its
 * storage button is handed to the fly-in animators.
 */
#include "game/scenes/main/SurvivorScreens.h"

#include "game/scenes/main/FlyInAnimators.h"
#include "game/scenes/main/HudBuilder.h"
#include "game/scenes/main/LevelupPanel.h"
#include "game/scenes/main/PlayerPanels.h"

namespace game {

void RegisterSurvivorTemplates() {
    RegisterLevelupPanel();
    RegisterFlyInTemplates();
}

void BuildSurvivorScreens() {
    const HudParts hud = BuildHud();
    BuildPlayerStatsDetails();
    BuildDeathPanel();
    BuildFlyInAnimators(hud.storageButton);
}

}  // namespace game
