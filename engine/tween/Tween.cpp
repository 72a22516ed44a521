/*
 * The chained setters write straight into the Core that copies of a handle share, while Kill,
 * Complete and Restart hand over to tween_detail. Each method tests core_ first, so a default-made
 * handle ignores calls and answers false or 0. From alone among the setters refuses a tween that
 * has started.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/runtime/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshootOrAmplitude;
        core_->period = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // 0 becomes one loop and anything below -1, say -5, becomes -1 (endless).
        if (loops == 0 || loops < -1) loops = loops == 0 ? 1 : -1;
        if (core_->nested && loops < 0) loops = 1;
        core_->loops = loops;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Step counts the delay, but a sequence moves its tweens by Goto, past Step, so a nested tween
    // takes none.
    if (core_ && !core_->nested) core_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(const Object* object) {
    if (core_) {
        // An empty weak_ptr also reports expired, so LinkGone needs this flag to tell "never
        // linked" from "object gone". Null removes the link.
        core_->hasLink = object != nullptr;
        core_->link = object;
        core_->linkLife = object ? object->LifeToken() : std::weak_ptr<void>();
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->target = target;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_ && core_->plugin) core_->plugin->SetRelative(relative);
    return *this;
}

Tween& Tween::From(bool relative) {
    // Startup has worked out the change by the time a tween has started; a new start value would
    // no longer match it.
    if (core_ && core_->plugin && !core_->started) core_->plugin->MakeFrom(relative);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback fn) {
    if (core_) core_->onStart = tween_detail::MakeCallback(std::move(fn));
    return *this;
}

Tween& Tween::OnUpdate(Callback fn) {
    if (core_) core_->onUpdate = tween_detail::MakeCallback(std::move(fn));
    return *this;
}

Tween& Tween::OnStepComplete(Callback fn) {
    if (core_) core_->onStepComplete = tween_detail::MakeCallback(std::move(fn));
    return *this;
}

Tween& Tween::OnComplete(Callback fn) {
    if (core_) core_->onComplete = tween_detail::MakeCallback(std::move(fn));
    return *this;
}

Tween& Tween::OnKill(Callback fn) {
    if (core_) core_->onKill = tween_detail::MakeCallback(std::move(fn));
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) tween_detail::Kill(*core_, complete);
}

void Tween::Complete() {
    if (core_) tween_detail::Complete(*core_);
}

void Tween::Pause() {
    if (core_) core_->playing = false;
}

void Tween::Play() {
    if (core_ && core_->alive) core_->playing = true;
}

void Tween::Restart(bool includeDelay) {
    if (!core_ || !core_->alive) return;
    tween_detail::Rewind(*core_);
    // Rewind leaves delayElapsed alone. At 0, Step waits the delay again; equal to delay, Step
    // goes straight to Goto. `started` stays set, so OnStart does not fire twice.
    core_->delayElapsed = includeDelay ? 0 : core_->delay;
    core_->playing = true;
}

bool Tween::IsActive() const { return core_ && core_->alive; }

bool Tween::IsPlaying() const { return core_ && core_->alive && core_->playing && !core_->complete; }

bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    // Neither counts the delay. With loops of 2 s, 5 s in gives 5 or, inside the third loop, 1.
    return static_cast<float>(includeLoops ? core_->elapsed : core_->position);
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->FullDuration() : core_->duration);
}

int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

}  // namespace engine
