// The movement half of AnimationController: walking, idles, sleep, room animations, facing,
// death outside fights and the enemies' override names.
#include "game/player/AnimationController.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/frame/AudioManager.h"
#include "game/player/HandRootMotion.h"

// --- helpers -------------------------------------------------------------------------------------

engine::Skeleton* AnimationController::SkeletonOf() const {
    // Null when the skeleton component is unset or already gone, so callers test the result before
    // they touch the skeleton.
    engine::SkeletonAnimation* sa = skeletonAnimation.get();
    return sa ? sa->Skeleton() : nullptr;
}

engine::AnimationState* AnimationController::State() const {
    engine::SkeletonAnimation* sa = skeletonAnimation.get();
    return sa ? sa->AnimationState() : nullptr;
}

void AnimationController::SetBonesToSetupPose() {
    if (engine::Skeleton* s = SkeletonOf()) s->SetBonesToSetupPose();
}

// Returns null when there is no animation state. Callers that hook the entry's events must test it
// first.
engine::TrackEntry* AnimationController::Set(const std::string& name, bool loop) {
    engine::AnimationState* state = State();
    return state ? state->SetAnimation(0, name, loop) : nullptr;
}

void AnimationController::PlaySoundNow(const AudioData* sound) {
    if (sound) AudioManager::instance().PlaySound(sound);
}

void AnimationController::PlaySoundLater(const AudioData* sound, float delay) {
    if (sound) AudioManager::instance().PlayWithDelaySound(sound, false, delay);
}

// The owner tag is given separately to Add. Handlers added with it are taken off by RemoveOwner,
// while handlers put on a single entry without it belong to that entry.
std::function<void(engine::TrackEntry*)> AnimationController::Guarded(
    void (AnimationController::*handler)(engine::TrackEntry*)) {
    // The animation state may outlive this component; a handler must never reach it once gone.
    engine::Ref<AnimationController> self(this);
    return [self, handler](engine::TrackEntry* entry) {
        if (AnimationController* c = self.get()) (c->*handler)(entry);
    };
}

void AnimationController::Start() {
    // Taken before a sleep can shrink the shadow, because PlaySleepAnim starts from this scale and
    // waking returns to it.
    if (playerShadow) initialShadowScale = playerShadow->transform()->localScale();
}

void AnimationController::OnDestroy() {
    // Handlers are removed only when the skeleton still has the very state they were added to.
    // Otherwise the stored pointer may be stale and is compared but not followed.
    if (walkHandlersOn_ && State() == walkHandlersOn_) {
        walkHandlersOn_->Start.RemoveOwner(this);
        walkHandlersOn_->Interrupt.RemoveOwner(this);
        walkHandlersOn_->Complete.RemoveOwner(this);
    }
    walkHandlersOn_ = nullptr;
}

// --- walking -------------------------------------------------------------------------------------

void AnimationController::PlayWalkAnim() {
    engine::AnimationState* state = State();
    if (!state) return;
    SetBonesToSetupPose();
    walkHandlersOn_ = state;
    // Subscribed to the state as a whole: the walk's own start, each completed loop and the
    // interruption by whatever plays next.
    state->Start.Add(Guarded(&AnimationController::WalkAnimStart), this);
    // With the override flag on, track 0 stays as it is, although the handlers are still added and
    // the walk is still recorded as the current animation.
    if (!overrideAtackAnim) state->SetAnimation(0, anim_walk, true);
    // Added after the walk is set, so that the interruption of the animation it replaces is not
    // taken for the end of the walk.
    state->Interrupt.Add(Guarded(&AnimationController::WalkAnimInterrupt), this);
    state->Complete.Add(Guarded(&AnimationController::WalkAnimComplete), this);
    actualAnimation = anim_walk;
}

// Gives two footsteps per loop, one at once and one 0.5 seconds later. The start of the walk
// covers the first loop and each completion covers the loop that follows it.
void AnimationController::WalkAnimStart(engine::TrackEntry*) {
    if (!footStepsAudioData) return;
    PlaySoundNow(footStepsAudioData);
    PlaySoundLater(footStepsAudioData, 0.5f);
}

void AnimationController::WalkAnimComplete(engine::TrackEntry* entry) { WalkAnimStart(entry); }

void AnimationController::WalkAnimInterrupt(engine::TrackEntry*) {
    // Uses the stored state rather than State(), since the handlers have to come off the state
    // they were put on.
    if (engine::AnimationState* state = walkHandlersOn_) {
        state->Start.RemoveOwner(this);
        state->Interrupt.RemoveOwner(this);
        state->Complete.RemoveOwner(this);
    }
    walkHandlersOn_ = nullptr;
}

// --- idles, death, room animations -------------------------------------------------------------

void AnimationController::PlayIdleAnim() {
    if (_areAnimationsBlocked) return;
    SetBonesToSetupPose();
    Set(_idleAnimationSettings ? _idleAnimationSettings->AnimationName : anim_idle_1, true);
    // Recorded as anim_idle_1 even when the settings supplied another name, so actualAnimation
    // tells that the character idles and not which clip is on the track.
    actualAnimation = anim_idle_1;
}

void AnimationController::PlayRandomIdleAnim() {
    const std::string* idles[] = {&anim_idle_1, &anim_idle_2, &anim_idle_3, &anim_idle_4};
    // The upper bound is excluded, so the index runs from 0 to 3 and matches the four entries.
    // Unlike PlayIdleAnim, this method does not ask the block.
    const std::string& chosen = *idles[engine::Random::Range(0, 4)];
    SetBonesToSetupPose();
    Set(chosen, true);
    actualAnimation = anim_idle_1;
}

void AnimationController::PlayKneelingIdleAnim() {
    SetBonesToSetupPose();
    Set(anim_idle_2, true);
    actualAnimation = anim_idle_2;
}

void AnimationController::PlayDeathAnim() {
    SetBonesToSetupPose();
    Set(death, false);
}

// The callback is stored even when there is no skeleton to play on. With loop set, the entry
// completes once per pass, so the callback runs again after each pass.
void AnimationController::PlayAnim(const PlayerAnimationData& anim, bool loop, std::function<void()> endCallback) {
    SetBonesToSetupPose();
    playAnimEndCallback = std::move(endCallback);
    if (engine::TrackEntry* entry = Set(anim.animName, loop))
        entry->Complete.Add(Guarded(&AnimationController::PlayAnimComplete));
}

void AnimationController::PlayAnimComplete(engine::TrackEntry*) {
    // The callback held now, which a later PlayAnim may have replaced.
    if (playAnimEndCallback) {
        // Copied before the call because the callback may itself start PlayAnim, which would
        // replace the stored function while it is still running.
        const std::function<void()> callback = playAnimEndCallback;
        callback();
    }
}

void AnimationController::SetFaceDir(int value) {
    // The sign mirrors the skeleton, 1 for right and -1 for left. The value is written as given,
    // so another magnitude would also stretch it.
    if (engine::Skeleton* s = SkeletonOf()) s->ScaleX = static_cast<float>(value);
}

void AnimationController::SetFaceDir(FaceDir value) {
    // A value other than Right or Left keeps the present facing.
    if (value == FaceDir::Right)
        SetFaceDir(1);
    else if (value == FaceDir::Left)
        SetFaceDir(-1);
}

// --- sleep -----------------------------------------------------------------------------------------

namespace {
const AudioData* Yawn() {
    const AllAudio* table = AudioManager::instance().GetAllAudio();
    return table ? table->bunkard_yawn : nullptr;
}
}  // namespace

// Falls asleep in two steps: go_sleep plays once, and its completion starts the idle_sleep loop
// through OnEndStartSleep. Meanwhile the shadow waits 2 seconds and shrinks to nothing in 1
// second.
void AnimationController::PlaySleepAnim() {
    SetBonesToSetupPose();
    SetFaceDir(1);
    PlaySoundNow(Yawn());
    if (engine::TrackEntry* entry = Set(go_sleep, false))
        entry->Complete.Add(Guarded(&AnimationController::OnEndStartSleep));
    actualAnimation = go_sleep;
    StartCoroutine(ScaleShadow(initialShadowScale, engine::Vector3::zero(), 2, 1));
}

void AnimationController::OnEndStartSleep(engine::TrackEntry*) {
    Set(idle_sleep, true);
    actualAnimation = idle_sleep;
}

void AnimationController::PlayIdleSleepAnim() {
    SetFaceDir(1);
    engine::AnimationState* state = State();
    if (!state) return;
    // No crossfade, so the sleeping pose shows at once.
    const float mix = state->Data().DefaultMix;
    // The mix time is taken from the shared data when the animation is set, so it is zero only
    // around that call and is put back below for later animations.
    state->Data().DefaultMix = 0;
    state->SetAnimation(0, idle_sleep, true);
    actualAnimation = idle_sleep;
    if (playerShadow) playerShadow->transform()->setLocalScale(engine::Vector3::zero());
    state->Data().DefaultMix = mix;
}

// The recorded animation decides the wait. From idle_sleep it plays end_sleep and waits for it,
// with the yawn after 2 seconds and the shadow growing back between seconds 5 and 6. While
// go_sleep or end_sleep is recorded, it waits for the entry already on the track. In other cases
// it finishes at once.
engine::Routine AnimationController::SetToDefaultPose() {
    engine::AnimationState* state = State();
    if (!state) co_return;
    engine::TrackEntry* current = state->GetCurrent(0);
    if (actualAnimation == idle_sleep) {
        PlaySoundLater(Yawn(), 2);
        engine::TrackEntry* ending = state->SetAnimation(0, end_sleep, false);
        StartCoroutine(ScaleShadow(engine::Vector3::zero(), initialShadowScale, 5, 1));
        actualAnimation = end_sleep;
        co_await engine::WaitForSpineAnimationComplete(ending);
    } else if (actualAnimation == go_sleep || actualAnimation == end_sleep) {
        co_await engine::WaitForSpineAnimationComplete(current);
    }
}

engine::Routine AnimationController::ScaleShadow(engine::Vector3 from, engine::Vector3 to, float delay, float duration) {
    co_await engine::Seconds(delay);
    float t = 0;
    // The step is added before the scale is set, so the last pass goes beyond 1 and is clamped to
    // exactly the target. With a duration of 1 and frames of 0.25 seconds, t takes 0.25, 0.5,
    // 0.75, 1 and 1.25, and the last two both give the full target.
    while (t <= 1) {
        t += engine::Time::deltaTime() / duration;
        if (playerShadow)
            playerShadow->transform()->setLocalScale(from + (to - from) * engine::Mathf::Clamp01(t));
        co_await engine::NextFrame();
    }
}

void AnimationController::Clear() {
    // Ends the routines started through this component, such as a shadow still scaling or effect
    // frames still playing. Landings are tweens and are held apart from these.
    StopAllCoroutines();
    if (handRootMotion) handRootMotion->Stop();
}

// --- overrides ---------------------------------------------------------------------------------------

void AnimationController::OverrideAttackAudio(const AudioData* audioData) {
    // One flag serves the attack sound, attack, hit and idle overrides. Setting one of them makes
    // the fight code read the other override names too, and those not set are still empty.
    overrideAtackAnim = true;
    overrideAtackAudio = audioData;
}

void AnimationController::OverrideAttackAnim(const AnimationSettings& settings) {
    overrideAtackAnim = true;
    overrideAtackAnimName = settings.AnimationName;
    // Becomes the landing time that ChooseAttack returns with the override name, in seconds from
    // the start of the animation.
    _overrideAttackAnimActionDelay = settings.ActionTimeFromStart;
}

void AnimationController::OverrideHitAnim(const std::string& animationName) {
    overrideAtackAnim = true;
    overrideHitAnimName = animationName;
}

void AnimationController::OverrideIdleAnim(const std::string& animationName) {
    overrideAtackAnim = true;
    overrideIdleAnimName = animationName;
}

void AnimationController::OverrideDeathAnim(const std::string& animationName) {
    // An empty name keeps the default death. This override has its own flag, which the fight death
    // reads and PlayDeathAnim does not.
    if (animationName.empty()) return;
    overrideDeathAnim = true;
    overrideDeathAnimName = animationName;
}
