#pragma once
// Turns its child's success into failure and back; a running child stays running.
#include <memory>

#include "game/frame/behaviourtree/BTNode.h"

class BTInverter : public BTNode {
public:
    explicit BTInverter(std::shared_ptr<BTNode> child) : node(std::move(child)) {}
    BTNodeState Evaluate() override;
    std::shared_ptr<BTNode> node;
};
