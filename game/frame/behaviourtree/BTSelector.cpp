/*
 * Stops at the first child that runs or succeeds, leaving later children unevaluated; an empty
 * list gives failure.
 */
#include "game/frame/behaviourtree/BTSelector.h"

BTNodeState BTSelector::Evaluate() {
    for (const std::shared_ptr<BTNode>& child : nodes) {
        const BTNodeState state = child->Evaluate();
        if (state == BTNodeState::RUNNING || state == BTNodeState::SUCCESS) {
            nodeState = state;
            return nodeState;
        }
    }
    nodeState = BTNodeState::FAILURE;
    return nodeState;
}
