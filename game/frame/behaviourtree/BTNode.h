#pragma once
// A small behaviour-tree library: a node evaluates to running, success or failure and keeps the
// last state it returned. Nothing in the game builds a tree yet; behaviours that need one derive
// their leaves from BTNode and combine them with the inverter, selector and sequence.
#include <cstdint>

enum class BTNodeState : int32_t {
    RUNNING = 0,
    SUCCESS = 1,
    FAILURE = 2,
};

class BTNode {
public:
    virtual ~BTNode() = default;
    virtual BTNodeState Evaluate() = 0;
    BTNodeState nodeState = BTNodeState::RUNNING;
};
