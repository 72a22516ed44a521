// The special actions of FightController: the survivor's bash, flashbang, med-kit and molotov, and
// the enemy's bash with its warning. Each takes effect only while the fight goes on and both sides
// stand; one whose moment comes later is dropped, and the survivor is free to act again.
#include <memory>

#include "engine/runtime/Routine.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightController.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/frame/data/SpecialWeaponsSettings.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"

namespace {

// Real time in which the survivor can cut the bash off before the enemy's swing even begins.
constexpr double kEnemyBashWarningSeconds = 0.7;

// Used by both sides' bashes. Without a GameManager or its skills settings the factor is 2, so an
// ordinary blow of 0.1 becomes a bash of 0.2, before any buff or armour.
float BashMultiplier() {
    const SkillsSettings* skills = GameManager::HasInstance() ? GameManager::instance().skillsSettings : nullptr;
    return skills ? skills->enemyBashDamageMultiplier : 2.0f;
}

}  // namespace

bool FightController::CanUsePlayerSpecialItem(SpecialItemType type) const {
    // The sequences use both animation controllers without a check before their first wait, so
    // this test must keep refusing when either one is missing.
    if (IsEnemyDead() || IsPlayerDead() || !_actualEnemy || !_playerAnimationController || !_enemyAnimationController) return false;
    // A grenade acts in no fight.
    return type == SpecialItemType::Medkit || type == SpecialItemType::Molotov || type == SpecialItemType::Bash ||
           type == SpecialItemType::Flashbang;
}

void FightController::UsePlayerSpecialItem(SpecialItemType type) {
    // The caller must hear of a refusal, or its buttons would stay busy for the rest of the fight.
    if (!CanUsePlayerSpecialItem(type)) {
        SkillUseRefused.Invoke(type);
        return;
    }
    switch (type) {
        case SpecialItemType::Medkit: TriggerMedKit(); break;
        case SpecialItemType::Molotov: TriggerMolotov(); break;
        case SpecialItemType::Bash: TriggerBash(); break;
        case SpecialItemType::Flashbang: TriggerFlashbang(); break;
        // Not reached: the check above lets through just the four kinds handled here.
        default: break;
    }
}

void FightController::DropSpecialAction() {
    // The kind is copied and the field cleared before the event goes out, so a listener already
    // finds the survivor free. With no action in use nothing is raised.
    const std::optional<SpecialItemType> dropped = _playerSkillInUse;
    _playerSkillInUse.reset();
    if (dropped) SkillUseRefused.Invoke(*dropped);
}

GrenadesFlightPath* FightController::PlayerFlightPath() const {
    return _playerAnimationController ? _playerAnimationController->grenades.get() : nullptr;
}

// --- the survivor's bash -------------------------------------------------------------------------------

void FightController::TriggerBash() {
    // Each of the survivor's special actions first cuts off an enemy bash in progress, in its
    // warning or in its swing. This is how a quick reaction avoids the blow.
    TryStopBashSequence();
    _playerSkillInUse = SpecialItemType::Bash;
    StartCoroutine(PlayerBashSequence());
}

engine::Routine FightController::PlayerBashSequence() {
    engine::Ref<AnimationController> survivor = _playerAnimationController;
    engine::Ref<AnimationController> enemy = _enemyAnimationController;
    survivor->DisplayWeapon(true);
    // Shared between this routine and the callback, which may run at any point of the animation.
    // The callback sets it even when it drops the action, so the check after the wait cannot drop
    // the same bash a second time.
    auto landed = std::make_shared<bool>(false);
    engine::Ref<FightController> self(this);
    // Runs at the blow's moment, called by the animation. It holds references instead of raw
    // pointers because the fight or either controller may be gone by then.
    std::function<void()> land = [self, survivor, enemy, landed] {
        FightController* fight = self.get();
        if (!fight) return;
        *landed = true;
        if (!fight->CanLand()) {
            fight->DropSpecialAction();
            return;
        }
        // The buff is applied after the multiplier: with a usual damage of 0.1 and a factor of 2,
        // the SkillDamage buff works on 0.2.
        const float dmg = fight->TryChangeDmgFromBuff(BashMultiplier() * fight->GetActualPlayerDmg(), Enums::BuffType::SkillDamage);
        fight->_actualEnemy->DoDmg(dmg, true);
        fight->InvokeSkillUsed(SpecialItemType::Bash);
        fight->InvokeSkillUseFinishEvent();
        if (enemy) enemy->EnableBashAlert(false);
        if (survivor) survivor->PlayIdleWeaponAnim();
    };
    const engine::RoutineHandle bash = survivor->StartCoroutine(survivor->PlayBashAnim(std::move(land), enemy.get()));
    co_await bash;
    // A bash cut off before its moment never lands; the survivor must not stay busy with it.
    if (!*landed && _playerSkillInUse == SpecialItemType::Bash) DropSpecialAction();
}

// --- the flashbang -------------------------------------------------------------------------------------

void FightController::TriggerFlashbang() {
    TryStopBashSequence();
    // While the flashbang is in use CanPlayerProceedAttack stays true, unlike with the other
    // kinds, so the survivor's ordinary attacks are not held back by the throw.
    _playerSkillInUse = SpecialItemType::Flashbang;
    _flashbangRoutine = StartCoroutine(FlashbangSequence());
}

engine::Routine FightController::FlashbangSequence() {
    engine::Ref<AnimationController> survivor = _playerAnimationController;
    engine::Ref<AnimationController> enemy = _enemyAnimationController;
    // The stun and the SkillUsed event come at the very start, before the can is seen to leave the
    // hand. The later steps settle just the end of the action and the poses.
    SetEnemyStun();
    InvokeSkillUsed(SpecialItemType::Flashbang);
    survivor->DisplayWeapon(false);
    // The can's flight; the action's end below keeps the same moment, the can leaving the hand.
    if (GrenadesAnimationsController* throws = _grenadesAnimationsController.get(); throws && PlayerFlightPath())
        throws->StartCoroutine(throws->PlayFlashbangAnim(PlayerFlightPath(), _throwMolotovDelay, GetStunDuration(), {}));
    // The flashbang borrows the molotov's throw animation. The throw and the enemy's hit reaction
    // run side by side, the reaction delayed by the same time as the can's release.
    const engine::RoutineHandle throwing =
        survivor->StartCoroutine(survivor->PlaySpecialAttackAnim(SpecialItemType::Molotov, true, 0));
    const engine::RoutineHandle dazed = enemy->StartCoroutine(enemy->PlayHitAnimWithDelay(WeaponType::Hands, _throwMolotovDelay));
    // The can leaves the hand: the skill may start its cooldown.
    co_await engine::Seconds(_throwMolotovDelay);
    if (CanLand()) InvokeSkillUseFinishEvent();
    else DropSpecialAction();
    const std::vector<engine::RoutineHandle> both{throwing, dazed};
    co_await engine::All(both);
    // The survivor may have been destroyed during the wait, and after the fight has finished the
    // weapon and pose are left as they are.
    if (!survivor || _isFightFinished) co_return;
    survivor->DisplayWeapon(true);
    survivor->PlayIdleWeaponAnim();
}

void FightController::TryStopFlashbangSequence() {
    // Without this test a call with no flashbang under way would clear _playerSkillInUse for
    // another action, such as a molotov being thrown, and break off both sides' animations.
    if (!_flashbangRoutine.IsRunning()) return;
    if (_enemyAnimationController) _enemyAnimationController->EnableStunAlert(false);
    _flashbangRoutine.Stop();
    if (_enemyAnimationController) _enemyAnimationController->PlayIdleWeaponAnim();
    if (_playerAnimationController) _playerAnimationController->PlayIdleAnim();
    _playerSkillInUse.reset();
}

// --- the med-kit and the molotov ---------------------------------------------------------------------------

void FightController::TriggerMedKit() {
    TryStopBashSequence();
    // With the med-kit in use CanEnemyProceedAttack and CanPlayerProceedAttack both return false,
    // so neither side's ordinary attack may proceed during the healing.
    _playerSkillInUse = SpecialItemType::Medkit;
    StartCoroutine(MedKitSequence());
}

engine::Routine FightController::MedKitSequence() {
    engine::Ref<AnimationController> survivor = _playerAnimationController;
    const SpecialWeaponsSettings* medkit = GameDataManager::instance().GetSpecialItemSetting(SpecialItemType::Medkit);
    // Without settings the amount is 0: the animation still plays and the med-kit still counts as
    // used, but no health is added.
    const float regen = medkit ? medkit->dmgOrHealthRegen : 0;
    const engine::RoutineHandle healing = survivor->StartCoroutine(survivor->PlaySpecialAttackAnim(SpecialItemType::Medkit, true, regen));
    co_await healing;
    // The health is added after the whole animation, so the fight may have ended meanwhile. In
    // that case the med-kit heals nothing and is reported as refused, not used.
    if (!CanLand()) {
        DropSpecialAction();
        co_return;
    }
    PlayerManager::instance().AddHealth(regen);
    if (survivor) survivor->PlayIdleWeaponAnim();
    InvokeSkillUsed(SpecialItemType::Medkit);
    InvokeSkillUseFinishEvent();
}

void FightController::TriggerMolotov() {
    TryStopBashSequence();
    _playerSkillInUse = SpecialItemType::Molotov;
    StartCoroutine(MolotovSequence());
}

engine::Routine FightController::MolotovSequence() {
    engine::Ref<AnimationController> survivor = _playerAnimationController;
    // The flight is for show alone. Without a grenades controller or a flight path the throw still
    // plays and the enemy still burns.
    if (GrenadesAnimationsController* throws = _grenadesAnimationsController.get(); throws && PlayerFlightPath())
        throws->StartCoroutine(throws->PlayMolotovAnim(PlayerFlightPath(), _throwMolotovDelay));
    const engine::RoutineHandle throwing =
        survivor->StartCoroutine(survivor->PlaySpecialAttackAnim(SpecialItemType::Molotov, true, 0));
    co_await throwing;
    // The burning starts when the survivor's throw animation ends, not when the flight does. If
    // the fight is over by then, no fire is set and the action is dropped.
    if (!CanLand()) {
        DropSpecialAction();
        co_return;
    }
    SetEnemyDmgOverTime(SpecialItemType::Molotov);
    if (survivor) survivor->PlayIdleWeaponAnim();
    InvokeSkillUsed(SpecialItemType::Molotov);
    InvokeSkillUseFinishEvent();
}

// --- the enemy's bash ----------------------------------------------------------------------------------------

void FightController::TriggerEnemyBash() {
    _enemySkillInUse = SpecialItemType::Bash;
    // A new number for each bash keeps a callback left over from an earlier one from matching this
    // one.
    ++_enemyBashGeneration;
    // The handle is kept so that TryStopBashSequence can end the routine while it still waits out
    // the warning.
    _enemyBashRoutine = StartCoroutine(EnemyBashSequence());
}

engine::Routine FightController::EnemyBashSequence() {
    engine::Ref<AnimationController> survivor = _playerAnimationController;
    engine::Ref<AnimationController> enemy = _enemyAnimationController;
    enemy->EnableBashAlert(true);
    enemy->DisplayWeapon(true);
    co_await engine::RealSeconds(kEnemyBashWarningSeconds);
    // Either controller may have been destroyed during the warning, and both are needed for the
    // swing.
    if (!enemy || !survivor) co_return;
    engine::Ref<FightController> self(this);
    // Read once the warning is over, as a bash stopped during it never gets this far. If the swing
    // starts with number 5 and a stop raises the counter to 6, the callback still holds 5 and
    // returns without effect.
    const uint64_t generation = _enemyBashGeneration;
    std::function<void()> land = [self, enemy, generation] {
        FightController* fight = self.get();
        // A bash stopped after its swing began (a quick reaction, the end of the fight) lands nowhere.
        if (!fight || generation != fight->_enemyBashGeneration) return;
        // When the blow can no longer land just the damage is skipped; the alert, the pose and the
        // skill in use are still cleared below.
        if (fight->CanLand()) fight->HurtPlayer(BashMultiplier() * fight->GetActualEnemyDmg(), true);
        if (enemy) {
            enemy->EnableBashAlert(false);
            enemy->PlayIdleWeaponAnim();
        }
        fight->_enemySkillInUse.reset();
    };
    const engine::RoutineHandle bash = enemy->StartCoroutine(enemy->PlayBashAnim(std::move(land), survivor.get()));
    co_await bash;
}

void FightController::TryStopBashSequence() {
    // With no bash in progress the enemy's current animation must not be broken off, since the
    // steps below put it back to idle.
    if (!_enemySkillInUse) return;
    // Stopping the routine covers the warning; the changed number covers a swing already begun,
    // whose callback may still be called. Both are needed for the bash to be cut off at any stage.
    ++_enemyBashGeneration;
    if (_enemyAnimationController) _enemyAnimationController->EnableBashAlert(false);
    _enemyBashRoutine.Stop();
    if (_enemyAnimationController) _enemyAnimationController->PlayIdleWeaponAnim();
    _enemySkillInUse.reset();
}
