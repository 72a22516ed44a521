/*
 * Runs the inverter, selector and sequence nodes over leaves with fixed answers and compares the
 * returned state with the one stored in nodeState. The tests keep shared pointers to the same
 * leaves the tree holds, so after Evaluate they can read how often each leaf was asked. That count
 * shows where a selector or sequence stopped. The last test puts the three kinds together in one
 * tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/frame/behaviourtree/BTInverter.h"
#include "game/frame/behaviourtree/BTSelector.h"
#include "game/frame/behaviourtree/BTSequence.h"

namespace {

using S = BTNodeState;

// A leaf that answers a fixed state and counts how often it was asked.
class Leaf : public BTNode {
public:
    explicit Leaf(BTNodeState answer) : answer_(answer) {}
    BTNodeState Evaluate() override {
        ++calls;
        // Stored as well as returned, as the real nodes do, so a parent may read either.
        nodeState = answer_;
        return answer_;
    }
    int calls = 0;

private:
    BTNodeState answer_;
};

std::vector<std::shared_ptr<Leaf>> Leaves(const std::vector<S>& answers) {
    std::vector<std::shared_ptr<Leaf>> out;
    for (S s : answers) out.push_back(std::make_shared<Leaf>(s));
    return out;
}

// A vector of leaf pointers does not convert to a vector of node pointers by itself. The copy
// shares the leaves, so the call counts stay visible to the test.
std::vector<std::shared_ptr<BTNode>> AsNodes(const std::vector<std::shared_ptr<Leaf>>& leaves) {
    return {leaves.begin(), leaves.end()};
}

TEST(BehaviourTree, InverterSwapsSuccessAndFailureAndKeepsRunning) {
    const struct { S child, expected; } cases[] = {
        {S::RUNNING, S::RUNNING}, {S::SUCCESS, S::FAILURE}, {S::FAILURE, S::SUCCESS}};
    for (const auto& c : cases) {
        BTInverter inverter(std::make_shared<Leaf>(c.child));
        EXPECT_EQ(inverter.Evaluate(), c.expected);
        EXPECT_EQ(inverter.nodeState, c.expected);
    }
}

TEST(BehaviourTree, InverterLeavesItsStateForAnUnknownAnswer) {
    // 7 lies outside the three known states, so none of the inverter's cases applies.
    BTInverter inverter(std::make_shared<Leaf>(static_cast<S>(7)));
    // Set beforehand so that the result can be recognised as the old state being handed back.
    inverter.nodeState = S::SUCCESS;
    EXPECT_EQ(inverter.Evaluate(), S::SUCCESS);
}

TEST(BehaviourTree, SelectorAnswersTheFirstChildThatDoesNotFailAndAsksNoFurther) {
    // The last number is how many leaves may be asked. For failure, success, running the second
    // leaf settles it, so 2. With no children nothing succeeds, hence failure.
    const struct { std::vector<S> children; S expected; int asked; } cases[] = {
        {{S::FAILURE, S::SUCCESS, S::RUNNING}, S::SUCCESS, 2},
        {{S::FAILURE, S::RUNNING, S::SUCCESS}, S::RUNNING, 2},
        {{S::FAILURE, S::FAILURE}, S::FAILURE, 2},
        {{}, S::FAILURE, 0},
    };
    for (const auto& c : cases) {
        auto leaves = Leaves(c.children);
        BTSelector selector(AsNodes(leaves));
        EXPECT_EQ(selector.Evaluate(), c.expected);
        EXPECT_EQ(selector.nodeState, c.expected);
        int asked = 0;
        for (const auto& leaf : leaves) asked += leaf->calls;
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(BehaviourTree, SequenceFailsAtOnceRunsWhileAnyRunsAndSucceedsWhenAllDo) {
    // Running does not end the pass: in the first row the third leaf is still asked, because a
    // later failure would outweigh it. The second row shows that, with failure winning over the
    // earlier running after 2 leaves. An empty sequence succeeds.
    const struct { std::vector<S> children; S expected; int asked; } cases[] = {
        {{S::SUCCESS, S::RUNNING, S::SUCCESS}, S::RUNNING, 3},
        {{S::RUNNING, S::FAILURE, S::SUCCESS}, S::FAILURE, 2},
        {{S::SUCCESS, S::SUCCESS}, S::SUCCESS, 2},
        {{}, S::SUCCESS, 0},
    };
    for (const auto& c : cases) {
        auto leaves = Leaves(c.children);
        BTSequence sequence(AsNodes(leaves));
        EXPECT_EQ(sequence.Evaluate(), c.expected);
        EXPECT_EQ(sequence.nodeState, c.expected);
        int asked = 0;
        for (const auto& leaf : leaves) asked += leaf->calls;
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(BehaviourTree, NestedTreeGuardsAnActionBehindAnInvertedCondition) {
    // "Flee unless healthy": a sequence of (not healthy) then flee, else idle.
    auto healthy = std::make_shared<Leaf>(S::SUCCESS);
    auto flee = std::make_shared<Leaf>(S::RUNNING);
    auto idle = std::make_shared<Leaf>(S::SUCCESS);
    // Healthy answers success, the inverter turns it into failure, and the sequence stops before
    // it reaches flee. The selector then moves on to idle, whose success becomes the tree's
    // answer.
    auto guarded = std::make_shared<BTSequence>(std::vector<std::shared_ptr<BTNode>>{
        std::make_shared<BTInverter>(healthy), flee});
    BTSelector root({guarded, idle});
    EXPECT_EQ(root.Evaluate(), S::SUCCESS);
    EXPECT_EQ(flee->calls, 0);
    EXPECT_EQ(idle->calls, 1);
}

}  // namespace
