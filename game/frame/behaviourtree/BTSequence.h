#pragma once
// Evaluates its children in order: fails at the first failure, runs while any child still runs,
// and succeeds when every child has succeeded.
#include <memory>
#include <vector>

#include "game/frame/behaviourtree/BTNode.h"

class BTSequence : public BTNode {
public:
    explicit BTSequence(std::vector<std::shared_ptr<BTNode>> children) : nodes(std::move(children)) {}
    BTNodeState Evaluate() override;
    std::vector<std::shared_ptr<BTNode>> nodes;
};
