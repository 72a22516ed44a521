#pragma once
// What the fights need of the location run they belong to: the location's controller implements it
// (and a test or the fight scene can stand in for it). The fight controller, every enemy and the
// win panel hold the location they were placed on.
//
// - `WhenFindEnemy`: the survivor touched the enemy; the location sets the fight up and starts it.
//   Called once per enemy, by the enemy itself.
// - `WhenWin`: the fight was won against that enemy (the room is counted, the risk raised, the win
//   panel opened, the next room placed, ...). `WhenDeath`: the survivor died in the fight.
// - `WhenConfirmEndFight`: the win panel's confirm; the found-items area receives the drop cells.
// - `SetWalkerFight`: the walker's fighting mark (`LocationPlayerMove.isFight`).
// - `RandomBuffModel`: the expedition buffs taken on this visit, by kind.
#include <map>
#include <vector>

#include "game/frame/data/BuffSettings.h"
#include "game/frame/data/ExpeditionEnums.h"

class EnemyController;
class SlotItem;

using RandomBuffTable = std::map<Enums::BuffType, BuffSettings::BuffModel>;

class IFightLocation {
public:
    virtual ~IFightLocation() = default;
    virtual void WhenFindEnemy(EnemyController* enemy) = 0;
    virtual void WhenWin(EnemyController* enemy) = 0;
    virtual void WhenDeath() = 0;
    virtual void WhenConfirmEndFight(const std::vector<SlotItem*>& slots) = 0;
    virtual void SetWalkerFight(bool value) = 0;
    virtual const RandomBuffTable& RandomBuffModel() const = 0;
};
