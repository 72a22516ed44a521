#pragma once
// The skills panel of the fights: one round button per fight skill along the bottom of the screen
// (bash, molotov, med-kit, flashbang), each with its icon, ammunition tag, cooldown and busy covers
// and its name. Paths: `<parent>/SkillsPanel/BashButton` (`MolotovButton`, `MedkitButton`,
// `FlashbangButton`).
#include "engine/runtime/Transform.h"

class FightController;
class SkillController;
class SkillsPanel_UI;

namespace game {

SkillsPanel_UI* BuildSkillsPanel(engine::Transform* parent, SkillController* controller, FightController* fight);

}  // namespace game
