/*
 * Drives the input state the way a platform layer would: events are fed between frames, Step runs
 * a frame, and the queries are read afterwards. Whether a key is held changes as soon as it is
 * fed, while the down and up flags wait for the next frame and last for that one alone. Touches
 * move through their phases frame by frame. The state is shared by the whole process, so the last
 * test checks that a runtime reset clears it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// Adds nothing of its own; Step comes from the base fixture.
class InputTest : public testing_support::EngineTest {};

TEST_F(InputTest, DownAndUpHoldForExactlyTheFrameAfterTheFeed) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedMouseButton(0, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // not before the frame
    // The held state follows the feed at once, unlike the down flag checked just above.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKeyDown());
    // Nothing is fed before this frame, so the down flags lapse while the key stays held.
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
    Input::FeedKey(KeyCode::Escape, false);
    Input::FeedMouseButton(0, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    // A press and release between two frames still shows both for one frame.
    Input::FeedKey(KeyCode::Space, true);
    // The release came last, so the key counts as not held although its down flag is still to be
    // reported.
    Input::FeedKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    // The finger id is 7 but the touch is read at index 0: GetTouch takes a position in the list
    // of current touches, not a finger id.
    Input::FeedTouch(7, TouchPhase::Began, {10, 20});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    // A finger that is down and gets no event during a frame is reported as Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(7, TouchPhase::Moved, {15, 20});
    // The last position wins and the delta runs from the previous frame's position: from (10, 20)
    // to (18, 26) is (8, 6), not the (3, 6) of this event alone.
    Input::FeedTouch(7, TouchPhase::Moved, {18, 26});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{18, 26}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{8, 6}));  // both moves of the frame
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
    Input::FeedTouch(7, TouchPhase::Ended, {18, 26});
    Step();
    // A lifted finger stays in the list for one frame so that its Ended phase can be seen, and is
    // gone after the next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AQuickTapGetsAFrameForEachPhaseAndSecondTapsCount) {
    Input::FeedTouch(0, TouchPhase::Began, {50, 50});
    // A touch has a single phase per frame, so a press and release fed together are spread over
    // two frames. A key shows both flags in the same frame.
    Input::FeedTouch(0, TouchPhase::Ended, {50, 50});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The second tap lands 2 and 1 units away from the first and still counts as its follow-up, so
    // the spot need not match exactly.
    Input::FeedTouch(0, TouchPhase::Began, {52, 51});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    // Two fingers are reported in the order they went down.
    Input::FeedTouch(1, TouchPhase::Began, {200, 50});
    // Finger 0 has not been lifted since its second tap, so it keeps index 0 and the new finger
    // gets index 1.
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST_F(InputTest, KeyNames) {
    EXPECT_EQ(Input::KeyFromName("F1"), KeyCode::F1);
    // Names need not match in case, a digit stands for its Alpha key, and "Enter" is another name
    // for Return.
    EXPECT_EQ(Input::KeyFromName("escape"), KeyCode::Escape);
    EXPECT_EQ(Input::KeyFromName("A"), KeyCode::A);
    EXPECT_EQ(Input::KeyFromName("Space"), KeyCode::Space);
    EXPECT_EQ(Input::KeyFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(Input::KeyFromName("Enter"), KeyCode::Return);
    // An unknown or empty name gives an empty result, not some default key.
    EXPECT_FALSE(Input::KeyFromName("F13"));
    EXPECT_FALSE(Input::KeyFromName(""));
    EXPECT_EQ(Input::KeyName(KeyCode::PageDown), "PageDown");
}

TEST_F(InputTest, ResetForgetsEverything) {
    Input::FeedKey(KeyCode::A, true);
    Input::FeedTouch(0, TouchPhase::Began, {1, 1});
    Input::FeedMousePosition({5, 6});
    Step();
    // The key, the finger and the mouse position are all live at this point, so each check below
    // would fail if the reset skipped its part.
    engine::Runtime::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
