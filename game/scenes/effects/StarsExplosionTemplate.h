#pragma once
// The template "ParticleEffect_StarsExplosion": the stars burst that loot boxes place under their
// parent (a canvas object) when they are bumped open.
namespace game {

void RegisterStarsExplosionTemplate();

}  // namespace game
