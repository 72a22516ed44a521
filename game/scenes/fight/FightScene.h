#pragma once
// The scene "Fight" (development builds): the real game from its start-up, which, once the save is
// loaded, hides the shelter and opens the fight arena (FightArena.h) over it, the survivor armed with
// the weapon in its hands (a machete when the hands hold none) against each enemy of the locations
// in turn. It logs "Fight arena ready" when the first enemy stands. Run it with
// `holdout --scene Fight` on a data folder whose game has finished the first expedition.
//
// Script paths: `FightUI/NamePlate/Choice/PrevEnemy` (`NextEnemy`, `FightButton`),
// `FightUI/DefeatBanner/Window/TryAgain`, `WinPanel/Panel/Window/ConfirmButton`.
namespace game {

void RegisterFightScene();

}  // namespace game
