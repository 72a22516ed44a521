// A climber moved by its hands: after the delay, the hand that reaches up pulls the body up (and
// the one that reaches down lowers it); on and off the ladder the body moves against the right hand.
#include <gtest/gtest.h>

#include "engine/runtime/GameObject.h"
#include "game/player/HandRootMotion.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class HandRootMotionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        climber = engine::GameObject::Create("Climber");
        motion = climber->AddComponent<HandRootMotion>();
        right = engine::GameObject::Create("RightHand", climber->transform())->transform();
        left = engine::GameObject::Create("LeftHand", climber->transform())->transform();
        motion->rightHandBone = right;
        motion->leftHandBone = left;
    }
    // Moves the hands as an animation would (relative to the body), then runs one frame.
    void Frame(float rightUp, float leftUp) {
        right->setLocalPosition(right->localPosition() + Vector3{0, rightUp, 0});
        left->setLocalPosition(left->localPosition() + Vector3{0, leftUp, 0});
        Step(1, 0.05);
    }
    float Height() const { return climber->transform()->position().y; }

    engine::GameObject* climber = nullptr;
    HandRootMotion* motion = nullptr;
    engine::Transform* right = nullptr;
    engine::Transform* left = nullptr;
};

TEST_F(HandRootMotionTest, NothingMovesUntilTheDelayHasPassedAndTheFirstStepOnlyRecords) {
    motion->SetAnimationType(RootAnimType::ClimbingUp);
    motion->Play(0.1f);
    Frame(1, -1);  // 0.05 s
    EXPECT_EQ(Height(), 0);
    Frame(1, -1);  // 0.1 s: the delay has passed; the hands are recorded, nothing moves
    EXPECT_EQ(Height(), 0);
    Frame(1, -1);
    EXPECT_FLOAT_EQ(Height(), 1) << "the right hand reached up by 1 and pulled the body";
}

TEST_F(HandRootMotionTest, ClimbingFollowsWhicheverHandPulls) {
    struct Case {
        RootAnimType type;
        float rightUp, leftUp, moved;
    };
    const Case cases[] = {
        {RootAnimType::ClimbingUp, 2, -2, 2},     // the right hand reaches
        {RootAnimType::ClimbingUp, -1, 3, 3},     // the left hand reaches
        {RootAnimType::ClimbingUp, -1, -2, 0},    // both go down: no move
        {RootAnimType::ClimbingDown, -2, 2, -2},  // going down, the right hand lowers
        {RootAnimType::ClimbingDown, 1, -3, -3},
        {RootAnimType::ClimbingDown, 1, 2, 0},
    };
    for (const Case& c : cases) {
        motion->Stop();
        climber->transform()->setPosition(Vector3::zero());
        motion->SetAnimationType(c.type);
        motion->Play(0);
        Frame(0, 0);  // records
        Frame(c.rightUp, c.leftUp);
        EXPECT_FLOAT_EQ(Height(), c.moved) << static_cast<int>(c.type) << " " << c.rightUp << " " << c.leftUp;
    }
}

TEST_F(HandRootMotionTest, OnAndOffTheLadderTheRightHandStaysWhereItIs) {
    for (RootAnimType type : {RootAnimType::EnterLadder, RootAnimType::LeaveLedder}) {
        motion->Stop();
        motion->SetAnimationType(type);
        motion->Play(0);
        Frame(0, 0);
        const Vector3 held = right->position();
        right->setLocalPosition(right->localPosition() + Vector3{0.3f, -0.8f, 0});
        Step(1, 0.05);
        EXPECT_NEAR(right->position().x, held.x, 1e-5f);
        EXPECT_NEAR(right->position().y, held.y, 1e-5f);
    }
}

TEST_F(HandRootMotionTest, StopThenPlayRunsTheDelayAgain) {
    motion->SetAnimationType(RootAnimType::ClimbingUp);
    motion->Play(0.1f);
    Frame(0, 0);
    Frame(0, 0);
    Frame(1, 0);
    EXPECT_FLOAT_EQ(Height(), 1);
    motion->Stop();
    motion->Play(0.1f);
    Frame(1, 0);
    Frame(1, 0);  // delay over: records only
    EXPECT_FLOAT_EQ(Height(), 1);
    Frame(1, 0);
    EXPECT_FLOAT_EQ(Height(), 2);
}

}  // namespace
