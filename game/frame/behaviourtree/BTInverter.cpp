#include "game/frame/behaviourtree/BTInverter.h"

BTNodeState BTInverter::Evaluate() {
    switch (node->Evaluate()) {
        case BTNodeState::RUNNING: nodeState = BTNodeState::RUNNING; break;
        case BTNodeState::SUCCESS: nodeState = BTNodeState::FAILURE; break;
        case BTNodeState::FAILURE: nodeState = BTNodeState::SUCCESS; break;
        // A value outside the three leaves the stored state as it was.
        default: break;
    }
    return nodeState;
}
