#pragma once
// The level-up panel, loaded on first use by its asset address "levelup_panel", and the templates
// of its room and reward cards.
namespace game {

void RegisterLevelupPanel();

}  // namespace game
