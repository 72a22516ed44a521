#pragma once
// "EffectsShowcase": the game's small visual effects on their own, to look at and tune: two light
// beams (a frustum and a cone) over a location backdrop, a steel plate with the fake specular gleam
// sweeping across it, and a loot crate whose button bursts the stars explosion.
namespace game {

void RegisterEffectsShowcase();

}  // namespace game
