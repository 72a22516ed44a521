#pragma once
// The animated characters as a designer would author them: a skeleton with its AnimationController
// and every point the fight effects hang on (hands, muzzles, hit point, trail, icons, damage
// numbers, shadow), the weapon elements of each weapon kind, and the weapon views.
//
// Templates: "characters/survivor"; "enemies/raider", "enemies/brute", "enemies/mutant_dog" (the
// enemies' `enemyPrefab`); "weapons/desert_eagle" (a gun view) and "weapons/fire_axe" (a melee view);
// "ui/damage_text" (one damage number).
#include <string>

#include "engine/runtime/Transform.h"

class AnimationController;

namespace game {

// Draw order of the fighters: an enemy's renderers sit this far above the survivor's.
constexpr int kEnemySortingOffset = 20;

void RegisterFighterTemplates();

// Builds a fighter of the named skeleton under `parent`; its renderers sort from `sortingOrder` up.
// `skin` names one of the skeleton's looks (empty: its default one).
AnimationController* BuildFighter(const std::string& name, const std::string& skeleton, engine::Transform* parent,
                                  int sortingOrder, const std::string& skin = "");

}  // namespace game
