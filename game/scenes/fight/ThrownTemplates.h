#pragma once
// The thrown items of the fights as a designer would author them: "fight/grenade" (a
// GrenadeScript), "fight/molotov" and "fight/flashbang" (MolotovScripts), each with its flying
// picture, trail, explosion, spilt fuel and fire (the flashbang's fire is its lingering flash); and
// the survivor's flight path of throws, from the hand to the enemy's feet.
class AnimationController;

namespace game {

void RegisterThrownTemplates();
// Gives the fighter its flight path of throws, towards the side it faces at first (+x).
void AddThrowPath(AnimationController* fighter);

}  // namespace game
