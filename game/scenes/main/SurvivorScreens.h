#pragma once
// The survivor's screens of the main scene: the HUD, the details and death panels and the fly-ins;
// and the templates they load later (the level-up panel, the fly-in pieces).
namespace game {

void RegisterSurvivorTemplates();
void BuildSurvivorScreens();

}  // namespace game
