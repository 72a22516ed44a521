// The animation state's timing: when queued entries start, when loops complete, which callbacks
// an interrupt, a removal or a keyed event gives, and how a crossfade blends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Lengths and event times are binary fractions, so float sums of the 0.125 s step are exact.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}],
  "skins": {"default": {"arm": {"arm": {"sprite": "test/arm", "width": 4, "height": 10},
                                "fist": {"sprite": "test/fist", "width": 4, "height": 4}}}},
  "events": {"ping": {"int": 1, "float": 0.5, "string": "default"}, "pong": {}},
  "animations": {
    "long": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}]}}},
    "short": {"duration": 0.5,
              "bones": {"arm": {"rotate": [{"time": 0, "angle": 90}]}},
              "events": [{"time": 0.25, "name": "ping", "int": 7, "string": "keyed"},
                         {"time": 0.5, "name": "pong"}]},
    "other": {"duration": 0.75, "bones": {"arm": {"rotate": [{"time": 0, "angle": 90}]}}}
  }
})";

// At this step the 0.25 s "ping" falls on frame 2, the end of "short" on frame 4, of "other" on
// frame 6 and of "long" on frame 8. The frame numbers expected below rest on these sums, so
// changing the step or a length in the JSON means working them out again.
constexpr float kStep = 0.125f;

// One callback as it arrived: which, for which animation, on which frame.
struct Call {
    // The callback's label. Keyed events carry their name too, as in "event:ping", so a filter has
    // to give the whole label.
    std::string what;
    std::string animation;
    // The fixture's counter when the callback ran; 0 means before the first frame.
    int frame;
    // Compares all three members, which lets whole vectors of calls be checked at once, order
    // included.
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this through the namespace of Call and prints readable calls when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << "{" << c.what << " " << c.animation << " @" << c.frame << "}";
}

// Records each callback of the state, stamped with the frame it came on, so a test can play a few
// frames and then compare the list. Handlers sit on the state itself and therefore hear the
// entries of all tracks.
class AnimationStateTest : public testing_support::EngineTest {
protected:
    // Some tests call this again for each row of their table, so it has to restart everything:
    // without clearing the list and the counter, a later row would see the frames and calls of the
    // earlier one.
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        frame = 0;
        data = SkeletonData::Parse(kSkeleton, "test.json");
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(std::make_shared<AnimationStateData>(data));
        // Builds one handler per label. The label is kept as a pointer, which is fine for string
        // literals, while the frame is read through the fixture when the callback arrives and not
        // when the handler is made.
        auto record = [this](const char* what) {
            return [this, what](TrackEntry* e) { calls.push_back({what, e->Animation()->Name(), frame}); };
        };
        state->Start.Add(record("start"));
        state->Interrupt.Add(record("interrupt"));
        state->Complete.Add(record("complete"));
        state->End.Add(record("end"));
        state->Dispose.Add(record("dispose"));
        // Keyed events pass a second argument, so they need a handler of their own.
        state->Event.Add([this](TrackEntry* e, const AnimationEvent& ev) {
            calls.push_back({"event:" + ev.Name(), e->Animation()->Name(), frame});
        });
    }

    // One frame as the components run it: advance, then pose.
    void Frame(float dt = kStep) {
        // Counted before the update, so callbacks from either call below carry this frame's
        // number, starting at 1. Calls made between frames carry the number of the frame just
        // finished.
        ++frame;
        state->Update(dt);
        state->Apply(*skeleton);
    }
    // A count of 0 plays nothing, which the queueing test uses to queue before the first frame.
    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Keeps the order of arrival and drops other labels, so a test can check one kind of callback
    // without listing the rest.
    std::vector<Call> Only(const std::string& what) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }

    // Given to both the skeleton and the mix settings, so bones and animations come from the same
    // parsed file.
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    std::vector<Call> calls;
    int frame = 0;
};

TEST_F(AnimationStateTest, QueuedEntryStartsOnceTheCurrentOneHasPlayedItsDelay) {
    state->SetAnimation(0, "long", false);
    TrackEntry* queued = state->AddAnimation(0, "short", false, 0.5f);
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "long");

    // 0.2 s frames: "long" is shown at 0.6 s on frame 3, so "short" takes over on frame 4 with
    // the 0.3 s that have passed since the 0.5 s mark.
    Frames(3, 0.2f);
    // At 0.6 s the delay has already passed, yet the old entry is still current: the change waits
    // for the next update.
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "long");
    Frame(0.2f);
    ASSERT_EQ(state->GetCurrent(0), queued);
    // The overshoot is kept: 0.8 s less the 0.5 s delay gives 0.3 s. The check allows a tolerance
    // because 0.2 has no exact binary form.
    EXPECT_NEAR(queued->TrackTime, 0.3f, 1e-5f);
    EXPECT_EQ((Only("start")), (std::vector<Call>{{"start", "long", 0}, {"start", "short", 4}}));
    EXPECT_EQ((Only("interrupt")), (std::vector<Call>{{"interrupt", "long", 4}}));
}

// A delay of 0 stands for "when the current one is over". "long" reaches 1 s on frame 8 and gives
// way on frame 9. Queued after 10 frames, at 1.25 s, the loop runs on to 2 s on frame 16 and gives
// way on frame 17.
TEST_F(AnimationStateTest, QueueingWithoutDelayWaitsForTheEndOfTheCurrentEntry) {
    struct Case {
        bool loop;
        int framesBeforeQueue;
        int startFrame;  // "short" replaces "long" (1 s) on this frame
    };
    // A one-shot entry is followed when it is over; a loop at the end of its running loop.
    for (const Case c : {Case{false, 0, 9}, Case{true, 0, 9}, Case{true, 10, 17}}) {
        SetUp();
        state->SetAnimation(0, "long", c.loop);
        Frames(c.framesBeforeQueue);
        state->AddAnimation(0, "short", false, 0);
        while (state->GetCurrent(0)->Animation()->Name() == "long" && frame < 40) Frame();
        // The limit of 40 frames in the loop above turns an entry that never starts into a failed
        // comparison instead of an endless loop.
        EXPECT_EQ(frame, c.startFrame) << "loop " << c.loop << " queued after " << c.framesBeforeQueue;
    }
}

TEST_F(AnimationStateTest, CompleteFiresOncePerLoopOnTheFrameTheLoopEnds) {
    struct Case {
        float step;
        int frames;
        // A frame number stands here once per completion, so two loop ends within one frame give
        // the same number twice.
        std::vector<int> completeFrames;
    };
    const Case cases[] = {
        {0.125f, 12, {4, 8, 12}},           // exactly on each 0.5 s boundary
        {0.1875f, 9, {3, 6, 8}},            // 0.5625, 1.125, 1.5
        {1.25f, 1, {1, 1}},                 // one long frame passes two loop ends
    };
    for (const Case& c : cases) {
        SetUp();
        state->SetAnimation(0, "short", true);
        Frames(c.frames, c.step);
        std::vector<int> got;
        for (const Call& call : Only("complete")) got.push_back(call.frame);
        EXPECT_EQ(got, c.completeFrames) << "step " << c.step;
    }
}

// Three frames reach 0.375 s, short of the 0.5 s length; the fourth reaches it exactly. The eight
// frames after that must neither complete the entry again nor take it off the track.
TEST_F(AnimationStateTest, OneShotEntryCompletesOnceAndStaysOnItsTrack) {
    TrackEntry* e = state->SetAnimation(0, "short", false);
    Frames(3);
    EXPECT_FALSE(e->IsComplete());
    Frame();
    EXPECT_TRUE(e->IsComplete());
    Frames(8);
    EXPECT_EQ((Only("complete")), (std::vector<Call>{{"complete", "short", 4}}));
    EXPECT_EQ(state->GetCurrent(0), e);
    EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);  // holds the last pose
}

TEST_F(AnimationStateTest, TimeScalesOfStateAndEntryMultiply) {
    state->TimeScale = 2;
    TrackEntry* e = state->SetAnimation(0, "long", false);
    e->TimeScale = 0.5f;  // together: real time
    Frames(7);
    EXPECT_TRUE(Only("complete").empty());
    Frame();
    EXPECT_EQ((Only("complete")), (std::vector<Call>{{"complete", "long", 8}}));
    // The new scale applies from the next update and leaves the elapsed time alone, hence still
    // 1.0 below. The next frame then adds 0.125 * 2 * 2 = 0.5 s, past the animation's own length.
    e->TimeScale = 2;  // now four times as fast
    EXPECT_FLOAT_EQ(e->TrackTime, 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(e->TrackTime, 1.5f);
}

TEST_F(AnimationStateTest, SettingAnAnimationInterruptsTheCurrentOneWhichThenEnds) {
    TrackEntry* first = state->SetAnimation(0, "long", true);
    int entryInterrupts = 0;
    // A handler on the entry is called along with the one on the state, and both run inside
    // SetAnimation, before any further frame.
    first->Interrupt.Add([&](TrackEntry*) { ++entryInterrupts; });
    // The entry has to be shown once; one replaced before its first frame ends at once and would
    // give other calls.
    Frame();
    calls.clear();
    state->SetAnimation(0, "short", true);
    EXPECT_EQ(entryInterrupts, 1);
    EXPECT_EQ(calls, (std::vector<Call>{{"interrupt", "long", 1}, {"start", "short", 1}}));
    // The replaced entry outlives the change and leaves two frames later, on frame 3.
    Frames(2);
    EXPECT_EQ((Only("end")), (std::vector<Call>{{"end", "long", 3}}));
    EXPECT_EQ((Only("dispose")), (std::vector<Call>{{"dispose", "long", 3}}));
    // Read through the old pointer after the dispose callback, so the state has to keep the
    // entry's memory beyond that call.
    EXPECT_TRUE(first->HasEnded());
}

TEST_F(AnimationStateTest, AnEntryReplacedBeforeItWasShownEndsAtOnce) {
    state->SetAnimation(0, "long", true);
    state->SetAnimation(0, "short", true);
    // All five calls come from the two SetAnimation calls, still on frame 0. The old entry is
    // finished completely before the new one starts.
    EXPECT_EQ(calls, (std::vector<Call>{{"start", "long", 0},
                                        {"interrupt", "long", 0},
                                        {"end", "long", 0},
                                        {"dispose", "long", 0},
                                        {"start", "short", 0}}));
    EXPECT_EQ(state->GetCurrent(0)->MixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, EntryCallbacksRunBeforeTheStatesAndStopAfterRemoval) {
    TrackEntry* e = state->SetAnimation(0, "short", true);
    std::vector<int> entryCompletes;
    const ListenerId id = e->Complete.Add([&](TrackEntry*) {
        entryCompletes.push_back(frame);
        // Also written to the shared list, since only a common list shows which handler ran first.
        calls.push_back({"entry-complete", "short", frame});
    });
    Frames(4);
    EXPECT_EQ(calls.back(), (Call{"complete", "short", 4}));
    EXPECT_EQ(calls[calls.size() - 2], (Call{"entry-complete", "short", 4}));
    e->Complete.Remove(id);
    // Two more loops end, on frames 8 and 12. The removed handler misses both, while the state's
    // handler reaches three calls.
    Frames(8);
    EXPECT_EQ(entryCompletes, std::vector<int>{4});
    EXPECT_EQ(Only("complete").size(), 3u);  // the state's handler still runs
}

// "pong" is keyed at 0.5 s, exactly where the loop ends, so both fall on frame 4 and the event has
// to come first. The second loop repeats the pattern at 0.75 s and 1 s, on frames 6 and 8.
TEST_F(AnimationStateTest, KeyedEventsFireAtTheirTimeWithTheirValuesBeforeTheLoopCompletes) {
    TrackEntry* e = state->SetAnimation(0, "short", true);
    std::vector<AnimationEvent> seen;
    e->Event.Add([&](TrackEntry*, const AnimationEvent& ev) { seen.push_back(ev); });
    Frames(8);
    std::vector<Call> got;
    for (const Call& c : calls)
        if (c.what != "start") got.push_back(c);
    EXPECT_EQ(got, (std::vector<Call>{{"event:ping", "short", 2},
                                      {"event:pong", "short", 4},
                                      {"complete", "short", 4},
                                      {"event:ping", "short", 6},
                                      {"event:pong", "short", 8},
                                      {"complete", "short", 8}}));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].Int, 7);                // given by the key
    EXPECT_FLOAT_EQ(seen[0].Float, 0.5f);     // the event's default
    EXPECT_EQ(seen[0].String, "keyed");
    EXPECT_FLOAT_EQ(seen[0].Time, 0.25f);
    EXPECT_EQ(seen[1].String, "");
}

// A key at time 0 lies on the edge of the first interval, 0 to 0.125 s, and must count as inside
// it. The 20 further frames run well past the 1 s end and show that it does not fire twice.
TEST_F(AnimationStateTest, EventsAtTheStartOfAnAnimationFireOnItsFirstFrame) {
    data = SkeletonData::Parse(R"({"bones": [{"name": "root"}], "events": {"go": {}},
        "animations": {"a": {"duration": 1, "events": [{"time": 0, "name": "go"}]}}})", "start.json");
    skeleton = std::make_unique<Skeleton>(data);
    // This new state has none of the handlers from SetUp, so the test adds its own counter.
    state = std::make_unique<AnimationState>(std::make_shared<AnimationStateData>(data));
    int fired = 0;
    state->Event.Add([&](TrackEntry*, const AnimationEvent&) { ++fired; });
    state->SetAnimation(0, "a", false);
    Frame();
    EXPECT_EQ(fired, 1);
    Frames(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(AnimationStateTest, ClearTrackEndsTheCurrentEntryAndDropsTheQueueWithoutInterrupt) {
    state->SetAnimation(0, "long", false);
    state->AddAnimation(0, "short", false, 0.25f);
    Frame();
    calls.clear();
    state->ClearTrack(0);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    // The queued entry never started, so it gets a dispose but no end. Cleanup that must also
    // cover queued entries belongs in the dispose callback.
    EXPECT_EQ(calls, (std::vector<Call>{{"end", "long", 1}, {"dispose", "long", 1}, {"dispose", "short", 1}}));
    // Long enough to pass the 0.25 s delay, so a queue entry left behind would show itself by
    // starting.
    Frames(8);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AnimationStateTest, CrossfadeBlendsBonesOverTheMixCapturedWhenTheEntryWasSet) {
    state->Data().DefaultMix = 0.5f;
    state->SetAnimation(0, "long", true);  // arm at 0 degrees
    Frame();
    TrackEntry* e = state->SetAnimation(0, "short", true);  // arm at 90 degrees
    state->Data().DefaultMix = 0;  // later changes do not touch an entry already set
    EXPECT_FLOAT_EQ(e->MixDuration, 0.5f);
    std::vector<float> rotations;
    // Each frame adds 0.125 / 0.5 = a quarter of the fade, so the arm turns by 90 / 4 = 22.5
    // degrees per frame. The fifth frame goes past the end and must hold 90.
    for (int i = 0; i < 5; ++i) {
        Frame();
        rotations.push_back(skeleton->FindBone("arm")->Rotation);
    }
    EXPECT_NEAR(rotations[0], 22.5f, 1e-4f);
    EXPECT_NEAR(rotations[1], 45.0f, 1e-4f);
    EXPECT_NEAR(rotations[2], 67.5f, 1e-4f);
    EXPECT_NEAR(rotations[3], 90.0f, 1e-4f);
    EXPECT_NEAR(rotations[4], 90.0f, 1e-4f);
    EXPECT_EQ(e->MixingFrom(), nullptr);  // the fade is over and "long" has ended
    EXPECT_EQ((Only("end")).size(), 1u);
}

// The mix is picked when an entry is set or queued: 0 on an empty track, the pair's own value if
// there is one, otherwise the default. A pair naming an unknown animation is refused with false.
TEST_F(AnimationStateTest, PairMixesOverrideTheDefaultForThatPairOnly) {
    state->Data().DefaultMix = 0.1f;
    EXPECT_TRUE(state->Data().SetMix("long", "short", 0.25f));
    EXPECT_FALSE(state->Data().SetMix("long", "missing", 1));
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "long", true)->MixDuration, 0);  // nothing to fade from
    Frame();
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "short", true)->MixDuration, 0.25f);
    Frame();
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "other", true)->MixDuration, 0.1f);
    // A queued entry gets its mix at once, before it starts.
    EXPECT_FLOAT_EQ(state->AddAnimation(0, "long", true, 1)->MixDuration, 0.1f);
}

// A wrong name still gives a usable entry, so callers need no null check, and code waiting for its
// completion goes on after one frame instead of hanging.
TEST_F(AnimationStateTest, UnknownAnimationLogsAndPlaysAnEmptyOneThatCompletes) {
    TrackEntry* e = state->SetAnimation(0, "no such animation", false);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(Debug::Contains("Animation not found: no such animation (skeleton \"test\")"));
    EXPECT_EQ(e->Animation(), AnimationState::EmptyAnimation());
    Frame();
    EXPECT_EQ((Only("complete")), (std::vector<Call>{{"complete", "<empty>", 1}}));
}

TEST_F(AnimationStateTest, HandlersMaySetAnimationsWhileCallbacksAreDelivered) {
    // A one-shot that chains the next animation from its completion, as end callbacks do.
    TrackEntry* e = state->SetAnimation(0, "short", false);
    // Calls back into the state while it is still delivering this completion, so delivery has to
    // cope with its track changing underneath it.
    e->Complete.Add([&](TrackEntry*) { state->SetAnimation(0, "other", false); });
    Frames(4);
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "other");
    EXPECT_EQ((Only("start")), (std::vector<Call>{{"start", "short", 0}, {"start", "other", 4}}));
    Frames(8);
    // "other" starts at time 0 on frame 4 and needs 0.75 / 0.125 = 6 more frames, so it completes
    // on frame 10.
    EXPECT_EQ((Only("complete")), (std::vector<Call>{{"complete", "short", 4}, {"complete", "other", 10}}));
}

}  // namespace
