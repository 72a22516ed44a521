#pragma once
// A timeline of tweens and callbacks that plays as one tween: loops, delays, time mode and
// kill apply to the whole. Build it at once after Tweens::Sequence(); a tween placed in a
// sequence is run by the sequence only (its own delay moves its start).
//
//   engine::Tweens::Sequence()
//       .AppendInterval(0.5f)
//       .Append(engine::Tweens::ShakeRotation(box, 2, {0, 0, 5}))
//       .SetLoops(-1);
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<tween_detail::Core> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);               // at the current end
    Sequence& Join(const Tween& tween);                 // with the last appended or inserted one
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& Prepend(const Tween& tween);              // at the start, moving the rest later
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float atPosition, Callback fn);
    Sequence& PrependCallback(Callback fn);

    // The handle's setters, returning the sequence so building can go on.
    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetUpdate(bool unscaledTime) { Tween::SetUpdate(unscaledTime); return *this; }
    Sequence& SetLink(const Object* object) { Tween::SetLink(object); return *this; }
    Sequence& SetTarget(const void* target) { Tween::SetTarget(target); return *this; }
    Sequence& SetAutoKill(bool autoKill) { Tween::SetAutoKill(autoKill); return *this; }
    Sequence& OnStart(Callback fn) { Tween::OnStart(std::move(fn)); return *this; }
    Sequence& OnUpdate(Callback fn) { Tween::OnUpdate(std::move(fn)); return *this; }
    Sequence& OnStepComplete(Callback fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
    Sequence& OnComplete(Callback fn) { Tween::OnComplete(std::move(fn)); return *this; }
    Sequence& OnKill(Callback fn) { Tween::OnKill(std::move(fn)); return *this; }
};

}  // namespace engine
