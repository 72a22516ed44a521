/*
 * Combines the children's states in one pass: a running child does not stop it, a later failure
 * still wins, and an empty list succeeds.
 */
#include "game/frame/behaviourtree/BTSequence.h"

BTNodeState BTSequence::Evaluate() {
    bool anyRunning = false;
    for (const std::shared_ptr<BTNode>& child : nodes) {
        switch (child->Evaluate()) {
            case BTNodeState::FAILURE: nodeState = BTNodeState::FAILURE; return nodeState;
            case BTNodeState::RUNNING: anyRunning = true; break;
            default: break;
        }
    }
    nodeState = anyRunning ? BTNodeState::RUNNING : BTNodeState::SUCCESS;
    return nodeState;
}
