#pragma once
// The expeditions as a designer would author them: the world map and the travel panel, the
// location death and lose-resources panels in the main scene; the looting panel by its address;
// and one scene per location, with its two background parts by address, its loot boxes and the
// survivor's walk.
namespace game {

// Templates, addresses and the location scenes' builders.
void RegisterExpeditionScenes();
// The main scene's expedition screens.
void BuildExpeditionScreens();

}  // namespace game
