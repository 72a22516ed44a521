#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Object.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine::tween_detail {

namespace {

// Frame times are floats summed in doubles: sixty steps of 1/60 s may fall a hair short of a
// second, which must still count as a second.
constexpr double kEpsilon = 1e-5;
// After the other PostUpdate systems of the engine that tweens might read (none so far).
constexpr int kSystemOrder = 0;

struct Manager {
    std::vector<CorePtr> tweens;
    uint64_t generation = 0;
};

void Update();

Manager& M() {
    static Manager m;
    static const bool hooked = [] {
        Runtime::AddResetHook([] { ResetAll(); });
        return true;
    }();
    (void)hooked;
    return m;
}

void EnsureSystem() {
    auto& m = M();
    if (m.generation == Runtime::Generation()) return;
    m.generation = Runtime::Generation();
    Runtime::AddSystem(FramePhase::PostUpdate, kSystemOrder, [] { Update(); });
}

// Runs a callback unless the tween has died; true while the tween lives on.
bool Fire(Core& core, const CallbackPtr& fn) {
    if (!core.alive) return false;
    if (fn && *fn) {
        const CallbackPtr keep = fn;  // the callback may replace itself
        (*keep)();
    }
    return core.alive;
}

// Ends a tween without calling anything back; a sequence takes its tweens with it.
void Die(Core& core) {
    if (!core.alive) return;
    core.alive = false;
    core.playing = false;
    for (auto& item : core.items)
        if (item.tween) Die(*item.tween);
}

void RenderSequence(Core& core, double time);

void RenderAt(Core& core, int loopIndex, double position) {
    const bool backward = core.loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    double raw = core.duration > 0 ? position / core.duration : 1.0;
    if (backward) raw = 1.0 - raw;
    if (!core.isSequence) {
        if (!core.plugin) return;
        if (!core.plugin->TargetAlive()) {
            Die(core);
            return;
        }
        const Ease ease = core.ease == Ease::Unset ? Ease::OutQuad : core.ease;
        const float eased = Easing::Evaluate(ease, static_cast<float>(raw), core.overshoot, core.period);
        const int offset = core.loopType == LoopType::Incremental ? loopIndex : 0;
        core.plugin->Apply(eased, static_cast<float>(raw), offset);
        return;
    }
    const Ease ease = core.ease == Ease::Unset ? Ease::Linear : core.ease;
    RenderSequence(core, Easing::Evaluate(ease, static_cast<float>(raw), core.overshoot, core.period) * core.duration);
}

// Sets the sequence's timeline to `time`, moving its tweens and firing the callbacks it passes:
// forwards in timeline order, backwards (yoyo) in reverse order.
void RenderSequence(Core& core, double time) {
    const double prev = core.seqTime;
    const bool forward = time >= prev;
    auto visit = [&](SequenceItem& item) {
        if (item.callback) {
            const bool passed = forward ? (prev < item.start && item.start <= time)
                                        : (time <= item.start && item.start < prev);
            if (passed) {
                const CallbackPtr keep = item.callback;  // the item may move if the callback adds items
                (*keep)();
            }
            return core.alive;
        }
        Core& child = *item.tween;
        if (!child.alive) return true;
        const double local = time - item.start;
        if (forward) {
            if (local < 0) return true;
            Goto(child, std::min(local, child.FullDuration()));
        } else {
            if (prev < item.start) return true;
            Goto(child, std::clamp(local, 0.0, child.FullDuration()));
        }
        return core.alive;
    };
    // Items may be added by a callback; index loops keep that safe.
    if (forward) {
        for (size_t i = 0; i < core.items.size(); ++i)
            if (!visit(core.items[i])) return;
    } else {
        for (size_t i = core.items.size(); i-- > 0;)
            if (i < core.items.size() && !visit(core.items[i])) return;
    }
    core.seqTime = time;
}

// A sequence's loop begins: restarting loops put its tweens back at their start values.
void BeginLoop(Core& core, int loopIndex) {
    if (!core.isSequence) return;
    if (core.loopType == LoopType::Yoyo) {
        // The boundary was fired at the end of the previous loop; do not fire it twice.
        core.seqTime = (loopIndex % 2) == 1 ? core.duration : 0.0;
        return;
    }
    for (size_t i = core.items.size(); i-- > 0;)
        if (core.items[i].tween && core.items[i].tween->started) Rewind(*core.items[i].tween);
    core.seqTime = -1;
}

void Step(Core& core, double dt) {
    if (core.delayElapsed < core.delay) {
        core.delayElapsed += dt;
        if (core.delayElapsed < core.delay - kEpsilon) return;
        dt = std::max(0.0, core.delayElapsed - core.delay);
        core.delayElapsed = core.delay;
    }
    Goto(core, core.elapsed + dt);
}

bool LinkGone(const Core& core) {
    return core.hasLink && (core.linkLife.expired() || core.link->IsDestroyRequested());
}

void Update() {
    auto& m = M();
    const uint64_t generation = Runtime::Generation();
    const int frame = Time::frameCount();
    // Tweens made during this update are appended and wait for the next frame.
    const size_t count = m.tweens.size();
    for (size_t i = 0; i < count && i < m.tweens.size(); ++i) {
        const CorePtr core = m.tweens[i];
        if (!core->alive || core->nested) continue;
        if (LinkGone(*core)) {
            Die(*core);
            continue;
        }
        if (!core->playing || core->complete || core->createdFrame == frame) continue;
        Step(*core, core->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
        if (Runtime::Generation() != generation) return;  // a callback reset the world
    }
    std::erase_if(m.tweens, [](const CorePtr& c) { return !c->alive || c->nested; });
}

}  // namespace

double Core::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

CorePtr Create(bool sequence, std::unique_ptr<Plugin> plugin, double duration) {
    EnsureSystem();
    auto core = std::make_shared<Core>();
    core->isSequence = sequence;
    core->plugin = std::move(plugin);
    core->duration = std::max(0.0, duration);
    core->createdFrame = Time::frameCount();
    M().tweens.push_back(core);
    return core;
}

void Goto(Core& core, double elapsed) {
    if (!core.alive) return;
    if (!core.started) {
        core.started = true;
        if (core.plugin) core.plugin->Startup();
        if (!Fire(core, core.onStart)) return;
        core.seqTime = -1;
    }
    const double full = core.FullDuration();
    const bool endless = core.loops < 0;
    const int loops = std::max(core.loops, 1);
    elapsed = std::max(0.0, elapsed);

    if (core.duration <= kEpsilon && endless) {
        // An endless loop of no length completes one loop per step.
        RenderAt(core, core.completedLoops, core.duration);
        if (!core.alive) return;
        ++core.completedLoops;
        if (Fire(core, core.onUpdate)) Fire(core, core.onStepComplete);
        return;
    }

    const bool finished = !endless && (core.duration <= kEpsilon || elapsed >= full - kEpsilon);
    if (finished && core.complete) return;
    int loop;
    double position;
    if (finished) {
        elapsed = full;
        loop = loops - 1;
        position = core.duration;
    } else {
        loop = static_cast<int>(std::floor((elapsed + kEpsilon) / core.duration));
        position = std::max(0.0, elapsed - loop * core.duration);
    }

    if (loop < core.completedLoops) {
        // Moved backwards (a yoyo sequence): no loop ends are passed.
        core.completedLoops = loop;
        core.complete = false;
    }
    while (core.completedLoops < loop) {
        RenderAt(core, core.completedLoops, core.duration);
        if (!core.alive) return;
        ++core.completedLoops;
        if (!Fire(core, core.onStepComplete)) return;
        BeginLoop(core, core.completedLoops);
        if (!core.alive) return;
    }
    RenderAt(core, loop, position);
    if (!core.alive) return;
    core.elapsed = elapsed;
    core.position = position;
    if (!Fire(core, core.onUpdate)) return;
    if (finished) {
        core.complete = true;
        core.completedLoops = loops;
        if (!Fire(core, core.onStepComplete)) return;
        if (!Fire(core, core.onComplete)) return;
        if (core.autoKill && !core.nested) Kill(core, false);
    }
}

void Complete(Core& core) {
    if (!core.alive || core.complete) return;
    if (core.loops >= 0) {
        Goto(core, core.FullDuration());
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    if (!core.started) Goto(core, 0);
    if (!core.alive) return;
    RenderAt(core, core.completedLoops, core.duration);
    if (!core.alive) return;
    core.complete = true;
    if (!Fire(core, core.onComplete)) return;
    if (core.autoKill && !core.nested) Kill(core, false);
}

void Kill(Core& core, bool complete) {
    if (!core.alive) return;
    if (complete) {
        const bool autoKill = core.autoKill;
        core.autoKill = false;  // killed below, once
        Complete(core);
        core.autoKill = autoKill;
        if (!core.alive) return;
    }
    Die(core);
    if (core.onKill && *core.onKill) {
        const CallbackPtr keep = core.onKill;
        (*keep)();
    }
}

void Rewind(Core& core) {
    if (core.started) {
        if (core.isSequence) {
            for (size_t i = core.items.size(); i-- > 0;)
                if (core.items[i].tween && core.items[i].tween->started) Rewind(*core.items[i].tween);
        } else if (core.plugin && core.plugin->TargetAlive()) {
            core.plugin->Apply(0.0f, 0.0f, 0);
        }
    }
    core.seqTime = -1;
    core.elapsed = 0;
    core.position = 0;
    core.completedLoops = 0;
    core.complete = false;
}

std::vector<CorePtr> Running() {
    std::vector<CorePtr> out;
    for (const auto& c : M().tweens)
        if (c->alive && !c->nested) out.push_back(c);
    return out;
}

void KillAllRunning(bool complete) {
    for (const auto& c : Running()) Kill(*c, complete);
}

void ResetAll() {
    // Nothing is called back: the world these tweens animated is gone.
    auto& m = M();
    auto tweens = std::move(m.tweens);
    m.tweens.clear();
    for (auto& c : tweens) Die(*c);
    m.generation = 0;
}

}  // namespace engine::tween_detail
