#pragma once
// The skeletal animation of one character: the survivor in the shelter, on locations and in
// fights, every enemy, and the tower-defense hero and enemies. Every animation goes on track 0, so
// a new one replaces the current one (with the skeleton's default crossfade) and a queued one
// follows it.
//
// Movement (AnimationController.cpp): walking with footsteps, the idle variants, the sleep
// sequence with the shadow, room animations with an end callback, death outside fights, facing,
// the animation block and the override names enemies use. Fights (AnimationControllerFight.cpp):
// weapon visuals, attacks that land at a set moment and call the fight logic back, hits, bash,
// thrown items and med-kits, hit and muzzle effects, the red flash and damage numbers, the stun
// and bash icons, attack sounds and the win pose.
//
// The block: while an attack has not landed, or a bash, a thrown item or a fight death plays,
// idles, attacks and hits are not started. A landing is tied to its animation: when the attack
// (or bash) animation is cut off before it lands, the hit is never dealt.
//
// The survivor's own med-kit (`PlaySpecialAttackAnim(Medkit, true, ...)`) plays the healing bar of
// the item-use effects, sets the HUD's health bar and stops the item-use effects.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAttacher.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "game/expeditions/fight/GrenadesFlightPath.h"
#include "game/frame/data/AnimationData.h"
#include "game/frame/data/AudioData.h"
#include "game/frame/data/ItemEnums.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/PlayerUpgrade.h"

class DamageCanvas;
class HandRootMotion;
class WeaponPrefab;

class AnimationController : public engine::Component {
public:
    // --- fight fields (set by the character's template) ------------------------------------
    engine::Ref<DamageCanvas> damageCanvas;
    engine::Ref<engine::GameObject> bashAlert;
    engine::Ref<engine::GameObject> stunAlert;
    engine::Ref<engine::GameObject> fightElements;
    const WeaponItemData* hand = nullptr;  // bare hands: no weapon, and the opening of every throw
    engine::Ref<GrenadesFlightPath> grenades;  // the curve of this character's throws
    std::string granadeAnim;
    std::string molotovAnim;
    std::string medkitAnim;
    engine::Ref<engine::Transform> gunPoint;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<WeaponPrefab> actualWeapon;
    float animSpeed_GunHit = 0;
    float animSpeed_GunMuzzleFlash = 0;
    engine::Ref<engine::SpriteRenderer> hitPointSpriteRendere_Gun;

    const FightAnimationData* shotgun = nullptr;
    engine::Ref<engine::SpriteRenderer> muzzleFlashPoint_Shotgun;
    engine::Ref<engine::GameObject> winPoseElement_Shotgun;
    engine::Ref<engine::GameObject> fightElement_Shotgun;
    engine::Ref<engine::SpriteAttacher> winPoseElement_Shotgun_SR;
    engine::Ref<engine::SpriteAttacher> fightElement_Shotgun_SR;

    const FightAnimationData* ak47 = nullptr;
    engine::Ref<engine::SpriteRenderer> muzzleFlashPoint_Ak47;
    float atackAnimTime_Ak47 = 0;
    engine::Ref<engine::GameObject> winPoseElement_AK47;
    engine::Ref<engine::GameObject> fightElement_AK47;
    engine::Ref<engine::SpriteAttacher> winPoseElement_AK47_SR;
    engine::Ref<engine::SpriteAttacher> fightElement_AK47_SR;

    const FightAnimationData* revolver = nullptr;
    engine::Ref<engine::SpriteRenderer> muzzleFlashPoint_Revolver;
    engine::Ref<engine::GameObject> winPoseElement_Revolver;
    engine::Ref<engine::GameObject> fightElement_Revolver;
    engine::Ref<engine::SpriteAttacher> winPoseElement_Revolver_SR;
    engine::Ref<engine::SpriteAttacher> fightElement_Revolver_SR;

    const FightAnimationData* machete = nullptr;
    engine::Ref<engine::SpriteRenderer> trailSpriteRenderer_Machete;
    engine::Ref<engine::SpriteRenderer> hitPointSpriteRendere_Machete;
    float animSpeed_MacheteTrail = 0;
    float delay_MacheteTrail = 0;
    float animSpeed_MachetHit = 0;
    float delay_MachetHit = 0;
    engine::Ref<engine::GameObject> winPoseElement_Machete;
    engine::Ref<engine::GameObject> fightElement_Machete;
    engine::Ref<engine::SpriteAttacher> winPoseElement_Machete_SR;
    engine::Ref<engine::SpriteAttacher> fightElement_Machete_SR;

    const WeaponItemData* currentWeapon = nullptr;
    const AudioData* weaponAudioData = nullptr;

    // --- animation names ----------------------------------------------------------------------
    std::string anim_walk = "walking/walk";
    std::string anim_idle_1 = "idle/idle";
    std::string anim_idle_2 = "idle/idle -kneeling";
    std::string anim_idle_3 = "idle/idle - looking at down";
    std::string anim_idle_4 = "idle/idle - looking at up";
    std::string anim_jump_on_ladder_up = "climbing a ladder/climbing a ladder - jump up";
    std::string anim_jump_on_ladder_down = "climbing a ladder/climbing a ladder - jump down";
    std::string move_on_ladder_up = "climbing a ladder/climbing a ladder - up";
    std::string move_on_ladder_down = "climbing a ladder/climbing a ladder - down";
    std::string enter_on_ladder = "climbing a ladder/climbing a ladder - start";
    std::string exit_ladder = "climbing a ladder/climbing a ladder - end";
    std::string go_sleep = "sleep/go to sleep";
    std::string end_sleep = "sleep/sleep end";
    std::string idle_sleep = "sleep/sleep idle";
    std::string win_pose = "win pose";
    std::string win_pose_no_weapon = "win pose - no weapon";
    std::string death = "death";

    // --- movement fields ------------------------------------------------------------------------
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<HandRootMotion> handRootMotion;
    engine::Ref<engine::GameObject> playerShadow;
    const AnimationSettings* _idleAnimationSettings = nullptr;
    const AnimationSettings* _bashAnimationSettings = nullptr;
    const AudioData* footStepsAudioData = nullptr;

    // --- movement -------------------------------------------------------------------------------
    void PlayWalkAnim();
    void WalkAnimStart(engine::TrackEntry* entry);
    void WalkAnimComplete(engine::TrackEntry* entry);
    void WalkAnimInterrupt(engine::TrackEntry* entry);
    void SetWalkAudiData(const AudioData* audioData) { footStepsAudioData = audioData; }
    void PlayIdleAnim();
    void PlayRandomIdleAnim();
    void PlayKneelingIdleAnim();
    void PlayDeathAnim();
    void PlayAnim(const PlayerAnimationData& anim, bool loop, std::function<void()> endCallback);
    void PlayAnimComplete(engine::TrackEntry* entry);
    void SetFaceDir(int value);
    void SetFaceDir(FaceDir value);
    void PlaySleepAnim();
    void OnEndStartSleep(engine::TrackEntry* entry);
    void PlayIdleSleepAnim();
    bool IsSleepIdle() const { return actualAnimation == idle_sleep; }
    // Ends the sleep animations before walking resumes; callers start it here and wait for it.
    engine::Routine SetToDefaultPose();
    engine::Routine ScaleShadow(engine::Vector3 from, engine::Vector3 to, float delay, float duration);
    void Clear();
    void ResetBlockedAnimationState() { _areAnimationsBlocked = false; }
    void SetupStateData() {}
    void OverrideAttackAudio(const AudioData* audioData);
    void OverrideAttackAnim(const AnimationSettings& settings);
    void OverrideHitAnim(const std::string& animationName);
    void OverrideIdleAnim(const std::string& animationName);
    void OverrideDeathAnim(const std::string& animationName);

    // --- weapon visuals ---------------------------------------------------------------------------
    void SetWeapon(const WeaponItemData* weapon, const AudioData* sound, int sortingOffset);
    void SetWeaponPrefab();
    void RemoveAllWeaponsRepresentation();
    void DisplayWeapon(bool value);
    void PlayWinPoseAnim();

    // --- fight animations -------------------------------------------------------------------------
    void PlayIdleWeaponAnim();
    void AddIdleWeaponAnim(float delay);
    void PlayAttackAnimTest(AnimationController* other, WeaponType hitType, std::function<void()> callback);
    engine::Routine PlayAttackAnim(std::function<void()> callback);
    engine::Routine PlayHitAnim(WeaponType hitType);
    engine::Routine PlayHitAnimWithDelay(WeaponType hitType, float delay);
    engine::Routine PlayBashAnim(std::function<void()> callback, AnimationController* other);
    engine::Routine PlaySpecialAttackAnim(SpecialItemType kind, bool forSurvivor, float healthRegained);
    void PlayMedKitAnimTest(bool forSurvivor, float healthRegained);
    engine::Routine PLayDeathAnimCourentine();

    // --- effects and sounds -----------------------------------------------------------------------
    void ShowDamage(float damage, bool special);
    void ShowHitVfx();
    void EnableStunAlert(bool value);
    void EnableBashAlert(bool value);
    void PlayWeaponAudio();
    void PlayAttackVFXAnim();
    void PlayHitVFXAnim(WeaponType hitType);
    engine::Routine PlayHitAnim_Gun(const FightAnimationData* data);
    engine::Routine PlayHitAnim_Machete();
    engine::Routine PlayMuzzleFlash_Shotgun();
    engine::Routine PlayMuzzleFlash_Revolver();
    engine::Routine PlayMuzzleFlash_AK47();
    engine::Routine PlayTrailAnim_Machete();

    // --- state, for the callers that read it ------------------------------------------------------
    const std::string& actualAnimationName() const { return actualAnimation; }
    bool AreAnimationsBlocked() const { return _areAnimationsBlocked; }
    bool IsOverridden() const { return overrideAtackAnim; }
    engine::Vector3 InitialShadowScale() const { return initialShadowScale; }
    // The attack or bash waiting for its moment to land, if any.
    bool HasPendingLanding() const;

    void Start() override;
    void OnDestroy() override;

private:
    struct AttackChoice {
        std::string name;
        float landing = 0;
    };

    engine::Skeleton* SkeletonOf() const;
    engine::AnimationState* State() const;
    void SetBonesToSetupPose();
    engine::TrackEntry* Set(const std::string& name, bool loop);
    // Sets the block for an operation that clears it later; the token lets only that operation
    // clear it, so a later bash or a fight death keeps its own block.
    uint64_t TakeBlock();
    void ReleaseBlock(uint64_t token);
    // A delayed call on unscaled time that dies with this component and when `entry` is cut off
    // (interrupted or ended) before it fires; a cut landing gives the block back.
    engine::Tween ScheduleLanding(engine::TrackEntry* entry, float delay, uint64_t blockToken, std::function<void()> land);
    void StartHitOf(AnimationController* other, WeaponType hitType);
    bool HasAttackAnimation() const;
    bool HasHitAnimation() const;
    // Sets the hit animation (or the override), queues the hold after it and starts the hit frames.
    engine::TrackEntry* SetHitAnimation(WeaponType hitType);
    AttackChoice ChooseAttack() const;
    std::string HoldAnimationName() const;
    WeaponType CurrentWeaponType() const;
    void ShowElement(const engine::Ref<engine::GameObject>& element, bool value);
    void SwitchIcon(engine::GameObject* icon, bool value, engine::Tween& tween);
    void MedKit(bool forSurvivor, float healthRegained);
    void PlaySoundNow(const AudioData* sound);
    void PlaySoundLater(const AudioData* sound, float delay);
    std::function<void(engine::TrackEntry*)> Guarded(void (AnimationController::*handler)(engine::TrackEntry*));

    std::string actualAnimation;
    engine::Vector3 initialShadowScale;
    std::function<void()> playAnimEndCallback;
    bool overrideAtackAnim = false;
    bool overrideDeathAnim = false;
    std::string overrideAtackAnimName;
    float _overrideAttackAnimActionDelay = 0;
    std::string overrideHitAnimName;
    std::string overrideDeathAnimName;
    std::string overrideIdleAnimName;
    const AudioData* overrideAtackAudio = nullptr;
    engine::Tween bashAlertTween;
    engine::Tween stunAlertTween;
    bool _areAnimationsBlocked = false;
    engine::Tween _bashCallbackTween;
    engine::Tween hitTween;

    engine::Tween attackCallbackTween_;  // the attack waiting to land
    uint64_t blockToken_ = 0;
    engine::RoutineHandle macheteTrailRoutine_;
    engine::RoutineHandle viewTrailRoutine_;
    engine::AnimationState* walkHandlersOn_ = nullptr;  // the state the footstep handlers are on
};
