#pragma once
// The scene "SurvivorTest" (development builds): the real game from its start-up, which, once the
// save is loaded, gives the storage the cells of three storage rooms (general, weapons, fridge) and
// stocks them, the backpack and the hands, so that the survivor's screens can be worked without
// building rooms first. Run it with `holdout --scene SurvivorTest` on a data folder whose game has
// finished the first expedition.
namespace game {

void RegisterSurvivorTestScene();

}  // namespace game
