#pragma once
// The real-time duel between the survivor and one enemy on a location; one per location scene.
// The location run hands it the enemy and the two animation controllers and calls `StartFight`.
// From then on the per-frame step counts both sides' attack cooldowns down, lets each side strike
// when its cooldown runs out (the enemy sometimes turns its attack into a bash after a warning),
// runs the survivor's special actions, ticks the burning and the enemy's stun, and ends the fight
// when either side's health reaches 0: after a short pause the enemy falls and the location is told
// of the win (`WhenWin`), or the survivor falls and the location is told of the death (`WhenDeath`).
//
// Health and damage are fractions of a full bar. Cooldowns, stun and burning run on game time; the
// pauses after a win or a loss and the enemy's bash warning on real time.
//
// A blow, bash or special action whose moment comes after the fight has ended, or after the
// survivor died, does nothing: no damage, no healing, no skill events.
//
// The survivor's special actions come from the skill buttons (`SkillController`), which listen to
// `SkillUsed`, `SkillStateFinished` and `SkillUseRefused`. The molotov and the flashbang are seen
// flying from the survivor's hand to the enemy (`GrenadesAnimationsController`).
//
// The consumables bar (`FightSlotsController_UI`) acts through `UsePlayerSpecialItem` as the skills
// do; its advertisement refill is offered once per fight (`_canUseSpecialitemFromAd`).
#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/expeditions/fight/GrenadesAnimationsController.h"
#include "game/expeditions/fight/IFightLocation.h"
#include "game/frame/data/ExpeditionEnums.h"
#include "game/frame/data/ItemEnums.h"

class AnimationController;
class EnemyController;
class FightSlotsController_UI;

class FightController : public engine::Component {
public:
    // The survivor's special action is over (the skill may start its cooldown).
    static engine::Event<> SkillStateFinished;
    // A special action took effect (the skill's ammunition is spent).
    static engine::Event<SpecialItemType> SkillUsed;
    // A special action was refused (the fight is over, a side is down, a kind without an action)
    // or given up before it took effect: nothing was used, and the caller is free again.
    static engine::Event<SpecialItemType> SkillUseRefused;
    // Raised once when the fight ends, won or lost.
    engine::Event<> FightFinish;

    // Delay between the start of the throw animation and the moment the item leaves the hand: the
    // survivor's throw lets go of the bottle at 0.6 s.
    float _throwMolotovDelay = 0.6f;
    // The location run this fight belongs to (set with the scene).
    IFightLocation* location = nullptr;
    // Shows the thrown molotovs and flashbangs (set with the scene; none shows no flight).
    engine::Ref<GrenadesAnimationsController> _grenadesAnimationsController;
    // The consumables bar whose advertisement buttons a revived fight shows again (set with the scene).
    engine::Ref<FightSlotsController_UI> fightSlotsController_UI;

    // --- set-up by the location run -----------------------------------------------------------
    // The current enemy becomes the last one (removed when the next fight is won).
    void SetActualEnemy(EnemyController* enemy);
    void SetEnemyAnimationController(AnimationController* controller);
    void SetPlayerAnimationController(AnimationController* controller);
    void SetLocation(IFightLocation* value) { location = value; }
    void SetCanUseSpecialItemFromAd(bool value) { _canUseSpecialitemFromAd = value; }
    bool CanUseSpecialItemFromAd() const { return _canUseSpecialitemFromAd; }

    // --- the fight ----------------------------------------------------------------------------
    void StartFight();
    // After a revive in the fight.
    void StartFightAfterDie();
    void PauseFight(bool pause);
    // Refused (SkillUseRefused) unless the fight can take a special action of that kind now.
    void UsePlayerSpecialItem(SpecialItemType type);
    bool CanUsePlayerSpecialItem(SpecialItemType type) const;
    void EndFight();

    // --- damage -------------------------------------------------------------------------------
    // An expedition buff of that kind applied to a damage value (unchanged without one).
    float TryChangeDmgFromBuff(float dmg, Enums::BuffType buffType) const;
    static float TryChangeDmgFromBuff(float dmg, Enums::BuffType buffType, const RandomBuffTable& buffs);
    float GetActualPlayerDmg() const;
    float GetActualEnemyDmg() const;
    float GetStunDuration() const;
    void SetEnemyStun();
    void SetEnemyDmgOverTime(SpecialItemType type);
    void SetPlayerDmgOverTime(SpecialItemType type);
    void TryStopBashSequence();
    void TryStopFlashbangSequence();

    // --- events -------------------------------------------------------------------------------
    void InvokeSkillUsed(SpecialItemType type);
    void InvokeSkillUseFinishEvent();
    void InvokeFightFinishEvent();
    void WinFight();
    void LostFight();

    // --- reading ------------------------------------------------------------------------------
    bool IsEnemyStun() const { return _enemyStunTimeLeft > 0; }
    bool IsFightFinished() const { return _isFightFinished; }
    bool IsFightContinue() const { return !_isFightFinished; }
    bool IsFightStarted() const { return _fightStarted; }
    bool IsPaused() const { return _pauseFight; }
    bool IsEnemyDuringSpecialAttack() const { return _enemySkillInUse.has_value(); }
    bool CanEnemyProceedAttack() const { return !_playerSkillInUse || *_playerSkillInUse != SpecialItemType::Medkit; }
    bool CanPlayerProceedAttack() const { return !_playerSkillInUse || *_playerSkillInUse == SpecialItemType::Flashbang; }
    bool IsPlayerDead() const;
    bool IsEnemyDead() const;
    EnemyController* ActualEnemy() const { return _actualEnemy.get(); }
    EnemyController* LastEnemy() const { return _lastEnemy.get(); }
    float PlayerCooldown() const { return _playerTmpCooldown; }
    float EnemyCooldown() const { return _enemyTmpCooldown; }
    float PlayerCooldownLeft() const { return _playerCooldownLeft; }
    float EnemyCooldownLeft() const { return _enemyCooldownLeft; }
    float EnemyStunTimeLeft() const { return _enemyStunTimeLeft; }
    std::optional<SpecialItemType> PlayerSkillInUse() const { return _playerSkillInUse; }

    void Update() override;

private:
    void InitializeWeaponCooldown();
    void HandleEnemyDmgOverTime(float dt);
    void HandlePlayerDmgOverTime(float dt);
    void HandlePlayerAttack();
    void HandleEnemyAttack();
    void HandleEnemyStunAndCooldown(float dt);
    void TriggerEnemyBash();
    void TriggerBash();
    void TriggerFlashbang();
    void TriggerMedKit();
    void TriggerMolotov();
    // A blow's moment: only while the fight goes on and both sides stand.
    bool CanLand() const;
    // An enemy's blow, bash or burn on the survivor: the armour takes its share and wears.
    void HurtPlayer(float damage, bool special);
    // A special action whose moment came too late: no effect, and the survivor is free again.
    void DropSpecialAction();
    // The survivor's flight path of throws, when the survivor has one.
    GrenadesFlightPath* PlayerFlightPath() const;
    engine::Routine PlayerBashSequence();
    engine::Routine EnemyBashSequence();
    engine::Routine FlashbangSequence();
    engine::Routine MedKitSequence();
    engine::Routine MolotovSequence();
    engine::Routine OnPlayerWin();
    engine::Routine OnEnemyWin();

    float _playerDmgOverTime = 0;
    float _enemyDmgOverTime = 0;
    bool _canUseSpecialitemFromAd = true;
    engine::Ref<EnemyController> _actualEnemy;
    engine::Ref<EnemyController> _lastEnemy;
    engine::Ref<AnimationController> _enemyAnimationController;
    engine::Ref<AnimationController> _playerAnimationController;
    bool _enemyDmgOver = false;
    float _enemyDmgOverTimeTimer = 0;
    float _enemyDmgOverTimeTicksTimer = 0;
    float _enemyDmgOverDmg = 0;
    float _enemyDmgOverTimeTicks = 0;
    bool _playerDmgOver = false;
    float _playerDmgOverTimeTimer = 0;
    float _playerDmgOverTimeTicksTimer = 0;
    float _playerDmgOverDmg = 0;
    float _playerDmgOverTimeTicks = 0;
    bool _pauseFight = false;
    float _enemyStunTimeLeft = 0;
    bool _fightStarted = false;
    float _playerTmpCooldown = 1.5f;
    float _enemyTmpCooldown = 2;
    float _playerCooldownLeft = 0;
    float _enemyCooldownLeft = 0;
    bool _isFightFinished = false;
    std::optional<SpecialItemType> _playerSkillInUse;
    std::optional<SpecialItemType> _enemySkillInUse;
    engine::RoutineHandle _endRoutine;
    engine::RoutineHandle _flashbangRoutine;
    engine::RoutineHandle _enemyBashRoutine;
    // Moves on whenever an enemy bash starts or is stopped, so a stopped one cannot land later.
    uint64_t _enemyBashGeneration = 0;
};
