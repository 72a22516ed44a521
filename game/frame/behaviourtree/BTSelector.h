#pragma once
// Tries its children in order and answers with the first that runs or succeeds; fails when all fail.
#include <memory>
#include <vector>

#include "game/frame/behaviourtree/BTNode.h"

class BTSelector : public BTNode {
public:
    explicit BTSelector(std::vector<std::shared_ptr<BTNode>> children) : nodes(std::move(children)) {}
    BTNodeState Evaluate() override;
    std::vector<std::shared_ptr<BTNode>> nodes;
};
