#pragma once
// The scene "ShelterWalkTest" (development builds): the real game from its start-up, which, once
// the save is loaded, builds the shelter up to four levels (a workshop, a storage room, a garden
// and a kitchen, skipping their builds) and sets the workshop working, so that the survivor's
// life in the shelter can be watched before the production rooms give him work of their own: he
// walks the levels, rides the elevator, works at the workshop's spot and leaves a room that
// starts an upgrade. It logs "ShelterWalkTest ready" when done. Run it with
// `holdout --scene ShelterWalkTest` on a data folder whose game has finished the first expedition.
namespace game {

void RegisterShelterWalkTestScene();

}  // namespace game
