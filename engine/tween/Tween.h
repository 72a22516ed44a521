#pragma once
// A tween handle. Tweens are made by the factories in Tweens.h, start on the next frame by
// themselves and advance after Update, in game time or (SetUpdate(true)) in real time.
//
//   engine::Tweens::Scale(icon, 0.05f, 0.3f).SetEase(engine::Ease::InBounce);
//   hitTween = engine::Tweens::To(getColor, setColor, Color::red(), 0.1f)
//                  .OnComplete([this] { engine::Tweens::DelayedCall(0.05f, [this] { FadeBack(); }); });
//
// Handles share one tween: copies control the same tween, and a default-made handle controls
// nothing. Callbacks run on the main loop; a killed tween never calls back (its OnKill aside).
// The setters are meant for the moment of creation, before the tween has started.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace tween_detail {
struct Core;
}

enum class LoopType {
    Restart,      // every loop runs from the start to the end
    Yoyo,         // every second loop runs backwards
    Incremental,  // every loop adds the change again (value tweens; sequences restart)
};

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<tween_detail::Core> core) : core_(std::move(core)) {}

    // Default ease: OutQuad for tweens, Linear for sequences. Back uses the overshoot,
    // Elastic the amplitude and the period (0 picks the usual one).
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = Easing::DefaultPeriod);
    // loops -1 repeats for ever. Inside a sequence an endless loop counts once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the first loop starts; start values are read when it ends.
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool unscaledTime);
    // The tween dies (without callbacks) when the object (a GameObject or a component) is destroyed.
    Tween& SetLink(const Object* object);
    // What Tweens::Kill(target) finds the tween by; transform tweens have their transform.
    Tween& SetTarget(const void* target);
    // The end value is read as a change from the start value.
    Tween& SetRelative(bool relative = true);
    // Value tweens: the target jumps to the given value now and tweens back to where it was.
    Tween& From(bool relative = false);
    // Kept alive after completion (for Restart); killed by default.
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(Callback fn);         // once, when the first loop starts (after the delay)
    Tween& OnUpdate(Callback fn);        // every frame the tween advanced
    Tween& OnStepComplete(Callback fn);  // at the end of every loop
    Tween& OnComplete(Callback fn);      // at the end of the last loop
    Tween& OnKill(Callback fn);          // when killed by Kill, Tweens::Kill or auto-kill

    // Complete first sets the end value and fires OnComplete; a plain kill calls nothing back.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop for an endless tween) and completes.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values and playing again, the delay included.
    void Restart(bool includeDelay = true);

    bool IsActive() const;   // not killed
    bool IsPlaying() const;  // active, not paused and not complete
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;  // INFINITY for endless loops
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<tween_detail::Core>& core() const { return core_; }

protected:
    std::shared_ptr<tween_detail::Core> core_;
};

}  // namespace engine
