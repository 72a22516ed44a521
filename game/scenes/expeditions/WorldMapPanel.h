#pragma once
// The world map (three map parts climbing from the outskirts to the frontier, a button per
// location) and the travel panel.
class LocationTravel_UI;
class MapController;

namespace game {

void RegisterWorldMapTemplates();
MapController* BuildWorldMap();
LocationTravel_UI* BuildTravelPanel();

}  // namespace game
