#pragma once
// The location's death and lose-resources panels (main scene), and the looting panel made from its
// address the first time a box with an advertisement part is opened.
namespace game {

inline constexpr const char* LootingPanelAddress = "looting_panel";

void RegisterLootingPanel();
void BuildLocationDeathPanel();
void BuildLoseResourcesPanel();

}  // namespace game
