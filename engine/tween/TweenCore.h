#pragma once
// The shared state behind a Tween handle and the frame update that drives it. Internal to the
// tween library; game code uses Tween.h, Sequence.h and Tweens.h.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::tween_detail {

// What a value tween does to its target.
struct Plugin {
    virtual ~Plugin() = default;
    // Reads the start values, once, when the tween first starts.
    virtual void Startup() {}
    // `eased` is the eased position 0..1 (beyond for overshooting curves), `raw` the plain one;
    // `loopOffset` counts the changes added by incremental loops.
    virtual void Apply(float eased, float raw, int loopOffset) = 0;
    // False once the target is gone: the tween then dies quietly.
    virtual bool TargetAlive() const { return true; }
    // From(): makes the current value the end, puts the target at the given value now.
    virtual void MakeFrom(bool relative) {}
    virtual void SetRelative(bool relative) {}
};

struct Core;
using CorePtr = std::shared_ptr<Core>;
// Shared so a callback runs as the one object it is (its captured state kept) even when it
// replaces itself or adds to its sequence while it runs.
using CallbackPtr = std::shared_ptr<Tween::Callback>;

inline CallbackPtr MakeCallback(Tween::Callback fn) {
    return fn ? std::make_shared<Tween::Callback>(std::move(fn)) : nullptr;
}

struct SequenceItem {
    double start = 0;
    CorePtr tween;         // or
    CallbackPtr callback;  // a callback at `start`
};

struct Core {
    bool isSequence = false;
    std::unique_ptr<Plugin> plugin;

    double duration = 0;  // one loop
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = Easing::DefaultOvershoot;
    float period = Easing::DefaultPeriod;
    bool unscaled = false;
    bool autoKill = true;
    const void* target = nullptr;
    bool hasLink = false;
    std::weak_ptr<void> linkLife;
    const Object* link = nullptr;

    bool alive = true;     // not killed
    bool playing = true;
    bool started = false;  // the first loop has begun (start values read)
    bool complete = false;
    bool nested = false;   // run by a sequence, not by the frame update
    int createdFrame = 0;

    double delayElapsed = 0;
    double elapsed = 0;  // past the delay, all loops
    int completedLoops = 0;
    double position = 0;  // inside the current loop

    CallbackPtr onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Sequences.
    std::vector<SequenceItem> items;
    double lastInsert = 0;
    double seqTime = -1;  // sequence time last rendered; below 0 before the loop's first step

    double FullDuration() const;
};

// Makes a tween and hands it to the frame update.
CorePtr Create(bool sequence, std::unique_ptr<Plugin> plugin, double duration);
// Moves a tween to `elapsed` seconds past its delay, firing what it passes.
void Goto(Core& core, double elapsed);
void Complete(Core& core);
void Kill(Core& core, bool complete);
void Rewind(Core& core);
// Tweens run by the frame update, for kill-by-target.
std::vector<CorePtr> Running();
void KillAllRunning(bool complete);
void ResetAll();

}  // namespace engine::tween_detail
