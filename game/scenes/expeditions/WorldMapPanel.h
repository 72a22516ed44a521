#pragma once
// The world map (three map parts climbing from the outskirts to the frontier, a button per
// location) and the travel panel.
namespace game {

void RegisterWorldMapTemplates();
void BuildWorldMap();
void BuildTravelPanel();

}  // namespace game
