#pragma once
// The survivor's panels of the main scene: the death panel with its respawn and revive choices,
// and the survivor's details with the level, the armour worn, the weapon and the three numbers.
class DeathPanel_UI;
class PlayerStatsDetails_UI;

namespace game {

DeathPanel_UI* BuildDeathPanel();
PlayerStatsDetails_UI* BuildPlayerStatsDetails();

}  // namespace game
