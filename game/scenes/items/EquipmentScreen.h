#pragma once
// The equipment screen of the main scene: a window holding the item hub's containers. It starts
// closed (its canvas off); the screen's own behaviour comes with the inventory-screen issue.
namespace game {

void BuildEquipmentScreen();

}  // namespace game
