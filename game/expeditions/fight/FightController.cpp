#include "game/expeditions/fight/FightController.h"

#include "game/expeditions/fight/EnemyController.h"
#include "game/player/AnimationController.h"

engine::Event<> FightController::SkillStateFinished;
engine::Event<SpecialItemType> FightController::SkillUsed;

void FightController::SetActualEnemy(EnemyController* enemy) {
    _lastEnemy = _actualEnemy;
    _actualEnemy = enemy;
}
void FightController::SetEnemyAnimationController(AnimationController* controller) { _enemyAnimationController = controller; }
void FightController::SetPlayerAnimationController(AnimationController* controller) { _playerAnimationController = controller; }
void FightController::StartFight() {}
void FightController::StartFightAfterDie() { StartFight(); }
void FightController::UsePlayerSpecialItem(SpecialItemType) {}
void FightController::EndFight() {}
float FightController::TryChangeDmgFromBuff(float dmg, Enums::BuffType) const { return dmg; }
float FightController::TryChangeDmgFromBuff(float dmg, Enums::BuffType, const RandomBuffTable&) { return dmg; }
float FightController::GetActualPlayerDmg() const { return 0; }
float FightController::GetActualEnemyDmg() const { return 0; }
float FightController::GetStunDuration() const { return 0; }
void FightController::SetEnemyStun() {}
void FightController::SetEnemyDmgOverTime(SpecialItemType) {}
void FightController::SetPlayerDmgOverTime(SpecialItemType) {}
void FightController::TryStopBashSequence() {}
void FightController::TryStopFlashbangSequence() {}
void FightController::InvokeSkillUsed(SpecialItemType type) { SkillUsed.Invoke(type); }
void FightController::InvokeSkillUseFinishEvent() {}
void FightController::InvokeFightFinishEvent() { FightFinish.Invoke(); }
void FightController::WinFight() {}
void FightController::LostFight() {}
bool FightController::IsPlayerDead() const { return false; }
bool FightController::IsEnemyDead() const { return false; }
void FightController::Update() {}
