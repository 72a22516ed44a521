/*
 * Builds a timeline by giving tweens and callbacks a start time and keeping them as items in the
 * sequence's core. A tween has to pass Adopt first; if it is refused, the timeline stays as it
 * was. The core's duration is the current end, where Append places things, and lastInsert is the
 * position Join uses again.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

using tween_detail::Core;
using tween_detail::SequenceItem;

// Keeps the timeline ordered by start; equal starts keep the order they were added in.
void Place(Core& seq, SequenceItem item) {
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                               [](double start, const SequenceItem& i) { return start < i.start; });
    seq.items.insert(at, std::move(item));
}

void Shift(Core& seq, double by) {
    // Moves the items and the end together. lastInsert is not moved, so the callers set it to 0
    // themselves.
    for (auto& i : seq.items) i.start += by;
    seq.duration += by;
}

bool Adopt(Core& seq, const Tween& tween) {
    Core* child = tween.core().get();
    // A missing or dead tween, or the sequence itself, is passed over silently; only a tween
    // already nested or started logs an error.
    if (!child || child == &seq || !child->alive) return false;
    if (child->nested || child->started) {
        Debug::LogError("A tween can join one sequence only, before it has started");
        return false;
    }
    child->nested = true;
    child->playing = true;
    // An endless tween would leave the sequence without an end, so it plays once. This must come
    // before the callers ask for FullDuration.
    if (child->loops < 0) child->loops = 1;
    return true;
}

}  // namespace

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (!core_ || !Adopt(*core_, tween)) return *this;
    Core& child = *tween.core();
    SequenceItem item;
    item.start = std::max(0.0f, atPosition) + child.delay;  // a nested delay moves the start
    child.delay = 0;
    child.delayElapsed = 0;
    item.tween = tween.core();
    // A tween of 2 seconds with a delay of 0.5, inserted at 1, starts at 1.5 and ends at 3.5.
    // lastInsert stays 1, so a joined tween does not inherit the delay.
    core_->duration = std::max(core_->duration, item.start + child.FullDuration());
    core_->lastInsert = std::max(0.0f, atPosition);
    Place(*core_, std::move(item));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!core_) return *this;
    return Insert(static_cast<float>(core_->duration), tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!core_) return *this;
    return Insert(static_cast<float>(core_->lastInsert), tween);
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (!core_ || !Adopt(*core_, tween)) return *this;
    Core& child = *tween.core();
    const double length = child.delay + child.FullDuration();
    child.delay = 0;
    Shift(*core_, length);
    SequenceItem item;
    item.start = 0;
    item.tween = tween.core();
    core_->items.insert(core_->items.begin(), std::move(item));
    core_->lastInsert = 0;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!core_) return *this;
    // No item is added, only the end moves. A Join after this starts together with the interval,
    // not after it.
    core_->lastInsert = core_->duration;
    core_->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!core_) return *this;
    Shift(*core_, std::max(0.0f, seconds));
    core_->lastInsert = 0;
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback fn) {
    if (!core_ || !fn) return *this;
    SequenceItem item;
    item.start = std::max(0.0f, atPosition);
    item.callback = tween_detail::MakeCallback(std::move(fn));
    // lastInsert is left alone, so a Join after a callback still lines up with the last tween.
    core_->duration = std::max(core_->duration, item.start);
    Place(*core_, std::move(item));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    if (!core_) return *this;
    return InsertCallback(static_cast<float>(core_->duration), std::move(fn));
}

Sequence& Sequence::PrependCallback(Callback fn) {
    if (!core_ || !fn) return *this;
    SequenceItem item;
    item.start = 0;
    item.callback = tween_detail::MakeCallback(std::move(fn));
    // Put in front directly, because Place would set it behind the items that already start at 0.
    // A callback takes no time, so nothing is shifted.
    core_->items.insert(core_->items.begin(), std::move(item));
    return *this;
}

}  // namespace engine
