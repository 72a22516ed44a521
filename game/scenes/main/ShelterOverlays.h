#pragma once
// The tower's overlay layer and the overlays it places: the room creator's build and obstacle
// faces, each room's build, upgrade, idle and collect groups, and the collect bubble.
namespace game {

void BuildShelterOverlays();
void RegisterShelterOverlayTemplates();

}  // namespace game
