#pragma once
// The animation state: tracks of animation entries that advance with time and pose a skeleton.
// Setting an animation replaces a track's current entry (crossfading over the mix duration);
// adding one queues it after the last entry of the track, `delay` seconds after that entry's
// start (a delay <= 0 means: when it completes, less the mix). Entries and the state raise Start,
// Interrupt, Complete (every loop), End, Dispose and Event; an entry's own handlers run before the
// state's. Handlers run while Update or Apply runs (or at once, for Start and Interrupt raised by
// SetAnimation), on the main thread.
//
//   TrackEntry* e = state.SetAnimation(0, "fight/hands/attack", false);
//   state.AddAnimation(0, "fight/hands/hold", true, e->Animation()->Duration() + 0.5f);
//   e->Complete.Add([](TrackEntry*) { ... });
//   co_await engine::WaitForSpineAnimationComplete(e);
#include <cfloat>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Skeleton;
class AnimationState;

// Crossfade durations: one default and optional ones for pairs of animations.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const engine::SkeletonData> data);
    const engine::SkeletonData& SkeletonData() const { return *data_; }

    // Starts as the skeleton data's default mix.
    float DefaultMix = 0;
    void SetMix(const engine::Animation* from, const engine::Animation* to, float duration);
    // Unknown names change nothing and return false.
    bool SetMix(const std::string& fromName, const std::string& toName, float duration);
    float GetMix(const engine::Animation* from, const engine::Animation* to) const;

private:
    std::shared_ptr<const engine::SkeletonData> data_;
    std::map<std::pair<const engine::Animation*, const engine::Animation*>, float> mixes_;
};

class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    const engine::Animation* Animation() const { return animation_; }
    int TrackIndex() const { return trackIndex_; }

    bool Loop = false;
    // Seconds before this entry starts (a queued entry: counted from the previous entry's start).
    float Delay = 0;
    // Seconds this entry has played, scaled by its own and the state's time scale.
    float TrackTime = 0;
    // The track time at which the entry leaves its track by itself; by default it stays.
    float TrackEnd = FLT_MAX;
    float AnimationStart = 0;
    float AnimationEnd = 0;  // the animation's duration when set
    float TimeScale = 1;
    float MixDuration = 0;
    float MixTime = 0;

    // The time within the animation: wraps when looping, holds at the end otherwise.
    float AnimationTime() const;
    // True once the track time has reached the animation's length (for a loop: its first loop).
    bool IsComplete() const { return TrackTime >= AnimationEnd - AnimationStart; }
    TrackEntry* Next() const { return next_; }
    TrackEntry* MixingFrom() const { return mixingFrom_; }
    TrackEntry* MixingTo() const { return mixingTo_; }
    // Completed loops delivered so far, and whether the entry has left its track.
    int CompleteCount() const { return completeCount_; }
    bool HasEnded() const { return ended_; }
    // Entries are reused once disposed; this changes with every reuse, so a wait can tell.
    uint64_t Serial() const { return serial_; }

    engine::Event<TrackEntry*> Start;
    engine::Event<TrackEntry*> Interrupt;
    engine::Event<TrackEntry*> End;
    engine::Event<TrackEntry*> Dispose;
    engine::Event<TrackEntry*> Complete;
    engine::Event<TrackEntry*, const AnimationEvent&> Event;

private:
    friend class AnimationState;
    void ResetForReuse();

    const engine::Animation* animation_ = nullptr;
    int trackIndex_ = 0;
    TrackEntry* next_ = nullptr;
    TrackEntry* previous_ = nullptr;
    TrackEntry* mixingFrom_ = nullptr;
    TrackEntry* mixingTo_ = nullptr;
    float trackLast_ = -1, nextTrackLast_ = -1;
    float animationLast_ = -1, nextAnimationLast_ = -1;
    int completeCount_ = 0;
    bool ended_ = false;
    bool inUse_ = false;
    uint64_t serial_ = 0;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    AnimationStateData& Data() { return *data_; }
    const AnimationStateData& Data() const { return *data_; }

    // Multiplies every track's time.
    float TimeScale = 1;

    // Advances every track by `delta` seconds (times TimeScale), starting queued entries whose
    // time has come and ending finished crossfades.
    void Update(float delta);
    // Poses the skeleton from the current entries and raises their Complete and Event callbacks.
    void Apply(Skeleton& skeleton);

    // An unknown animation logs an error and plays an empty one, so callers waiting for its end
    // still go on.
    TrackEntry* SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    TrackEntry* SetAnimation(int trackIndex, const engine::Animation* animation, bool loop);
    TrackEntry* AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
    TrackEntry* AddAnimation(int trackIndex, const engine::Animation* animation, bool loop, float delay);
    // Ends the track's current entry and its crossfades, and drops what was queued (no Interrupt).
    void ClearTrack(int trackIndex);
    void ClearTracks();
    TrackEntry* GetCurrent(int trackIndex) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    engine::Event<TrackEntry*> Start;
    engine::Event<TrackEntry*> Interrupt;
    engine::Event<TrackEntry*> End;
    engine::Event<TrackEntry*> Dispose;
    engine::Event<TrackEntry*> Complete;
    engine::Event<TrackEntry*, const AnimationEvent&> Event;

    // The animation an unknown name plays: no timelines, no length.
    static const engine::Animation* EmptyAnimation();

private:
    enum class EventType { Start, Interrupt, End, Dispose, Complete, Event };
    struct Queued {
        EventType type;
        TrackEntry* entry;
        const AnimationEvent* event;
    };

    const engine::Animation* Resolve(const std::string& name) const;
    const engine::Animation* Resolve(const engine::Animation* animation) const;
    TrackEntry* ExpandToIndex(int index);
    TrackEntry* NewEntry(int trackIndex, const engine::Animation* animation, bool loop, TrackEntry* last);
    void SetCurrent(int index, TrackEntry* current, bool interrupt);
    bool UpdateMixingFrom(TrackEntry* to, float delta);
    void ApplyEntry(TrackEntry* entry, Skeleton& skeleton);
    void QueueEvents(TrackEntry* entry, bool withEvents);
    void DisposeNext(TrackEntry* entry);
    void Queue(EventType type, TrackEntry* entry, const AnimationEvent* event = nullptr) {
        queue_.push_back({type, entry, event});
    }
    void Drain();

    std::shared_ptr<AnimationStateData> data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::shared_ptr<TrackEntry>> pool_;
    std::vector<TrackEntry*> free_;
    std::vector<Queued> queue_;
    std::vector<TrackEntry*> disposed_;
    bool draining_ = false;
};

// A routine wait that ends on the frame the entry has completed (its first loop, for a loop), or
// when the entry leaves its track or is gone before that, so an interrupted animation never holds
// a routine forever. A null or already completed entry does not wait at all.
struct SpineAnimationCompleteAwaiter {
    std::function<bool()> done;
    bool await_ready() const { return done(); }
    template <RoutinePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return RoutineScheduler::Suspend(h.promise().state, MakeWait(WaitKind::Until, 0, done));
    }
    void await_resume() const noexcept {}
};
SpineAnimationCompleteAwaiter WaitForSpineAnimationComplete(TrackEntry* entry);

}  // namespace engine
