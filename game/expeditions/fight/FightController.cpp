/*
 * Runs the real-time duel between the survivor and the current enemy, frame by frame. The enemy
 * and both animation controllers must be set before Update does any work, and StartFight arms the
 * cooldowns and clears the state of the last fight. Update then applies burns, checks for a death,
 * and lets each side strike when its cooldown has run out; ordinary blows do their damage in a
 * callback given to the animation. A death stops the loop, announces the end and starts a routine
 * that plays the ending and reports the result to the location.
 */
#include "game/expeditions/fight/FightController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/expeditions/SkillsModel.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightSlotsController_UI.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/frame/data/SpecialWeaponsSettings.h"
#include "game/items/EquipmentManager.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"

// These events are static, so a listener subscribes once and hears whichever controller raises
// them.
engine::Event<> FightController::SkillStateFinished;
engine::Event<SpecialItemType> FightController::SkillUsed;
engine::Event<SpecialItemType> FightController::SkillUseRefused;

namespace {

// Every enemy turns one attack in five into a bash, whatever its definition says.
constexpr float kEnemyBashChance = 0.2f;
constexpr double kEndPauseSeconds = 0.4;
// Given to a survivor who enters a fight with no health, so that the death check in the first
// Update does not end it at once.
constexpr float kRevivalHealth = 0.01f;

// A missing controller, weapon or animation data all mean bare hands, so an attack animation can
// be chosen in every case.
WeaponType WeaponTypeOf(const AnimationController* controller) {
    const WeaponItemData* weapon = controller ? controller->currentWeapon : nullptr;
    return weapon && weapon->animationData ? weapon->animationData->weaponType : WeaponType::Hands;
}

const SkillsSettings* Skills() {
    return GameManager::HasInstance() ? GameManager::instance().skillsSettings : nullptr;
}

// Callers receive a reference, so the empty table has to be static to outlive the call.
const RandomBuffTable& NoBuffs() {
    static const RandomBuffTable empty;
    return empty;
}

}  // namespace

// --- set-up -------------------------------------------------------------------------------------------

void FightController::SetActualEnemy(EnemyController* enemy) {
    // The previous enemy is remembered because its body may still lie on the ground; WinFight
    // deletes it once the next one is beaten.
    _lastEnemy = _actualEnemy;
    _actualEnemy = enemy;
}

void FightController::SetEnemyAnimationController(AnimationController* controller) { _enemyAnimationController = controller; }

void FightController::SetPlayerAnimationController(AnimationController* controller) { _playerAnimationController = controller; }

// --- the fight ------------------------------------------------------------------------------------------

bool FightController::IsPlayerDead() const { return PlayerManager::instance().GetHealthAmount() <= 0; }

bool FightController::IsEnemyDead() const { return _actualEnemy && _actualEnemy->GetCurrentHp() <= 0; }

// Asked again when a blow lands, since either side may have died or the fight may have ended after
// the swing began.
bool FightController::CanLand() const { return !_isFightFinished && !IsPlayerDead() && _actualEnemy && !IsEnemyDead(); }

void FightController::InitializeWeaponCooldown() {
    if (const EnemyData* data = _actualEnemy ? _actualEnemy->enemyData : nullptr)
        _enemyTmpCooldown = data->weapon ? data->weapon->cooldown : data->cooldown;
    if (const WeaponItemData* weapon = EquipmentManager::instance().GetEquipedWeapon()) _playerTmpCooldown = weapon->cooldown;
}

void FightController::StartFight() {
    PlayerManager& player = PlayerManager::instance();
    // Health must be above zero before the first Update, which treats zero as a lost fight.
    if (IsPlayerDead()) player.AddHealth(kRevivalHealth);
    InitializeWeaponCooldown();
    if (location) location->SetWalkerFight(true);
    if (_actualEnemy) _actualEnemy->DisplayHpBar();
    for (AnimationController* side : {_playerAnimationController.get(), _enemyAnimationController.get()}) {
        if (!side) continue;
        side->ResetBlockedAnimationState();
        side->PlayIdleWeaponAnim();
        side->DisplayWeapon(true);
    }
    _fightStarted = true;
    _pauseFight = false;
    _isFightFinished = false;
    // Both sides begin with a full cooldown, so neither strikes in the first moment. The values
    // copied here were refreshed by InitializeWeaponCooldown above.
    _playerCooldownLeft = _playerTmpCooldown;
    _enemyCooldownLeft = _enemyTmpCooldown;
    _enemySkillInUse.reset();
}

// StartFight does not touch the enemy's health, so the fight goes on with the health the enemy had
// left.
void FightController::StartFightAfterDie() {
    StartFight();
    if (FightSlotsController_UI* slots = fightSlotsController_UI.get()) slots->HideAdButtons(_canUseSpecialitemFromAd);
}

void FightController::Update() {
    if (!_fightStarted || _pauseFight || _isFightFinished) return;
    if (!_actualEnemy || !_playerAnimationController || !_enemyAnimationController) return;
    const float dt = engine::Time::deltaTime();
    // Burns tick before the death check, so a kill by fire ends the fight in the same frame.
    HandleEnemyDmgOverTime(dt);
    HandlePlayerDmgOverTime(dt);
    // The survivor's cooldown stands still while attacking is not allowed, so time spent in that
    // state does not bring the next blow closer.
    if (CanPlayerProceedAttack()) _playerCooldownLeft -= dt;
    if (IsPlayerDead() || IsEnemyDead()) {
        // Clearing the flag makes later frames return at the top, so the ending is started once.
        _fightStarted = false;
        // A dead enemy wins over a dead survivor in the same frame.
        if (IsEnemyDead()) {
            TryStopBashSequence();
            TryStopFlashbangSequence();
            _endRoutine = StartCoroutine(OnPlayerWin());
        } else {
            _endRoutine = StartCoroutine(OnEnemyWin());
        }
        EndFight();
    }
    HandlePlayerAttack();
    HandleEnemyAttack();
    HandleEnemyStunAndCooldown(dt);
}

void FightController::HandlePlayerAttack() {
    // The cooldown has to fall below zero, not just reach it. From 1.0 in steps of 0.25 it stands
    // at 0 after four frames, and the blow comes in the fifth.
    if (IsPlayerDead() || _playerCooldownLeft >= 0 || !CanPlayerProceedAttack()) return;
    _playerCooldownLeft = _playerTmpCooldown;
    engine::Ref<FightController> self(this);
    // The damage waits in the callback for the animation to deliver it. The controller is held by
    // a Ref there, because it may be destroyed while the swing is still playing.
    _playerAnimationController->PlayAttackAnimTest(_enemyAnimationController.get(), WeaponTypeOf(_playerAnimationController.get()),
                                                   [self] {
                                                       FightController* fight = self.get();
                                                       if (!fight || !fight->CanLand()) return;
                                                       // Damage is worked out before the weapon takes wear,
                                                       // so the blow counts with the weapon as it was when
                                                       // it landed.
                                                       fight->_actualEnemy->DoDmg(fight->GetActualPlayerDmg(), false);
                                                       EquipmentManager::instance().LostEquipedWeaponCondition();
                                                   });
}

void FightController::HandleEnemyAttack() {
    if (!_actualEnemy || _actualEnemy->GetCurrentHp() <= 0 || _enemyCooldownLeft >= 0 || !CanEnemyProceedAttack()) return;
    // Reset before the roll, so a bash costs the enemy the same cooldown as an ordinary attack.
    _enemyCooldownLeft = _enemyTmpCooldown;
    if (engine::Random::Range(0.0f, 1.0f) < kEnemyBashChance) {
        TriggerEnemyBash();
        return;
    }
    engine::Ref<FightController> self(this);
    _enemyAnimationController->PlayAttackAnimTest(_playerAnimationController.get(), WeaponTypeOf(_enemyAnimationController.get()),
                                                  [self] {
                                                      FightController* fight = self.get();
                                                      if (!fight || !fight->CanLand()) return;
                                                      fight->HurtPlayer(fight->GetActualEnemyDmg(), false);
                                                  });
}

// Ordinary blows and burn ticks both come through here, so each of them also wears the survivor's
// armour.
void FightController::HurtPlayer(float damage, bool special) {
    PlayerManager::instance().ConsumeHealth(damage, _playerAnimationController.get(), special);
    EquipmentManager::instance().LostEquipedArmorCondition();
}

void FightController::HandleEnemyStunAndCooldown(float dt) {
    // A stun freezes the attack cooldown: an enemy stunned with 0.5 seconds to go still has 0.5
    // when the stun ends. The frame in which it ends counts toward the stun alone.
    if (_enemyStunTimeLeft > 0) {
        _enemyStunTimeLeft -= dt;
        if (_enemyStunTimeLeft <= 0 && _enemyAnimationController) _enemyAnimationController->EnableStunAlert(false);
    } else if (CanEnemyProceedAttack() && !IsEnemyDuringSpecialAttack()) {
        _enemyCooldownLeft -= dt;
    }
}

// A pause makes Update return early, so burns, the stun and both cooldowns stand still together.
void FightController::PauseFight(bool pause) { _pauseFight = pause; }

void FightController::EndFight() {
    engine::Debug::Log("FC -- EndFight");
    InvokeFightFinishEvent();
    TryStopFlashbangSequence();
    TryStopBashSequence();
    // From here CanLand refuses blows whose animation is still running, so neither side is hurt
    // after the end. Listeners of the finish event have already run by this point.
    _isFightFinished = true;
}

// --- damage ---------------------------------------------------------------------------------------------

float FightController::TryChangeDmgFromBuff(float dmg, Enums::BuffType buffType) const {
    // Without a location there are no buffs, and the damage comes back unchanged.
    return TryChangeDmgFromBuff(dmg, buffType, location ? location->RandomBuffModel() : NoBuffs());
}

// Applies one buff as a percentage, lowering damage for Defence and raising it for other kinds. A
// damage of 0.4 with a value of 20 becomes 0.48 under Attack and 0.32 under Defence. Rounding and
// limits apply only when a buff is found; without one the input is returned exactly as given.
float FightController::TryChangeDmgFromBuff(float dmg, Enums::BuffType buffType, const RandomBuffTable& buffs) {
    const auto found = buffs.find(buffType);
    if (found == buffs.end()) return dmg;
    const float sign = buffType == Enums::BuffType::Defence ? -1.0f : 1.0f;
    const float changed = dmg * (1 + sign * found->second.IncreaseValue / 100);
    // Two decimals, halves to even (the default rounding mode).
    const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(changed) * 100) / 100);
    // Even a Defence value of 100 or more leaves a hit of 0.02, so a buff cannot make the survivor
    // immune. At the other end, 0.9 raised by 20 percent would be 1.08 and is cut to 1.
    if (rounded < 0.02f) return 0.02f;
    if (rounded > 1.0f) return 1.0f;
    return rounded;
}

float FightController::GetActualPlayerDmg() const {
    const WeaponItemData* weapon = EquipmentManager::instance().GetEquipedWeapon();
    const PlayerManager& player = PlayerManager::instance();
    // Training strength adds to the bare-handed base only; an equipped weapon replaces both with
    // its own damage.
    const float dmg = weapon ? weapon->dmgValue : player.GetBaseDmgValue() + player.trainingStrength;
    return TryChangeDmgFromBuff(dmg, Enums::BuffType::Attack);
}

float FightController::GetActualEnemyDmg() const {
    const EnemyData* data = _actualEnemy ? _actualEnemy->enemyData : nullptr;
    // This returns before the buff step, whose lower limit would otherwise turn the zero into
    // 0.02.
    if (!data || !data->weapon) return 0;
    // Fists roll a new value between the definition's limits on each call, while other weapons
    // deal a fixed amount.
    const float dmg = data->weapon->name == "Fist" ? engine::Random::Range(data->minDmgFromRC, data->maxDmgFromRC)
                                                  : data->weapon->dmgValue;
    return TryChangeDmgFromBuff(dmg, Enums::BuffType::Defence);
}

float FightController::GetStunDuration() const {
    const SkillsSettings* skills = Skills();
    const SkillsSettings::SkillSetup* setup = skills ? skills->GetSkillSetup(SpecialItemType::Flashbang) : nullptr;
    if (!setup) return 0;
    GameManager& game = GameManager::instance();
    // Without a skills model the duration is read for level 0.
    const int level = game.skillsModel ? game.skillsModel->GetSkillData(SpecialItemType::Flashbang).level : 0;
    return setup->GetCurrentSkillEffectDuration(level);
}

void FightController::SetEnemyStun() {
    if (_enemyAnimationController) _enemyAnimationController->EnableStunAlert(true);
    // The time is set and not added, so a second stun restarts the countdown instead of extending
    // it.
    _enemyStunTimeLeft = GetStunDuration();
}

// Sets the enemy alight from the Molotov settings; other item types are ignored. The tick damage
// is fixed here with the SkillDamage buff applied, so later ticks do not look at the buffs again.
// Another throw restarts the duration and does not stack a second burn.
void FightController::SetEnemyDmgOverTime(SpecialItemType type) {
    if (type != SpecialItemType::Molotov) return;
    const SpecialWeaponsSettings* molotov = GameDataManager::instance().GetSpecialItemSetting(SpecialItemType::Molotov);
    if (!molotov) return;
    _enemyDmgOverTime = molotov->workTime;
    _enemyDmgOverTimeTicks = molotov->ticksTime;
    _enemyDmgOverDmg = TryChangeDmgFromBuff(molotov->dmgOrHealthRegen, Enums::BuffType::SkillDamage);
    _enemyDmgOverTimeTimer = 0;
    _enemyDmgOver = true;
}

void FightController::SetPlayerDmgOverTime(SpecialItemType type) {
    if (type != SpecialItemType::Molotov) return;
    const SpecialWeaponsSettings* molotov = GameDataManager::instance().GetSpecialItemSetting(SpecialItemType::Molotov);
    if (!molotov) return;
    _playerDmgOverTime = molotov->workTime;
    _playerDmgOverTimeTicks = molotov->ticksTime;
    // The survivor's burn is reduced by the Defence buff, where the enemy's is raised by
    // SkillDamage.
    _playerDmgOverDmg = TryChangeDmgFromBuff(molotov->dmgOrHealthRegen, Enums::BuffType::Defence);
    _playerDmgOverTimeTimer = 0;
    _playerDmgOver = true;
}

void FightController::HandleEnemyDmgOverTime(float dt) {
    if (!_enemyDmgOver) return;
    _enemyDmgOverTimeTimer += dt;
    _enemyDmgOverTimeTicksTimer += dt;
    // The tick is tested before the duration, so a tick due at the very end still lands. With a
    // work time of 3, ticks every 1 and frames of 0.5, hits come at 1, 2 and 3, and then the burn
    // stops.
    if (_enemyDmgOverTimeTicksTimer >= _enemyDmgOverTimeTicks) {
        _enemyDmgOverTimeTicksTimer = 0;
        // DoDmg returns the health left, so a killing tick puts the fire out at once.
        if (_actualEnemy && _actualEnemy->DoDmg(_enemyDmgOverDmg, false) <= 0) _enemyDmgOver = false;
    }
    if (_enemyDmgOverTimeTimer >= _enemyDmgOverTime) _enemyDmgOver = false;
}

void FightController::HandlePlayerDmgOverTime(float dt) {
    if (!_playerDmgOver) return;
    _playerDmgOverTimeTimer += dt;
    _playerDmgOverTimeTicksTimer += dt;
    if (_playerDmgOverTimeTicksTimer >= _playerDmgOverTimeTicks) {
        _playerDmgOverTimeTicksTimer = 0;
        HurtPlayer(_playerDmgOverDmg, false);
        // Stops the burn on death, so it does not go on ticking if the fight is resumed.
        if (IsPlayerDead()) _playerDmgOver = false;
    }
    if (_playerDmgOverTimeTimer >= _playerDmgOverTime) _playerDmgOver = false;
}

// --- events and the end -----------------------------------------------------------------------------------

void FightController::InvokeSkillUsed(SpecialItemType type) { SkillUsed.Invoke(type); }

void FightController::InvokeSkillUseFinishEvent() {
    // Cleared before the event is raised, so listeners already see that no skill is in use.
    _playerSkillInUse.reset();
    SkillStateFinished.Invoke();
}

void FightController::InvokeFightFinishEvent() { FightFinish.Invoke(); }

engine::Routine FightController::OnPlayerWin() {
    // Local Refs are kept because the members may be set to other controllers during the waits,
    // and the objects may be destroyed. They are therefore tested again after each wait.
    engine::Ref<AnimationController> survivor = _playerAnimationController;
    engine::Ref<AnimationController> enemy = _enemyAnimationController;
    enemy->EnableStunAlert(false);
    enemy->EnableBashAlert(false);
    co_await engine::RealSeconds(kEndPauseSeconds);
    if (!survivor || !enemy) co_return;
    survivor->DisplayWeapon(true);
    enemy->DisplayWeapon(false);
    if (_actualEnemy) _actualEnemy->HideHpBar();
    // Started first and awaited by its handle, so no temporary lives across the wait.
    const engine::RoutineHandle falling = enemy->StartCoroutine(enemy->PLayDeathAnimCourentine());
    co_await falling;
    if (!survivor) co_return;
    survivor->PlayWinPoseAnim();
    // Runs after the death animation, so the location hears of the win once the enemy has fallen.
    WinFight();
}

engine::Routine FightController::OnEnemyWin() {
    engine::Ref<AnimationController> survivor = _playerAnimationController;
    co_await engine::RealSeconds(kEndPauseSeconds);
    if (survivor) survivor->DisplayWeapon(false);
    // One more frame passes between hiding the weapon and telling the location of the death.
    co_await engine::NextFrame();
    LostFight();
}

// Reports the win and tidies up the bodies. The beaten enemy is read before WhenWin, so the steps
// after it keep to this enemy whatever the location sets meanwhile. The body from the previous
// fight is deleted, and the new one stays on the ground with its collider off.
void FightController::WinFight() {
    if (location) location->SetWalkerFight(false);
    EnemyController* beaten = _actualEnemy.get();
    if (location) location->WhenWin(beaten);
    // The comparison keeps the body just beaten from being deleted when the same enemy was set
    // twice in a row.
    if (EnemyController* last = _lastEnemy.get(); last && last != beaten) last->DeleteEnemy();
    if (beaten) beaten->DeactivateEnemy();
}

// The enemy is neither deactivated nor deleted here, so it can be fought again after a revival.
void FightController::LostFight() {
    if (location) location->WhenDeath();
}
