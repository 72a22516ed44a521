/*
 * Runs a sandbox fight between one lasting survivor and a replaceable enemy. Button operations
 * first check that a fight is on and that the mover is free, then start an animation or coroutine;
 * damage is dealt later, from a landing callback or when a thrown item arrives. Since a fighter
 * can be replaced during such a wait, the delayed code holds Refs and tests them again after
 * waiting. Throws take two steps: the operation notes what is pending, and the animation's "throw"
 * event launches it. NewFight resets this shared state, and winning or losing locks the operations
 * until it is called.
 */
#include "game/scenes/fighttest/FightTestController.h"

#include <fmt/format.h>

#include "engine/anim/AnimationState.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/FightEffectRoutines.h"
#include "game/scenes/characters/FighterTemplates.h"

namespace game {

namespace {

// Shared by the item's tween, its tumbling loop and the flashbang's delayed hit reaction, so that
// all three end together.
constexpr float kFlightSeconds = 0.5f;
constexpr float kStunSeconds = 3;
// Grenades and molotovs deal this fixed amount, whatever weapon is chosen.
constexpr float kThrowDamage = 0.3f;

// A missing weapon, or one without animation data, counts as bare hands, so callers need no null
// check.
WeaponType KindOf(const WeaponItemData* weapon) {
    return weapon && weapon->animationData ? weapon->animationData->weaponType : WeaponType::Hands;
}

const char* KindName(WeaponType kind) {
    switch (kind) {
        case WeaponType::ShotGun: return "shotgun";
        case WeaponType::Machete: return "melee";
        case WeaponType::Revolver: return "pistol";
        case WeaponType::Ak47: return "rifle";
        case WeaponType::Hands: return "bare hands";
    }
    return "";
}

}  // namespace

const AudioData* FightTestController::Sound(const char* name) const {
    return GameDataLoader::Get().FindAs<AudioData>("audio", name);
}

// The survivor has to exist before SelectWeapon, which goes on to NewFight and arms him. With an
// empty weapon list SelectWeapon returns at once and no fight starts here.
void FightTestController::Start() {
    AudioManager::instance().InitAudioManager(GameDataLoader::Get().audio);
    SpawnSurvivor();
    SelectWeapon(weaponIndex_);
}

// --- set-up ----------------------------------------------------------------------------------------

void FightTestController::SpawnSurvivor() {
    engine::GameObject* go = engine::Templates::Instantiate("characters/survivor", arena.get(), survivorPosition);
    survivor_ = go ? go->GetComponent<AnimationController>() : nullptr;
    if (!survivor_) return;
    // The thrown item leaves the hand on the throw animation's own "throw" moment.
    if (engine::AnimationState* state = survivor_->skeletonAnimation->AnimationState())
        state->Event.Add(
            [this](engine::TrackEntry*, const engine::AnimationEvent& e) {
                if (e.Name() == "throw") OnThrowEvent();
            },
            this);
}

// Leaves enemy_ null when there is no enemy data or the spawned object has no controller; Busy()
// then reports true and the operations do nothing.
void FightTestController::SpawnEnemy() {
    if (enemy_) engine::Object::Destroy(enemy_->gameObject());
    enemy_ = nullptr;
    const EnemyData* data = enemyData();
    if (!data) return;
    engine::GameObject* go = engine::Templates::Instantiate(data->enemyPrefab, arena.get(), enemyPosition);
    // The enemy's body is a child of its object.
    enemy_ = go ? go->GetComponentInChildren<AnimationController>() : nullptr;
    if (!enemy_) return;
    // As a location spawns it: weapon and guard, then the overrides its data asks for.
    const WeaponItemData* weapon = data->weapon;
    enemy_->SetWeapon(weapon, weapon ? weapon->audioData : nullptr, kEnemySortingOffset);
    // The attack settings are dereferenced, so they are tested on their own; the other overrides
    // are passed on as the data holds them.
    if (data->ovverideAnimations) {
        enemy_->OverrideAttackAudio(data->attack_audio);
        if (data->OverrideAttackAnimationSettings) enemy_->OverrideAttackAnim(*data->OverrideAttackAnimationSettings);
        enemy_->OverrideHitAnim(data->overrideHitAnim);
        enemy_->OverrideDeathAnim(data->overrideDeathAnim);
        enemy_->OverrideIdleAnim(data->overrideIdleAnim);
    }
}

// The "fist" entry becomes no weapon at all, with its own sound. Its damage still counts, because
// SurvivorDamage reads the chosen entry and not what the fighter holds.
void FightTestController::PrepareSurvivorWeapon() {
    if (!survivor_) return;
    const WeaponItemData* chosen = weapon();
    if (!chosen || chosen->Id == "fist")
        survivor_->SetWeapon(nullptr, Sound("walka"), 0);
    else
        survivor_->SetWeapon(chosen, chosen->audioData, 0);
}

void FightTestController::SelectWeapon(int index) {
    if (weapons.empty()) return;
    const int n = static_cast<int>(weapons.size());
    // Wraps in both directions. C++ keeps the sign in %, hence the added n: with n = 5, -1 gives
    // -1, then 4, and stays 4; 5 gives 0.
    weaponIndex_ = (index % n + n) % n;
    for (size_t i = 0; i < weaponChips.size(); ++i)
        if (weaponChips[i]) weaponChips[i]->color = static_cast<int>(i) == weaponIndex_ ? chosenChipColor : chipColor;
    // Changing the weapon restarts the fight, which also puts the new weapon in the survivor's
    // hand.
    NewFight();
}

void FightTestController::SelectEnemy(int index) {
    if (enemies.empty()) return;
    const int n = static_cast<int>(enemies.size());
    // The same wrap as for weapons; NextEnemy(-1) relies on it at index 0, which with three
    // enemies leads to 2.
    enemyIndex_ = (index % n + n) % n;
    NewFight();
}

void FightTestController::NewFight() {
    // A fresh enemy and the survivor armed again; then, as a fight starts, both in guard with
    // their weapons out and neither blocked.
    fightOver_ = false;
    // A throw still pending from the last fight would otherwise be launched by a late "throw"
    // event in this one.
    pendingThrow_ = Throw::None;
    stunTimer_.Kill();
    PrepareSurvivorWeapon();
    SpawnEnemy();
    // Either fighter may be missing. Unblocking comes first, since a fighter left blocked by an
    // unfinished move would have its next operation refused.
    for (AnimationController* c : {survivor_.get(), enemy_.get()}) {
        if (!c) continue;
        c->ResetBlockedAnimationState();
        c->EnableStunAlert(false);
        c->EnableBashAlert(false);
        c->PlayIdleWeaponAnim();
        c->DisplayWeapon(true);
    }
    if (timingLabel) timingLabel->text = "Press Attack";
    RefreshLabels();
}

// --- the fight operations -----------------------------------------------------------------------------

bool FightTestController::Busy() const {
    // A false answer promises that both fighters exist, and callers dereference them on the
    // strength of it. It says nothing about a move in progress; that is what AreAnimationsBlocked
    // is asked for.
    if (!survivor_ || !enemy_) return true;
    if (fightOver_) return true;
    return false;
}

float FightTestController::SurvivorDamage() const {
    const WeaponItemData* w = weapon();
    return w ? w->dmgValue : 0.05f;
}

float FightTestController::EnemyDamage() const {
    const EnemyData* e = enemyData();
    // The middle of the enemy's range, so repeated blows are equal: 0.1 to 0.2 gives 0.15.
    return e ? (e->minDmg + e->maxDmg) * 0.5f : 0.05f;
}

// Blows, bashes and explosions all come through here. It shows and counts a hit but keeps no
// health, so a fight ends through Win or Lose and not through damage. A target that vanished
// before the blow landed is not counted.
void FightTestController::Land(AnimationController* target, float damage, bool special, const AudioData* hitSound) {
    if (!target) return;
    ++hitsLanded_;
    target->ShowDamage(damage, special);
    if (hitSound) AudioManager::instance().PlaySound(hitSound);
}

void FightTestController::Attack(AnimationController* attacker, AnimationController* defender, WeaponType kind,
                                 float damage, const AudioData* hitSound, const std::string& who) {
    if (Busy()) return;
    if (attacker->AreAnimationsBlocked()) {
        // The controller ignores it too; say why nothing happens.
        SetStatus(who + ": blocked, another move is still playing");
        return;
    }
    // Unscaled time makes the reported delay real seconds even when the game's time scale is
    // changed.
    const double started = engine::Time::unscaledTime();
    // The callback runs when the blow lands, and by then the defender may have been destroyed. The
    // Ref then yields null and Land ignores it, where a raw pointer would dangle.
    engine::Ref<AnimationController> target(defender);
    attacker->PlayAttackAnimTest(defender, kind, [this, target, damage, hitSound, started, who] {
        Land(target.get(), damage, false, hitSound);
        SetStatus(fmt::format("{} landed after {:.2f} s", who, engine::Time::unscaledTime() - started));
    });
    // Read after the attack was started, so that the label can show the new clip's name and
    // length.
    if (engine::TrackEntry* e = attacker->skeletonAnimation->AnimationState()->GetCurrent(0))
        timingLabel->text = fmt::format("{}  \u2022  {:.2f} s long", e->Animation()->Name(), e->Animation()->Duration());
}

void FightTestController::SurvivorAttack() {
    // This test cannot be left to Attack: the arguments below already dereference the survivor
    // before Attack gets to call Busy().
    if (!survivor_ || !enemy_) return;
    const EnemyData* e = enemyData();
    Attack(survivor_.get(), enemy_.get(), KindOf(survivor_->currentWeapon), SurvivorDamage(),
           e ? e->being_hit_audio : nullptr, "Survivor's blow");
}

void FightTestController::EnemyAttack() {
    if (!survivor_ || !enemy_) return;
    Attack(enemy_.get(), survivor_.get(), KindOf(enemy_->currentWeapon), EnemyDamage(), Sound("bunkard_being_hit"),
           "Enemy's blow");
}

void FightTestController::SurvivorBash() {
    // Busy() has to stay first, because the dereference after it needs the survivor to exist. The
    // other operations follow the same order.
    if (Busy() || survivor_->AreAnimationsBlocked()) return;
    StartCoroutine(Bash(false));
}

void FightTestController::EnemyBash() {
    if (Busy() || enemy_->AreAnimationsBlocked()) return;
    StartCoroutine(Bash(true));
}

// One routine for both sides. The damage is fixed at the start at one and a half times a normal
// blow, so 0.2 becomes 0.3, even if the selection changes before it lands.
engine::Routine FightTestController::Bash(bool byEnemy) {
    engine::Ref<AnimationController> basher(byEnemy ? enemy_.get() : survivor_.get());
    engine::Ref<AnimationController> target(byEnemy ? survivor_.get() : enemy_.get());
    const float damage = byEnemy ? EnemyDamage() * 1.5f : SurvivorDamage() * 1.5f;
    const AudioData* hitSound = byEnemy ? Sound("bunkard_being_hit") : (enemyData() ? enemyData()->being_hit_audio : nullptr);
    if (byEnemy) {
        // The enemy warns first.
        basher->EnableBashAlert(true);
        basher->DisplayWeapon(true);
        // The alert stays up for this long before the enemy strikes; the survivor's bash has no
        // such warning. Either fighter may be gone afterwards, hence the test below.
        co_await engine::Seconds(0.7);
        if (!basher || !target) co_return;
    } else {
        basher->DisplayWeapon(true);
    }
    SetStatus(byEnemy ? "Enemy bashes" : "Survivor bashes");
    // Runs at the moment of impact: damage first, then the warning goes out and the basher returns
    // to guard. The target may be null, which Land handles, but the basher is tested here.
    std::function<void()> landed = [this, basher, target, damage, hitSound, byEnemy] {
        Land(target.get(), damage, true, hitSound);
        if (byEnemy && basher) basher->EnableBashAlert(false);
        if (basher) basher->PlayIdleWeaponAnim();
    };
    // Started apart and then awaited: no temporaries live inside the awaited expression.
    const engine::RoutineHandle bash = basher->StartCoroutine(basher->PlayBashAnim(std::move(landed), target.get()));
    co_await bash;
}

void FightTestController::ThrowGrenade() {
    if (Busy() || survivor_->AreAnimationsBlocked()) return;
    // This just starts the wind-up; the grenade itself appears when the animation raises its
    // "throw" event.
    StartCoroutine(SpecialThenGuard(SpecialItemType::Granade, false, Throw::Grenade));
}

void FightTestController::ThrowMolotov() {
    if (Busy() || survivor_->AreAnimationsBlocked()) return;
    StartCoroutine(SpecialThenGuard(SpecialItemType::Molotov, false, Throw::Molotov));
}

void FightTestController::UseMedkit() {
    if (Busy() || survivor_->AreAnimationsBlocked()) return;
    SetStatus("Med-kit");
    StartCoroutine(SpecialThenGuard(SpecialItemType::Medkit, false, Throw::None));
}

// Shared by the throws and the med-kit. The pending item is set before the animation starts,
// because the "throw" event may come at any point while it plays. With Throw::None such an event
// launches nothing.
engine::Routine FightTestController::SpecialThenGuard(SpecialItemType kind, bool forSurvivor, Throw thrown) {
    engine::Ref<AnimationController> thrower(survivor_.get());
    pendingThrow_ = thrown;
    if (thrown != Throw::None) AudioManager::instance().PlaySound(Sound("granat_rzut"));
    co_await thrower->PlaySpecialAttackAnim(kind, forSurvivor, 0);
    if (thrower) thrower->PlayIdleWeaponAnim();
}

void FightTestController::ThrowFlashbang() {
    if (Busy() || survivor_->AreAnimationsBlocked()) return;
    StartCoroutine(Flashbang());
}

// The flashbang has no animation of its own and borrows the molotov's. Unlike the other throws it
// puts the weapon away first, and it schedules the enemy's reaction up front instead of on
// landing.
engine::Routine FightTestController::Flashbang() {
    engine::Ref<AnimationController> thrower(survivor_.get());
    engine::Ref<AnimationController> target(enemy_.get());
    const engine::SkeletonData* data = thrower->skeletonAnimation->SkeletonData();
    const engine::Animation* throwing = data ? data->FindAnimation("fight/molotov") : nullptr;
    // The reaction should start when the item arrives: the moment of the "throw" event plus the
    // flight. An event at 0.4 s gives 0.9 s; without the clip or the event, the flight time alone
    // remains.
    float throwDelay = kFlightSeconds;
    if (throwing)
        for (const engine::AnimationEvent& e : throwing->events)
            if (e.Name() == "throw") throwDelay += e.Time;
    thrower->DisplayWeapon(false);
    pendingThrow_ = Throw::Flashbang;
    AudioManager::instance().PlaySound(Sound("granat_rzut"));
    SetStatus("Flashbang: the enemy is stunned");
    // Runs alongside the throw instead of being awaited, so its delay counts from the start of the
    // wind-up.
    target->StartCoroutine(target->PlayHitAnimWithDelay(WeaponType::Ak47, throwDelay));
    co_await thrower->PlaySpecialAttackAnim(SpecialItemType::Molotov, true, 0);
    if (!thrower) co_return;
    thrower->DisplayWeapon(true);
    thrower->PlayIdleWeaponAnim();
}

void FightTestController::OnThrowEvent() {
    // Taken and cleared before the launch, so one wind-up sends off one item even if the event is
    // raised again.
    const Throw thrown = pendingThrow_;
    pendingThrow_ = Throw::None;
    if (thrown != Throw::None) StartCoroutine(Fly(thrown));
}

// Carries one item from hand to enemy, then turns the same object into its explosion. The damage
// or stun is applied on arrival, and the item is destroyed once the burst has played.
engine::Routine FightTestController::Fly(Throw thrown) {
    if (!survivor_ || !enemy_) co_return;
    const char* picture = thrown == Throw::Grenade ? "characters/items/grenade"
                          : thrown == Throw::Molotov ? "characters/items/molotov"
                                                     : "characters/items/flashbang";
    engine::GameObject* item = engine::GameObject::Create("Thrown", arena.get());
    // Falls back to the survivor's own position when he has no gun point. The target, 0.9 above
    // the enemy's origin, is read once, so the item does not follow an enemy that moves.
    const engine::Vector3 from = survivor_->gunPoint ? survivor_->gunPoint->position() : survivor_->transform()->position();
    const engine::Vector3 to = enemy_->transform()->position() + engine::Vector3{0, 0.9f, 0};
    item->transform()->setPosition(from);
    item->transform()->setLocalScale(engine::Vector3::one() * 0.5f);
    auto* r = item->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprites::Get(picture);
    r->setSortingOrder(40);
    engine::Tweens::Jump(item->transform(), to, 0.7f, 1, kFlightSeconds).SetEase(engine::Ease::Linear);
    // It tumbles on its way.
    for (float t = 0; t < kFlightSeconds; t += engine::Time::deltaTime()) {
        // 900 degrees a second over the half-second flight makes 450 degrees, a turn and a
        // quarter.
        item->transform()->Rotate(engine::Vector3::forward(), -900 * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // The burst frames play on this same renderer, so the tumble is undone to keep them upright,
    // and the scale goes up from the 0.5 used in flight.
    item->transform()->setRotation(engine::Quaternion::identity());
    item->transform()->setLocalScale(engine::Vector3::one() * (thrown == Throw::Flashbang ? 1.3f : 1.0f));
    r->setSortingOrder(45);
    // The flashbang shares the grenade's blast frames; this pale blue tint and the larger scale
    // set it apart.
    if (thrown == Throw::Flashbang) r->color = engine::Color(0.85f, 0.95f, 1, 1);
    AudioManager::instance().PlaySound(Sound(thrown == Throw::Molotov ? "molotov_wybuch" : "granat_wybuch"));
    if (enemy_) {
        // A flashbang stuns without damage, and its hit reaction was already scheduled by
        // Flashbang().
        if (thrown == Throw::Flashbang) {
            enemy_->EnableStunAlert(true);
            engine::Ref<AnimationController> stunnedEnemy(enemy_.get());
            // A second flashbang restarts the stun. If one lands at 0 s and another at 2 s, the
            // first timer would clear the alert at 3 s; with it killed, the alert lasts until 5 s.
            stunTimer_.Kill();
            stunTimer_ = engine::Tweens::DelayedCall(kStunSeconds, [stunnedEnemy] {
                if (stunnedEnemy) stunnedEnemy->EnableStunAlert(false);
            }).SetLink(this);
        } else {
            Land(enemy_.get(), kThrowDamage, true, enemyData() ? enemyData()->being_hit_audio : nullptr);
            enemy_->StartCoroutine(enemy_->PlayHitAnim(WeaponType::ShotGun));
        }
    }
    const std::vector<std::string> blast = thrown == Throw::Molotov
                                               ? std::vector<std::string>{"effects/fire_0", "effects/fire_1", "effects/fire_2", "effects/fire_3"}
                                               : std::vector<std::string>{"effects/blast_0", "effects/blast_1", "effects/blast_2", "effects/blast_3"};
    const engine::RoutineHandle burst = StartCoroutine(PlaySpriteFrames(r, blast, 14));
    // The item has to outlive the burst, which draws through its renderer, so it is destroyed
    // after this wait.
    co_await burst;
    engine::Object::Destroy(item);
}

void FightTestController::Win() {
    if (Busy()) return;
    // Set before the routine starts, so that no further operation, nor a second Win, gets past
    // Busy() until NewFight clears it.
    fightOver_ = true;
    StartCoroutine(WinRoutine());
}

engine::Routine FightTestController::WinRoutine() {
    engine::Ref<AnimationController> winner(survivor_.get());
    engine::Ref<AnimationController> loser(enemy_.get());
    loser->EnableStunAlert(false);
    loser->EnableBashAlert(false);
    SetStatus("The survivor wins");
    co_await engine::RealSeconds(0.4);
    if (!winner || !loser) co_return;
    winner->DisplayWeapon(true);
    loser->DisplayWeapon(false);
    // The win pose and the music wait until the loser's death animation is over.
    co_await loser->PLayDeathAnimCourentine();
    if (!winner) co_return;
    winner->PlayWinPoseAnim();
    AudioManager::instance().PlayMusic(Sound("fight_win"));
}

void FightTestController::Lose() {
    if (Busy()) return;
    fightOver_ = true;
    StartCoroutine(LoseRoutine());
}

// Shorter than the win: the enemy has no victory pose here, so just the survivor is held and
// tested.
engine::Routine FightTestController::LoseRoutine() {
    engine::Ref<AnimationController> loser(survivor_.get());
    SetStatus("The enemy wins");
    co_await engine::RealSeconds(0.4);
    if (!loser) co_return;
    loser->DisplayWeapon(false);
    co_await loser->PLayDeathAnimCourentine();
}

// --- the demo -----------------------------------------------------------------------------------------

void FightTestController::ToggleDemo() {
    // Stopping ends the script of moves alone; a bash or throw it already started runs as its own
    // coroutine and plays on.
    if (demo_.IsRunning()) {
        demo_.Stop();
        SetStatus("Demo stopped");
        return;
    }
    demo_ = StartCoroutine(Demo());
}

// Calls the same operations as the buttons, so a move that is refused because another still plays
// is simply skipped. The waits give each move time to finish; a longer animation needs a longer
// wait here.
engine::Routine FightTestController::Demo() {
    for (;;) {
        for (size_t w = 0; w < weapons.size(); ++w) {
            SelectWeapon(static_cast<int>(w));
            SetStatus(fmt::format("Demo: {}", weapon() ? weapon()->name : std::string()));
            co_await engine::Seconds(0.6);
            SurvivorAttack();
            co_await engine::Seconds(1.4);
            EnemyAttack();
            co_await engine::Seconds(1.4);
            SurvivorAttack();
            co_await engine::Seconds(1.4);
            // Spreads the special moves over the weapons: indices 0, 3, 6 show the bashes, 1, 4, 7
            // the molotov and med-kit, 2, 5, 8 the grenade and flashbang.
            if (w % 3 == 0) {
                SurvivorBash();
                co_await engine::Seconds(1.6);
                EnemyBash();
                co_await engine::Seconds(2.4);
            } else if (w % 3 == 1) {
                ThrowMolotov();
                co_await engine::Seconds(2.4);
                UseMedkit();
                co_await engine::Seconds(2.0);
            } else {
                ThrowGrenade();
                co_await engine::Seconds(2.2);
                ThrowFlashbang();
                co_await engine::Seconds(2.4);
            }
            Win();
            co_await engine::Seconds(3.0);
            // Win has locked the operations, and this unlocks them with a fresh enemy.
            NewFight();
        }
        SelectEnemy(enemyIndex_ + 1);
    }
}

// --- labels -----------------------------------------------------------------------------------------

void FightTestController::RefreshLabels() {
    // Names come from the selected data and not from the spawned fighters, so the labels are right
    // even when a spawn failed. Missing entries read "Fist" or "-".
    const WeaponItemData* w = weapon();
    const EnemyData* e = enemyData();
    const WeaponItemData* ew = e ? e->weapon : nullptr;
    if (matchupLabel)
        matchupLabel->text = fmt::format("{} ({})  vs  {} ({})", w ? w->name : "Fist", KindName(KindOf(w)),
                                         e ? e->name : "-", KindName(KindOf(ew)));
    if (enemyLabel) enemyLabel->text = e ? fmt::format("{}  \u2022  {}", e->name, ew ? ew->name : "Fist") : "-";
}

void FightTestController::SetStatus(const std::string& text) {
    if (statusLabel) statusLabel->text = text;
}

}  // namespace game
