#pragma once
// The shelter in the world: the shelter camera with its drag-scrolling, the surface with its two
// houses, the ground cut away down to the bedrock, the tower with its rooms container, the
// obstacles and the elevator cabin; and the templates the tower places (the build site, the
// obstacles, the rooms and their overlays).
namespace game {

// The world, the tower's overlay layer, the room shop and the room popups.
void BuildShelter();
void BuildShelterWorld();
void RegisterShelterTemplates();

}  // namespace game
