// The fight half of AnimationController: weapon visuals, attacks and their landing, hits, bash,
// thrown items, med-kits, effects, sounds, the red flash, damage numbers, icons and the win pose.
#include <fmt/format.h>

#include "engine/anim/AnimationState.h"
#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/player/AnimationController.h"

#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/player/FightEffectRoutines.h"
#include "game/player/WeaponPrefabGun.h"
#include "game/player/WeaponPrefabWhite.h"
#include "game/towerdefense/DamageCanvas.h"

namespace {
// Full size of the stun and bash icons, used as the target when an icon appears and as the
// starting size when it goes.
constexpr float kIconScale = 0.05f;
constexpr float kIconTweenSeconds = 0.3f;
}  // namespace

// --- the block and the landings ----------------------------------------------------------------

uint64_t AnimationController::TakeBlock() {
    _areAnimationsBlocked = true;
    // The newest token owns the block. If an attack holds token 5 and a bash then takes 6, the
    // attack's later release of 5 does not match and the bash stays protected.
    return ++blockToken_;
}

void AnimationController::ReleaseBlock(uint64_t token) {
    // A release with an old token does nothing. ResetBlockedAnimationState clears the flag without
    // asking for a token.
    if (token == blockToken_) _areAnimationsBlocked = false;
}

// Runs the landing from a timer and not from an event in the animation, so the moment comes from
// the settings. The returned handle is what HasPendingLanding and the fight death look at.
engine::Tween AnimationController::ScheduleLanding(engine::TrackEntry* entry, float delay, uint64_t blockToken,
                                                   std::function<void()> land) {
    engine::Tween landing = engine::Tweens::DelayedCall(delay, std::move(land), true).SetLink(this);
    // Without an entry there is nothing that could be cut off, so the landing depends on the timer
    // and on this component alone.
    if (!entry) return landing;
    // An attack whose animation is cut off before its moment (the fighter dies, is bashed, walks
    // away) must not deal its hit afterwards.
    engine::Ref<AnimationController> self(this);
    auto cut = [self, landing, blockToken](engine::TrackEntry*) mutable {
        // After a normal landing the tween is no longer active, so the later end of the same
        // animation changes nothing here.
        if (!landing.IsActive()) return;
        landing.Kill();
        // The killed landing would have released the block, so it has to be done here or the
        // fighter would stay blocked. A newer operation's block is kept, because the token no
        // longer matches.
        if (AnimationController* c = self.get()) c->ReleaseBlock(blockToken);
    };
    // Both events are needed: a replaced animation raises the interruption, while clearing the
    // track ends it without one. Whichever comes first kills the landing, and the other finds it
    // inactive.
    entry->Interrupt.Add(cut);
    entry->End.Add(cut);
    return landing;
}

bool AnimationController::HasPendingLanding() const {
    return attackCallbackTween_.IsActive() || _bashCallbackTween.IsActive();
}

void AnimationController::StartHitOf(AnimationController* other, WeaponType hitType) {
    // The defender's reaction runs as a routine of this attacker, so stopping the attacker's
    // routines also stops the wait for that hit.
    if (other) StartCoroutine(other->PlayHitAnim(hitType));
}

// --- weapon visuals ----------------------------------------------------------------------------------

WeaponType AnimationController::CurrentWeaponType() const {
    // A missing weapon or missing animation data counts as bare hands, so the switches on this
    // type need no null test of their own.
    if (!currentWeapon || !currentWeapon->animationData) return WeaponType::Hands;
    return currentWeapon->animationData->weaponType;
}

void AnimationController::ShowElement(const engine::Ref<engine::GameObject>& element, bool value) {
    if (element) element->SetActive(value);
}

// Swaps the weapon in a fixed order: old visuals off, sound stored, then the new view or the
// built-in elements. The shared fight elements stay hidden until DisplayWeapon(true) is called.
void AnimationController::SetWeapon(const WeaponItemData* weapon, const AudioData* sound, int sortingOffset) {
    RemoveAllWeaponsRepresentation();
    weaponAudioData = sound;
    ShowElement(fightElements, false);
    if (!weapon) {
        // No weapon means the bare-hands data, which still supplies attack, hit and hold names.
        // The sound passed in has already been stored and stays in use.
        currentWeapon = hand;
        return;
    }
    if (!weapon->prefab.empty()) {
        currentWeapon = weapon;
        if (actualWeapon) engine::Object::Destroy(actualWeapon->gameObject());
        actualWeapon = nullptr;
        if (engine::GameObject* view = engine::Templates::Instantiate(weapon->prefab))
            actualWeapon = view->GetComponent<WeaponPrefab>();
        if (actualWeapon) {
            // Attaches the view to the hand, and may replace the sound stored above with the
            // view's own.
            SetWeaponPrefab();
            if (auto* renderer = actualWeapon->GetComponent<engine::SpriteRenderer>())
                renderer->setSortingOrder(renderer->sortingOrder() + sortingOffset);
        }
    }
    // Must be set before the switch below, because CurrentWeaponType reads it.
    currentWeapon = weapon;
    const bool noView = weapon->prefab.empty();
    auto show = [&](const engine::Ref<engine::GameObject>& fight, const engine::Ref<engine::SpriteAttacher>& winSprite,
                    const engine::Ref<engine::SpriteAttacher>& fightSprite) {
        // The built-in fight element appears only for a weapon that names no prefab, or the weapon
        // would be drawn twice. The sprites are updated in both cases, since the win pose uses the
        // built-in elements even after a prefab view is removed.
        ShowElement(fight, noView);
        // Without an image the attachers keep the sprite they already have.
        if (weapon->weaponImage.empty()) return;
        if (winSprite) winSprite->SetSprite(weapon->weaponImage);
        if (fightSprite) fightSprite->SetSprite(weapon->weaponImage);
    };
    switch (CurrentWeaponType()) {
        case WeaponType::ShotGun: show(fightElement_Shotgun, winPoseElement_Shotgun_SR, fightElement_Shotgun_SR); break;
        case WeaponType::Machete: show(fightElement_Machete, winPoseElement_Machete_SR, fightElement_Machete_SR); break;
        case WeaponType::Revolver:
            show(fightElement_Revolver, winPoseElement_Revolver_SR, fightElement_Revolver_SR);
            break;
        case WeaponType::Ak47: show(fightElement_AK47, winPoseElement_AK47_SR, fightElement_AK47_SR); break;
        default: break;
    }
}

// Puts the view under the hand its own class asks for, leftHand for Left and gunPoint for Right. A
// view of another kind, or a hand point that is not set, leaves it unattached and keeps the sound
// given to SetWeapon.
void AnimationController::SetWeaponPrefab() {
    WeaponPrefab* view = actualWeapon.get();
    if (!view) return;
    FaceDir side;
    if (auto* gun = dynamic_cast<WeaponPrefabGun*>(view))
        side = gun->hand;
    else if (auto* melee = dynamic_cast<WeaponPrefabWhite*>(view))
        side = melee->hand;
    else
        return;
    engine::Transform* point = side == FaceDir::Left ? leftHand.get() : side == FaceDir::Right ? gunPoint.get() : nullptr;
    if (!point) return;
    // The template's own placement is its placement on the hand.
    engine::Transform* t = view->transform();
    // Read before the parent changes, because reparenting may rewrite the local values to hold the
    // world placement. A template offset of 0.1 must still mean 0.1 from the hand afterwards,
    // wherever the hand is.
    const engine::Vector3 position = t->localPosition();
    const engine::Vector3 scale = t->localScale();
    const engine::Quaternion rotation = t->localRotation();
    t->SetParent(point);
    t->setPosition(point->position());
    t->setLocalPosition(position);
    t->setLocalScale(scale);
    t->setLocalRotation(rotation);
    // Reached only once the view is attached. From here its sound takes the place of the one
    // SetWeapon stored.
    weaponAudioData = view->weaponAudioData;
}

void AnimationController::RemoveAllWeaponsRepresentation() {
    if (actualWeapon) engine::Object::Destroy(actualWeapon->gameObject());
    // Cleared at once so that later code in the same frame does not use a view that is already
    // marked for destruction.
    actualWeapon = nullptr;
    for (const auto* element : {&winPoseElement_Shotgun, &fightElement_Shotgun, &winPoseElement_AK47, &fightElement_AK47,
                                &winPoseElement_Revolver, &fightElement_Revolver, &winPoseElement_Machete,
                                &fightElement_Machete})
        ShowElement(*element, false);
}

void AnimationController::DisplayWeapon(bool value) { ShowElement(fightElements, value); }

void AnimationController::PlayWinPoseAnim() {
    SetBonesToSetupPose();
    RemoveAllWeaponsRepresentation();
    // Removing the visuals leaves currentWeapon alone, so the type can still be read here to pick
    // the element to show.
    const WeaponType kind = CurrentWeaponType();
    switch (kind) {
        case WeaponType::ShotGun: ShowElement(winPoseElement_Shotgun, true); break;
        case WeaponType::Machete: ShowElement(winPoseElement_Machete, true); break;
        case WeaponType::Revolver: ShowElement(winPoseElement_Revolver, true); break;
        case WeaponType::Ak47: ShowElement(winPoseElement_AK47, true); break;
        default: break;
    }
    // Bare hands get their own pose. A weapon type without an element in the switch still takes
    // the armed pose.
    Set(kind == WeaponType::Hands ? win_pose_no_weapon : win_pose, true);
}

// --- which animation -----------------------------------------------------------------------------------

std::string AnimationController::HoldAnimationName() const {
    if (overrideAtackAnim) return overrideIdleAnimName;
    if (!currentWeapon) return _idleAnimationSettings ? _idleAnimationSettings->AnimationName : anim_idle_1;
    if (actualWeapon && actualWeapon->fightAnimationData) return actualWeapon->fightAnimationData->hold;
    return currentWeapon->animationData ? currentWeapon->animationData->hold : std::string();
}

// Has to be true before ChooseAttack is called, which reads the weapon's data without a test. The
// override does not lift this, so a fighter with override names still needs a weapon with an
// attack name.
bool AnimationController::HasAttackAnimation() const {
    return currentWeapon && currentWeapon->animationData && !currentWeapon->animationData->attack.empty();
}

AnimationController::AttackChoice AnimationController::ChooseAttack() const {
    // The override brings its own landing time, so name and moment stay together.
    if (overrideAtackAnim) return {overrideAtackAnimName, _overrideAttackAnimActionDelay};
    const FightAnimationData& data = *currentWeapon->animationData;
    // Without settings the landing time is 0, so the blow lands as soon as the timer runs.
    auto landing = [](const AnimationSettings* settings) { return settings ? settings->ActionTimeFromStart : 0.0f; };
    if (data.attack2.empty()) return {data.attack, landing(data.AttackAnimationSettings)};
    // Range gives 0 or 1, so two attacks are equally likely. Each returns the landing time of its
    // own settings, because the two clips may strike at different moments.
    if (engine::Random::Range(0, 2) == 0) return {data.attack, landing(data.AttackAnimationSettings)};
    return {data.attack2, landing(data.AttackAnimationSettings2)};
}

void AnimationController::PlayIdleWeaponAnim() {
    // Setting the hold now would replace the running attack and so kill its landing.
    if (_areAnimationsBlocked) return;
    Set(HoldAnimationName(), true);
}

void AnimationController::AddIdleWeaponAnim(float delay) {
    if (_areAnimationsBlocked) return;
    // Queued behind the current entry and not set, so what is playing goes on until the delay has
    // passed.
    if (engine::AnimationState* state = State()) state->AddAnimation(0, HoldAnimationName(), true, delay);
}

// --- attacks, hits, bash -----------------------------------------------------------------------------------

void AnimationController::PlayAttackAnimTest(AnimationController* other, WeaponType hitType,
                                             std::function<void()> callback) {
    if (_areAnimationsBlocked || !HasAttackAnimation()) return;
    engine::AnimationState* state = State();
    if (!state) return;
    // Taken before the new animation is set. That call may cut off an earlier attack, whose
    // release then carries an older token and leaves this block in place.
    const uint64_t token = TakeBlock();
    // Chosen once and kept, because a second call could pick the other attack and pair one clip
    // with the landing time of the other.
    const AttackChoice attack = ChooseAttack();
    engine::TrackEntry* entry = state->SetAnimation(0, attack.name, false);
    // Held as a reference and not as a pointer, since the defender may be destroyed before the
    // blow lands. StartHitOf then gets null and does nothing.
    engine::Ref<AnimationController> defender(other);
    attackCallbackTween_ = ScheduleLanding(entry, attack.landing, token, [this, token, defender, hitType, callback] {
        // Released before the callback, so that an animation the callback starts is not refused,
        // and a block the callback takes is not cleared afterwards.
        ReleaseBlock(token);
        if (callback) callback();
        PlayAttackVFXAnim();
        PlayWeaponAudio();
        StartHitOf(defender.get(), hitType);
    });
    // Queued although the block is set: the attacker returns to its guard by itself.
    state->AddAnimation(0, HoldAnimationName(), true, entry->Animation()->Duration() + 0.4f);
}

// Takes no block of its own, so idles and hits can replace this attack, and doing so before the
// landing cancels the blow. It starts no hit on a defender either; the callback has to see to
// that.
engine::Routine AnimationController::PlayAttackAnim(std::function<void()> callback) {
    if (_areAnimationsBlocked || !HasAttackAnimation()) co_return;
    engine::AnimationState* state = State();
    if (!state) co_return;
    const AttackChoice attack = ChooseAttack();
    engine::TrackEntry* entry = state->SetAnimation(0, attack.name, false);
    const float duration = entry->Animation()->Duration();
    state->AddAnimation(0, HoldAnimationName(), true, duration + 0.5f);
    engine::Debug::Log(fmt::format("{0}: attack delay {1}, duration: {2}, animation name: {3}", gameObject()->name(),
                                   attack.landing, duration + 0.5f, attack.name));
    // Token 0 stands for no block. TakeBlock starts at 1, so a cut landing passing 0 cannot
    // release a block that another operation holds.
    attackCallbackTween_ = ScheduleLanding(entry, attack.landing, 0, [this, callback] {
        if (callback) callback();
        PlayAttackVFXAnim();
        PlayWeaponAudio();
    });
    // The wait only tells the caller when to go on, as the landing has its own timer. The AK47
    // uses a set time in place of the full clip.
    if (CurrentWeaponType() == WeaponType::Ak47)
        co_await engine::Seconds(atackAnimTime_Ak47);
    else
        co_await engine::WaitForSpineAnimationComplete(entry);
}

// Guards SetHitAnimation in the same way as HasAttackAnimation guards ChooseAttack, and it too is
// asked even when override names are in use.
bool AnimationController::HasHitAnimation() const {
    return currentWeapon && currentWeapon->animationData && !currentWeapon->animationData->hit.empty();
}

engine::TrackEntry* AnimationController::SetHitAnimation(WeaponType hitType) {
    engine::AnimationState* state = State();
    if (!state) return nullptr;
    // Replacing the current entry also cancels an attack of this fighter that has not landed yet,
    // so a fighter struck first loses the blow.
    engine::TrackEntry* entry =
        state->SetAnimation(0, overrideAtackAnim ? overrideHitAnimName : currentWeapon->animationData->hit, false);
    state->AddAnimation(0, HoldAnimationName(), true, entry->Animation()->Duration() + 0.4f);
    // Started along with the animation and not awaited, so the effect frames and the body move
    // together.
    PlayHitVFXAnim(hitType);
    return entry;
}

engine::Routine AnimationController::PlayHitAnim(WeaponType hitType) {
    // Asked before anything is set: a blocked fighter takes the hit without showing it and goes on
    // with its own animation.
    if (_areAnimationsBlocked || !HasHitAnimation()) co_return;
    co_await engine::WaitForSpineAnimationComplete(SetHitAnimation(hitType));
}

engine::Routine AnimationController::PlayHitAnimWithDelay(WeaponType hitType, float delay) {
    co_await engine::Seconds(delay);
    // Checked after the delay, so a bash or a throw that began in the meantime suppresses the
    // reaction.
    if (_areAnimationsBlocked || !HasHitAnimation()) co_return;
    // Adds to the first delay: with 0.5 passed in and 0.2 in the field, the reaction starts after
    // 0.7 seconds.
    if (hitType == WeaponType::Machete) co_await engine::Seconds(delay_MachetHit);
    // The block is not asked again: the hit was decided when the delay ended.
    co_await engine::WaitForSpineAnimationComplete(SetHitAnimation(hitType));
}

// Does not ask the block but takes it over, so a bash can break into a running attack. When the
// skeleton lacks the bash clip, the same callback is delivered by an ordinary attack.
engine::Routine AnimationController::PlayBashAnim(std::function<void()> callback, AnimationController* other) {
    SetBonesToSetupPose();
    const std::string name = _bashAnimationSettings ? _bashAnimationSettings->AnimationName : std::string();
    const uint64_t token = TakeBlock();
    // The callback runs while the block is still held, and the block is given back after it. The
    // attack test path does these in the opposite order.
    std::function<void()> combined = [this, callback, token] {
        if (callback) callback();
        ReleaseBlock(token);
    };
    engine::AnimationState* state = State();
    const engine::SkeletonData* data = skeletonAnimation ? skeletonAnimation->SkeletonData() : nullptr;
    // The clip is looked up first because not every skeleton need have it. A non-empty name also
    // means that the settings are present, which the landing time below relies on.
    if (state && data && !name.empty() && data->FindAnimation(name)) {
        // Cuts off whatever was playing. An attack still waiting to land is cancelled here, and
        // its older token cannot release the block just taken.
        engine::TrackEntry* entry = state->SetAnimation(0, name, false);
        state->AddAnimation(0, HoldAnimationName(), true, entry->Animation()->Duration() + 0.4f);
        engine::Ref<AnimationController> defender(other);
        _bashCallbackTween = ScheduleLanding(entry, _bashAnimationSettings->ActionTimeFromStart, token,
                                             [this, combined, defender] {
                                                 combined();
                                                 // Comes after the release and reaches the defender
                                                 // as a bare-hands hit, whatever weapon this fighter
                                                 // holds.
                                                 StartHitOf(defender.get(), WeaponType::Hands);
                                             });
        co_await engine::WaitForSpineAnimationComplete(entry);
        co_return;
    }
    // PlayAttackAnim returns at once while the block is set, so it has to be given back first. The
    // second release inside the combined callback is then harmless, because the flag is already
    // clear or belongs to a newer token.
    ReleaseBlock(token);
    // Started first and awaited by its handle, so no temporary lives across the wait.
    const engine::RoutineHandle attack = StartCoroutine(PlayAttackAnim(std::move(combined)));
    co_await attack;
}

engine::Routine AnimationController::PlaySpecialAttackAnim(SpecialItemType kind, bool forSurvivor, float healthRegained) {
    const uint64_t token = TakeBlock();
    // Every kind begins with the bare-hands attack. A throw replaces it at once, while the
    // survivor's med-kit sets no further animation and leaves it playing.
    if (hand && hand->animationData) Set(hand->animationData->attack, false);
    switch (kind) {
        // Molotovs have a fallback name for characters whose field is empty.
        case SpecialItemType::Molotov: Set(molotovAnim.empty() ? std::string("fight/molotov") : molotovAnim, false); break;
        case SpecialItemType::Granade: Set(granadeAnim, false); break;
        case SpecialItemType::Medkit: MedKit(forSurvivor, healthRegained); break;
        default: break;
    }
    // The block lasts a fixed 1.5 seconds and does not follow the length of the clip. A bash or
    // death that begins meanwhile has a newer token and keeps its own block.
    co_await engine::Seconds(1.5);
    ReleaseBlock(token);
}

// Goes straight to the med-kit step, without the block, the opening attack or the wait of
// PlaySpecialAttackAnim.
void AnimationController::PlayMedKitAnimTest(bool forSurvivor, float healthRegained) {
    MedKit(forSurvivor, healthRegained);
}

void AnimationController::MedKit(bool forSurvivor, float healthRegained) {
    if (!forSurvivor) {
        Set(medkitAnim, false);
        return;
    }
    // The survivor's own med-kit shows as the healing bar of the item-use effects.
    PlayerManager& player = PlayerManager::instance();
    const float max = player.GetMaxHealthAmount();
    EquipmentManager& hub = EquipmentManager::instance();
    if (ItemEffectsController* effects = hub.itemEffectsController.get())
        effects->PlayItemHealthEffect(player.GetHealthAmount() / max, (player.GetHealthAmount() + healthRegained) / max);
    // Shows the health the player has at this moment. The regained amount is not added to it here.
    if (Player_UI* hud = player.player_UI.get()) hud->SetEHealthBar(player.GetHealthAmount() / max);
    hub.StopAllEffects(false);
}

engine::Routine AnimationController::PLayDeathAnimCourentine() {
    // The token is dropped on purpose of keeping the block: releases still on their way hold older
    // tokens, so the fighter stays blocked until ResetBlockedAnimationState is called.
    TakeBlock();
    _bashCallbackTween.Kill();
    _bashCallbackTween = {};
    // A dead fighter's own blow, still on its way, is not dealt either.
    attackCallbackTween_.Kill();
    attackCallbackTween_ = {};
    SetBonesToSetupPose();
    if (engine::AnimationState* state = State()) {
        // Drops the current entry together with the queued hold, so the death neither blends out
        // of the old clip nor is followed by the guard.
        state->ClearTrack(0);
        state->SetAnimation(0, overrideDeathAnim ? overrideDeathAnimName : death, false);
    }
    // Waits in real time, so a slowed or paused game clock does not lengthen it.
    co_await engine::RealSeconds(1);
}

// --- effects and sounds ---------------------------------------------------------------------------------

void AnimationController::ShowDamage(float damage, bool special) {
    ShowHitVfx();
    // Damage is a fraction shown as a negative whole number: 0.25 becomes -25. The cast drops the
    // decimals, so 0.128 becomes -12.
    if (damageCanvas) damageCanvas->ShowDamage(static_cast<int>(-(damage * 100)), special);
}

void AnimationController::ShowHitVfx() {
    // Stops a flash still turning red, so that it does not write colours against the new one.
    hitTween.Kill();
    engine::Skeleton* skeleton = SkeletonOf();
    if (!skeleton) return;
    engine::Ref<engine::SkeletonAnimation> sa = skeletonAnimation;
    // Both functions look the skeleton up again on each call, because it may disappear while the
    // flash runs. White is then returned as a neutral colour.
    auto get = [sa] {
        engine::Skeleton* s = sa ? sa->Skeleton() : nullptr;
        return s ? s->GetColor() : engine::Color::white();
    };
    auto set = [sa](engine::Color c) {
        if (engine::Skeleton* s = sa ? sa->Skeleton() : nullptr) s->SetColor(c);
    };
    // White is the untinted colour. Starting from it gives a second hit the full change to red,
    // even when the first had left the skeleton half tinted.
    skeleton->SetColor(engine::Color::white());
    // The flash takes about 0.25 seconds: 0.1 to red, 0.05 held and 0.1 back to white. Each step
    // is linked to this component and ends with it.
    hitTween = engine::Tweens::To(get, set, engine::Color::red(), 0.1f).SetLink(this).OnComplete([this, get, set] {
        engine::Tweens::DelayedCall(0.05f, [this, get, set] {
            engine::Tweens::To(get, set, engine::Color::white(), 0.1f).SetLink(this);
        }).SetLink(this);
    });
}

void AnimationController::SwitchIcon(engine::GameObject* icon, bool value, engine::Tween& tween) {
    // A repeated call with the same value returns here, so callers may set the state as often as
    // they like without restarting the bounce.
    if (!icon || icon->activeSelf() == value) return;
    // The tween is passed by reference, so the stun and bash icons each stop their own animation
    // and leave the other's alone.
    tween.Kill();
    icon->SetActive(value);
    engine::Transform* t = icon->transform();
    // Sets the starting size outright, so a size left halfway by the killed tween is not carried
    // over. An appearing icon grows from 0 to 0.05 in 0.3 seconds.
    t->setLocalScale(engine::Vector3::one() * (value ? 0.0f : kIconScale));
    tween = engine::Tweens::Scale(t, value ? kIconScale : 0.0f, kIconTweenSeconds).SetEase(engine::Ease::InBounce);
}

void AnimationController::EnableStunAlert(bool value) { SwitchIcon(stunAlert.get(), value, stunAlertTween); }

void AnimationController::EnableBashAlert(bool value) { SwitchIcon(bashAlert.get(), value, bashAlertTween); }

void AnimationController::PlayWeaponAudio() {
    switch (CurrentWeaponType()) {
        case WeaponType::ShotGun:
        case WeaponType::Revolver:
        case WeaponType::Ak47: PlaySoundNow(weaponAudioData); break;
        // The machete is heard 0.7 seconds after the landing, while the other types sound at once.
        case WeaponType::Machete: PlaySoundLater(weaponAudioData, 0.7f); break;
        // The override sound is heard only from a fighter counted as bare-handed. With another
        // weapon type the weapon's sound plays even when the flag is set.
        case WeaponType::Hands: PlaySoundNow(overrideAtackAnim ? overrideAtackAudio : weaponAudioData); break;
        default: PlaySoundNow(weaponAudioData); break;
    }
}

void AnimationController::PlayAttackVFXAnim() {
    // A weapon view brings its own effects, so the built-in ones below are skipped whenever one
    // exists.
    if (WeaponPrefab* view = actualWeapon.get()) {
        if (auto* gun = dynamic_cast<WeaponPrefabGun*>(view)) {
            StartCoroutine(gun->PlayMuzzleFlashAnim());
        } else if (auto* melee = dynamic_cast<WeaponPrefabWhite*>(view)) {
            // Two trails at once would drive the same view, so the earlier one is stopped before
            // the new one starts.
            StopCoroutine(viewTrailRoutine_);
            viewTrailRoutine_ = StartCoroutine(melee->PlayTrailAnim());
        }
        return;
    }
    switch (CurrentWeaponType()) {
        case WeaponType::ShotGun: StartCoroutine(PlayMuzzleFlash_Shotgun()); break;
        case WeaponType::Revolver: StartCoroutine(PlayMuzzleFlash_Revolver()); break;
        case WeaponType::Ak47: StartCoroutine(PlayMuzzleFlash_AK47()); break;
        case WeaponType::Machete:
            StopCoroutine(macheteTrailRoutine_);
            macheteTrailRoutine_ = StartCoroutine(PlayTrailAnim_Machete());
            break;
        default: break;
    }
}

// The type is that of the attacker's weapon, but the frames and sprite renderers are the struck
// fighter's own. Bare hands share the machete effect.
void AnimationController::PlayHitVFXAnim(WeaponType hitType) {
    switch (hitType) {
        case WeaponType::ShotGun: StartCoroutine(PlayHitAnim_Gun(shotgun)); break;
        case WeaponType::Revolver: StartCoroutine(PlayHitAnim_Gun(revolver)); break;
        case WeaponType::Ak47: StartCoroutine(PlayHitAnim_Gun(ak47)); break;
        case WeaponType::Machete:
        case WeaponType::Hands: StartCoroutine(PlayHitAnim_Machete()); break;
        default: break;
    }
}

namespace {
// Missing data gives an empty list, so the effect methods can pass their data fields on without a
// test.
std::vector<std::string> HitFrames(const FightAnimationData* data) {
    return data ? data->hitFrames : std::vector<std::string>{};
}
std::vector<std::string> MuzzleFrames(const FightAnimationData* data) {
    return data ? data->muzzleFlashFrames : std::vector<std::string>{};
}
}  // namespace

// Not a coroutine itself: it reads the frames and speed at the call and hands on the routine. The
// gun types share one hit renderer and one speed, and differ in their frames.
engine::Routine AnimationController::PlayHitAnim_Gun(const FightAnimationData* data) {
    return PlaySpriteFrames(hitPointSpriteRendere_Gun, HitFrames(data), animSpeed_GunHit);
}

// Takes the frames from the machete data for bare-hands hits as well, since both types lead here.
engine::Routine AnimationController::PlayHitAnim_Machete() {
    return PlaySpriteFrames(hitPointSpriteRendere_Machete, HitFrames(machete), animSpeed_MachetHit);
}

// The three muzzle flashes share one speed field, and each has its own renderer and frames.
engine::Routine AnimationController::PlayMuzzleFlash_Shotgun() {
    return PlaySpriteFrames(muzzleFlashPoint_Shotgun, MuzzleFrames(shotgun), animSpeed_GunMuzzleFlash);
}

engine::Routine AnimationController::PlayMuzzleFlash_Revolver() {
    return PlaySpriteFrames(muzzleFlashPoint_Revolver, MuzzleFrames(revolver), animSpeed_GunMuzzleFlash);
}

engine::Routine AnimationController::PlayMuzzleFlash_AK47() {
    return PlaySpriteFrames(muzzleFlashPoint_Ak47, MuzzleFrames(ak47), animSpeed_GunMuzzleFlash);
}

// The delay field holds the trail back after the landing, because PlayAttackVFXAnim starts this
// routine at that moment.
engine::Routine AnimationController::PlayTrailAnim_Machete() {
    return PlayFadingTrail(trailSpriteRenderer_Machete, delay_MacheteTrail, animSpeed_MacheteTrail);
}
