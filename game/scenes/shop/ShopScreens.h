#pragma once
// The shop of the main scene: the shop window with its two tabs and offer tiles, and the two
// package windows (beginner and recovery) that the HUD's pack buttons open.
namespace game {

void RegisterShopTemplates();
void BuildShopScreens();

}  // namespace game
