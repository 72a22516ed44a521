/*
 * Plays animations on numbered tracks, with queues and crossfades, and reports their progress
 * through callbacks. Update moves time on, starts queued entries and ends finished fades; Apply
 * then poses the skeleton and records the times it showed, which the next Update takes as the
 * start of the new span. An entry links to those queued after it through next_ and to those it
 * fades from through mixingFrom_. Callbacks are not raised on the spot but put in queue_, which
 * Drain delivers once the tracks are consistent again. pool_ owns the entries, and disposed ones
 * are reused.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Debug.h"

namespace engine {

// --- AnimationStateData ----------------------------------------------------------------------

AnimationStateData::AnimationStateData(std::shared_ptr<const engine::SkeletonData> data)
    : DefaultMix(data ? data->DefaultMix() : 0.0f), data_(std::move(data)) {}

void AnimationStateData::SetMix(const engine::Animation* from, const engine::Animation* to, float duration) {
    // The pair is ordered, so a mix from one animation to another says nothing about the way back.
    if (from && to) mixes_[{from, to}] = duration;
}

bool AnimationStateData::SetMix(const std::string& fromName, const std::string& toName, float duration) {
    const engine::Animation* from = data_ ? data_->FindAnimation(fromName) : nullptr;
    const engine::Animation* to = data_ ? data_->FindAnimation(toName) : nullptr;
    if (!from || !to) return false;
    SetMix(from, to, duration);
    return true;
}

float AnimationStateData::GetMix(const engine::Animation* from, const engine::Animation* to) const {
    // A plain find, since indexing the map would store a zero mix for each pair asked about.
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? DefaultMix : it->second;
}

// --- TrackEntry ------------------------------------------------------------------------------

float TrackEntry::AnimationTime() const {
    if (Loop) {
        const float duration = AnimationEnd - AnimationStart;
        // fmod by zero would give NaN, so a loop without length stays at its start.
        if (duration == 0) return AnimationStart;
        // With a range of 1 to 3 and a track time of 5, the remainder is 1 and the animation time
        // 2.
        return std::fmod(TrackTime, duration) + AnimationStart;
    }
    return std::min(TrackTime + AnimationStart, AnimationEnd);
}

// Runs when an entry is taken for use, not when it is given back. Handlers are cleared so that
// listeners of the previous use hear nothing of the next.
void TrackEntry::ResetForReuse() {
    Start.Clear();
    Interrupt.Clear();
    End.Clear();
    Dispose.Clear();
    Complete.Clear();
    Event.Clear();
    animation_ = nullptr;
    trackIndex_ = 0;
    next_ = previous_ = mixingFrom_ = mixingTo_ = nullptr;
    // -1 stands for never applied: SetAnimation tests for it, and QueueEvents relies on it to
    // include events at time 0.
    trackLast_ = nextTrackLast_ = animationLast_ = nextAnimationLast_ = -1;
    completeCount_ = 0;
    ended_ = false;
    Loop = false;
    Delay = 0;
    TrackTime = 0;
    TrackEnd = FLT_MAX;
    AnimationStart = 0;
    AnimationEnd = 0;
    TimeScale = 1;
    MixDuration = 0;
    MixTime = 0;
    ++serial_;
}

// --- AnimationState --------------------------------------------------------------------------

namespace {

// Share of the incoming entry in its crossfade: 0.1 s into a 0.4 s mix gives 0.25. Without a mix
// duration it counts fully at once.
float MixAlpha(const TrackEntry* to) {
    return to->MixDuration > 0 ? std::min(1.0f, to->MixTime / to->MixDuration) : 1.0f;
}

// What the outgoing animation keys and the incoming one does not drifts back to the setup pose
// as the crossfade goes on, so nothing is left bent once the fade is over.
void EaseUnkeyedToSetup(const Animation& from, const Animation& to, Skeleton& skeleton, float alpha) {
    const auto& bones = skeleton.Bones();
    for (const BoneTimeline& tl : from.boneTimelines) {
        // Matched by bone and kind, so a bone whose rotation alone is keyed by the incoming
        // animation still has its offset and scale eased back.
        if (to.KeysBone(tl.bone, tl.kind)) continue;
        Bone& bone = *bones[static_cast<size_t>(tl.bone)];
        const BoneData& s = bone.Data();
        switch (tl.kind) {
            case BoneTimeline::Kind::Rotate: bone.Rotation = Animation::LerpAngle(bone.Rotation, s.rotation, alpha); break;
            case BoneTimeline::Kind::Translate:
                bone.X += (s.x - bone.X) * alpha;
                bone.Y += (s.y - bone.Y) * alpha;
                break;
            case BoneTimeline::Kind::Scale:
                bone.ScaleX += (s.scaleX - bone.ScaleX) * alpha;
                bone.ScaleY += (s.scaleY - bone.ScaleY) * alpha;
                break;
        }
    }
    const auto& slots = skeleton.Slots();
    for (const ColorTimeline& tl : from.colorTimelines) {
        const bool keyed = std::any_of(to.colorTimelines.begin(), to.colorTimelines.end(),
                                       [&](const ColorTimeline& t) { return t.slot == tl.slot; });
        if (keyed) continue;
        Slot& slot = *slots[static_cast<size_t>(tl.slot)];
        slot.SetColor(Color::Lerp(slot.GetColor(), slot.Data().color, alpha));
    }
    for (const AttachmentTimeline& tl : from.attachmentTimelines) {
        const bool keyed = std::any_of(to.attachmentTimelines.begin(), to.attachmentTimelines.end(),
                                       [&](const AttachmentTimeline& t) { return t.slot == tl.slot; });
        if (keyed) continue;
        Slot& slot = *slots[static_cast<size_t>(tl.slot)];
        const std::string& setup = slot.Data().attachmentName;
        // Pictures cannot be blended, so the setup one returns on the first frame of the fade,
        // whatever alpha is.
        slot.SetAttachment(setup.empty() ? nullptr : skeleton.GetAttachment(tl.slot, setup));
    }
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() = default;

const engine::Animation* AnimationState::EmptyAnimation() {
    // One shared object, so its address stays valid for every entry that plays it. With zero
    // duration an entry completes the first time it is applied.
    static const engine::Animation empty("<empty>", 0.0f);
    return &empty;
}

const engine::Animation* AnimationState::Resolve(const std::string& name) const {
    const engine::Animation* a = data_->SkeletonData().FindAnimation(name);
    if (!a) {
        Debug::LogError("Animation not found: " + name + " (skeleton \"" + data_->SkeletonData().Name() + "\")");
        // Never returning null lets NewEntry read the duration without a check.
        return EmptyAnimation();
    }
    return a;
}

const engine::Animation* AnimationState::Resolve(const engine::Animation* animation) const {
    if (!animation) {
        Debug::LogError("Animation not found: null (skeleton \"" + data_->SkeletonData().Name() + "\")");
        return EmptyAnimation();
    }
    return animation;
}

// Returns the track's current entry, or null for a free track, and grows the list so that
// SetCurrent may index it afterwards.
TrackEntry* AnimationState::ExpandToIndex(int index) {
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) < tracks_.size()) return tracks_[static_cast<size_t>(index)];
    tracks_.resize(static_cast<size_t>(index) + 1, nullptr);
    return nullptr;
}

TrackEntry* AnimationState::NewEntry(int trackIndex, const engine::Animation* animation, bool loop, TrackEntry* last) {
    TrackEntry* e;
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        // Held by shared_ptr because WaitForSpineAnimationComplete needs a weak reference to the
        // entry.
        pool_.push_back(std::make_shared<TrackEntry>());
        e = pool_.back().get();
    }
    e->ResetForReuse();
    e->inUse_ = true;
    e->trackIndex_ = trackIndex;
    e->animation_ = animation;
    e->Loop = loop;
    e->AnimationEnd = animation->Duration();
    // The mix is looked up against the entry this one will follow; with none there is nothing to
    // fade from.
    e->MixDuration = last ? data_->GetMix(last->animation_, animation) : 0.0f;
    return e;
}

// Puts an entry on its track and hangs the previous one behind it as the outgoing side. That one
// may still be fading itself, so mixingFrom_ forms a chain from newest to oldest. The track must
// already exist.
void AnimationState::SetCurrent(int index, TrackEntry* current, bool interrupt) {
    TrackEntry*& slot = tracks_[static_cast<size_t>(index)];
    TrackEntry* from = slot;
    slot = current;
    current->previous_ = nullptr;
    if (from) {
        if (interrupt) Queue(EventType::Interrupt, from);
        current->mixingFrom_ = from;
        from->mixingTo_ = current;
        current->MixTime = 0;
    }
    Queue(EventType::Start, current);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
    return SetAnimation(trackIndex, Resolve(animationName), loop);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const engine::Animation* animation, bool loop) {
    animation = Resolve(animation);
    if (trackIndex < 0) trackIndex = 0;
    bool interrupt = true;
    TrackEntry* current = ExpandToIndex(trackIndex);
    if (current) {
        // Tests the time recorded by Apply, so two calls in a row before any Apply leave just the
        // second animation playing.
        if (current->nextTrackLast_ == -1) {
            // An entry that was never applied is dropped, not crossfaded from.
            tracks_[static_cast<size_t>(trackIndex)] = current->mixingFrom_;
            Queue(EventType::Interrupt, current);
            Queue(EventType::End, current);
            DisposeNext(current);
            // The fade now starts from what the dropped entry was itself replacing, if anything.
            // That entry got its Interrupt when it was replaced, so SetCurrent must not queue
            // another.
            current = current->mixingFrom_;
            interrupt = false;
        } else {
            DisposeNext(current);
        }
    }
    // Entries queued for disposal above cannot be handed out here, as they reach free_ only at the
    // end of Drain.
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, current);
    SetCurrent(trackIndex, entry, interrupt);
    // Outside a handler this delivers Start before returning, so a handler added to the returned
    // entry's Start comes too late for it. Inside a handler the outer Drain delivers it later.
    Drain();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) {
    return AddAnimation(trackIndex, Resolve(animationName), loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, const engine::Animation* animation, bool loop, float delay) {
    animation = Resolve(animation);
    if (trackIndex < 0) trackIndex = 0;
    TrackEntry* last = ExpandToIndex(trackIndex);
    if (last)
        while (last->next_) last = last->next_;
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, last);
    if (!last) {
        // On an empty track the entry becomes current at once, and its Delay then holds it back in
        // Update and Apply.
        SetCurrent(trackIndex, entry, true);
        Drain();
    } else {
        last->next_ = entry;
        entry->previous_ = last;
        if (delay <= 0) {
            // After the previous entry completes (its next loop, when looping), less the mix.
            const float duration = last->AnimationEnd - last->AnimationStart;
            if (duration != 0) {
                // For a looping entry of length 2 at track time 5 with a mix of 0.5, a delay of 0
                // becomes 6 - 0.5 = 5.5. Without looping, an entry past its end counts from its
                // present track time.
                if (last->Loop)
                    delay += duration * (1 + std::floor(last->TrackTime / duration));
                else
                    delay += std::max(duration, last->TrackTime);
                delay -= data_->GetMix(last->animation_, animation);
            } else {
                // An entry without length has no end to wait for, so the new one follows from its
                // present track time with no mix subtracted.
                delay = last->TrackTime;
            }
        }
    }
    entry->Delay = delay;
    return entry;
}

void AnimationState::DisposeNext(TrackEntry* entry) {
    // Queued entries never started, so they get Dispose without End. Queue only records them,
    // which keeps their links intact for this walk.
    for (TrackEntry* next = entry->next_; next; next = next->next_) Queue(EventType::Dispose, next);
    entry->next_ = nullptr;
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    TrackEntry* current = tracks_[static_cast<size_t>(trackIndex)];
    if (!current) return;
    Queue(EventType::End, current);
    DisposeNext(current);
    TrackEntry* entry = current;
    // Unlinks the fade chain link by link, so that each outgoing entry gets its own End.
    while (TrackEntry* from = entry->mixingFrom_) {
        Queue(EventType::End, from);
        entry->mixingFrom_ = nullptr;
        from->mixingTo_ = nullptr;
        entry = from;
    }
    // Emptied before Drain, so a handler that sets a new animation on this track finds it free.
    tracks_[static_cast<size_t>(trackIndex)] = nullptr;
    Drain();
}

void AnimationState::ClearTracks() {
    const bool wasDraining = draining_;
    draining_ = true;  // one drain for all tracks
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
    // Must come before the final Drain, or animations set by handlers would be wiped out too.
    tracks_.clear();
    // When called from a handler this stays true, and the Drain already running delivers the
    // events.
    draining_ = wasDraining;
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

void AnimationState::Update(float delta) {
    delta *= TimeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i];
        if (!current) continue;
        // Moves the times recorded by the last Apply into place as the start of this frame's span.
        current->animationLast_ = current->nextAnimationLast_;
        current->trackLast_ = current->nextTrackLast_;
        float currentDelta = delta * current->TimeScale;
        if (current->Delay > 0) {
            current->Delay -= currentDelta;
            if (current->Delay > 0) continue;
            // The part of the frame left after the delay is played: a delay of 0.1 and a step of
            // 0.25 leave 0.15.
            currentDelta = -current->Delay;
            current->Delay = 0;
        }
        TrackEntry* next = current->next_;
        if (next) {
            // The queued entry starts once the current one has played for its delay; it gets the
            // time that has passed since that moment.
            const float nextTime = current->trackLast_ - next->Delay;
            // Compares the time last applied, not TrackTime, so the current entry has been shown
            // up to the delay before it gives way.
            if (nextTime >= 0) {
                next->Delay = 0;
                // Dividing by the current entry's scale turns the overrun back into state time. An
                // overrun of 0.2 at scale 2 with a delta of 0.1 gives 0.1 + 0.1 = 0.2 for a next
                // entry at scale 1.
                next->TrackTime += current->TimeScale == 0 ? 0 : (nextTime / current->TimeScale + delta) * next->TimeScale;
                current->TrackTime += currentDelta;
                SetCurrent(static_cast<int>(i), next, true);
                // SetCurrent reset the new mix to zero and this path skips UpdateMixingFrom, so
                // the whole chain's mix times are moved on here.
                for (TrackEntry* e = next; e->mixingFrom_; e = e->mixingFrom_) e->MixTime += delta;
                continue;
            }
        } else if (current->trackLast_ >= current->TrackEnd && !current->mixingFrom_) {
            tracks_[i] = nullptr;
            Queue(EventType::End, current);
            DisposeNext(current);
            continue;
        }
        if (current->mixingFrom_ && UpdateMixingFrom(current, delta)) {
            TrackEntry* from = current->mixingFrom_;
            current->mixingFrom_ = nullptr;
            if (from) from->mixingTo_ = nullptr;
            for (; from; from = from->mixingFrom_) Queue(EventType::End, from);
        }
        current->TrackTime += currentDelta;
    }
    Drain();
}

// Advances the fade chain from its oldest end and returns true when no outgoing entry is left
// below the given one.
bool AnimationState::UpdateMixingFrom(TrackEntry* to, float delta) {
    TrackEntry* from = to->mixingFrom_;
    if (!from) return true;
    const bool finished = UpdateMixingFrom(from, delta);
    from->animationLast_ = from->nextAnimationLast_;
    from->trackLast_ = from->nextTrackLast_;
    // The outgoing entry was shown at least once and the fade is over: it ends.
    if (to->MixTime > 0 && to->MixTime >= to->MixDuration) {
        // A fade can end before an older one beneath it. If C fades from B and B from A, A is
        // linked straight to C when B goes.
        to->mixingFrom_ = from->mixingFrom_;
        if (from->mixingFrom_) from->mixingFrom_->mixingTo_ = to;
        Queue(EventType::End, from);
        return finished;
    }
    from->TrackTime += delta * from->TimeScale;
    // Mix time follows the state's time, so an entry's own TimeScale does not stretch the fade.
    to->MixTime += delta;
    return false;
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Tracks are posed in rising order, so a higher track writes over a lower one where both key
    // the same thing. Handlers wait for Drain, so none can change the track list during this loop.
    for (TrackEntry* current : tracks_) {
        if (!current || current->Delay > 0) continue;
        ApplyEntry(current, skeleton);
        QueueEvents(current, true);
        // Recorded after QueueEvents, and moved on by Update. A second Apply without an Update
        // between would cover the same span and raise its events again.
        current->nextAnimationLast_ = current->AnimationTime();
        current->nextTrackLast_ = current->TrackTime;
    }
    Drain();
}

// Poses the oldest outgoing entry first and each newer one over it, by recursion along
// mixingFrom_.
void AnimationState::ApplyEntry(TrackEntry* entry, Skeleton& skeleton) {
    float mix = 1;
    if (TrackEntry* from = entry->mixingFrom_) {
        mix = MixAlpha(entry);
        // At a full mix the incoming animation overwrites what it keys and the rest goes to setup,
        // so the outgoing pose would not show.
        if (mix < 1) ApplyEntry(from, skeleton);
        EaseUnkeyedToSetup(*from->animation_, *entry->animation_, skeleton, mix);
        // The outgoing entry still completes loops while it fades; its keyed events are dropped.
        if (entry->MixDuration > 0) QueueEvents(from, false);
        from->nextAnimationLast_ = from->AnimationTime();
        from->nextTrackLast_ = from->TrackTime;
    }
    // Blends over the pose left by the outgoing side: a bone at 40 with a target of 80 and a mix
    // of 0.25 ends at 50.
    entry->animation_->Apply(skeleton, entry->AnimationTime(), mix);
}

void AnimationState::QueueEvents(TrackEntry* entry, bool withEvents) {
    const float start = entry->AnimationStart, end = entry->AnimationEnd;
    const float duration = end - start;
    const float previous = entry->trackLast_;  // -1 before the entry was first applied
    const float now = entry->TrackTime;
    const auto& events = entry->animation_->events;
    auto fireEventsOfLoop = [&](double loopStart) {
        if (!withEvents) return;
        for (const AnimationEvent& e : events) {
            if (e.Time < start || e.Time > end) continue;
            const double at = loopStart + (e.Time - start);
            // The span excludes its start and includes its end, so an event exactly on a frame's
            // time is raised in that frame and not again in the next.
            if (at > previous && at <= now) Queue(EventType::Event, entry, &e);
        }
    };
    if (!entry->Loop) {
        fireEventsOfLoop(0);
        // True on one crossing: with length 2, going from 1.9 to 2.05 completes, and the next
        // frame starts past it.
        if (previous < duration && duration <= now) Queue(EventType::Complete, entry);
        return;
    }
    if (duration <= 0) {
        // A loop without length completes on every frame it plays.
        fireEventsOfLoop(0);
        if (now > previous || previous < 0) Queue(EventType::Complete, entry);
        return;
    }
    // Every loop whose span this frame touched: its events in order, then its completion.
    constexpr double kMaxLoopsPerFrame = 1000;
    // With length 2, going from 3.5 to 6.1 visits loops 1 to 3. The first two complete at 4 and 6;
    // the third would at 8, so it is left for later.
    const double last = std::floor(static_cast<double>(now) / duration);
    double first = previous < 0 ? 0 : std::floor(static_cast<double>(previous) / duration);
    // Bounds the work and the queue after a huge time step on a very short loop; completions
    // further back are dropped.
    first = std::max(first, last - kMaxLoopsPerFrame);
    for (double k = first; k <= last; ++k) {
        fireEventsOfLoop(k * duration);
        const double completeAt = (k + 1) * duration;
        if (completeAt > previous && completeAt <= now) Queue(EventType::Complete, entry);
    }
}

void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    // Handlers may set or queue animations; what they raise is appended and delivered in turn.
    for (size_t i = 0; i < queue_.size(); ++i) {
        // Copied, because a handler may append to queue_ and move its storage.
        const Queued q = queue_[i];
        TrackEntry* e = q.entry;
        switch (q.type) {
            case EventType::Start:
                e->Start(e);
                Start(e);
                break;
            case EventType::Interrupt:
                e->Interrupt(e);
                Interrupt(e);
                break;
            case EventType::End:
                // Set before the handlers run, so they already see the entry as ended. End is
                // followed directly by Dispose for the same entry.
                e->ended_ = true;
                e->End(e);
                End(e);
                [[fallthrough]];
            case EventType::Dispose:
                e->ended_ = true;
                e->Dispose(e);
                Dispose(e);
                disposed_.push_back(e);
                break;
            case EventType::Complete:
                // Counted first, so handlers see a count that includes this completion.
                ++e->completeCount_;
                e->Complete(e);
                Complete(e);
                break;
            case EventType::Event:
                e->Event(e, *q.event);
                Event(e, *q.event);
                break;
        }
    }
    queue_.clear();
    // Entries go back to the pool only now, so none is reused while events for it are pending.
    // They keep their values until reused, as a caller may still read a finished entry.
    for (TrackEntry* e : disposed_) {
        // Should an entry be listed twice, the flag lets it into free_ once; otherwise one entry
        // could be handed to two tracks.
        if (!e->inUse_) continue;
        e->inUse_ = false;
        free_.push_back(e);
    }
    disposed_.clear();
    draining_ = false;
}

SpineAnimationCompleteAwaiter WaitForSpineAnimationComplete(TrackEntry* entry) {
    if (!entry) return {[] { return true; }};
    // A weak reference lets the state be destroyed while a routine waits; the wait then simply
    // ends.
    std::weak_ptr<TrackEntry> weak = entry->weak_from_this();
    const uint64_t serial = entry->Serial();
    return {[weak, serial] {
        auto e = weak.lock();
        // The serial is compared before the entry's progress, since after reuse that progress
        // belongs to another animation.
        return !e || e->Serial() != serial || e->HasEnded() || e->CompleteCount() > 0 || e->IsComplete();
    }};
}

}  // namespace engine
