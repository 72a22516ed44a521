/*
 * Searches the linked nodes from start to target and stores the way found. FindPath expands open
 * nodes one at a time, leaving costs and a parent in each node it reaches, and RetracePath follows
 * those parents back. This state lives in the nodes and is shared by all searchers, so one search
 * has to finish before another starts.
 */
#include "game/player/Pathfinding.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Transform.h"

namespace {
// Numbers the searches, so that a node knows whether it is open or closed in the running one
// without a set to clear.
uint32_t searchCounter = 0;
}  // namespace

float Pathfinding::GetDistance(const Node* a, const Node* b) {
    if (!a || !b) return 0;
    const engine::Vector3 d = a->transform()->position() - b->transform()->position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

size_t Pathfinding::ChooseFromOpenList(const std::vector<Node*>& open) {
    size_t chosen = 0;
    for (size_t i = 1; i < open.size(); ++i) {
        const Node* n = open[i];
        const Node* c = open[chosen];
        // Take nodes with fCost 7 and hCost 5, then 7 and 3, then 5 and 4: the second replaces the
        // first, while the third is passed over because its hCost is not below 3.
        if ((n->fCost() < c->fCost() || n->fCost() == c->fCost()) && n->hCost < c->hCost) chosen = i;
    }
    return chosen;
}

void Pathfinding::FindPath() {
    Node* start = startNode.get();
    Node* target = targetNode.get();
    if (!start) return;
    // Raised before use, so no search is numbered 0 and 0 can mean "not open" in the nodes.
    const uint32_t search = ++searchCounter;
    open_.clear();
    open_.push_back(start);
    start->openSearch_ = search;
    while (!open_.empty()) {
        const size_t chosen = ChooseFromOpenList(open_);
        Node* current = open_[chosen];
        // Erasing in place keeps the order in which nodes were opened, and with it which of two
        // equal nodes is chosen.
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(chosen));
        current->openSearch_ = 0;
        current->closedSearch_ = search;
        // A missing target never matches: the loop runs through every node it can reach and ends
        // with the old path kept.
        if (current == target) {
            RetracePath(start, target);
            return;
        }
        for (const auto& ref : current->neighbers) {
            Node* n = ref.get();
            if (!n || n->closedSearch_ == search) continue;
            const float cost = current->gCost + GetDistance(current, n);
            const bool inOpen = n->openSearch_ == search;
            // The stored gCost counts only for a node opened in this search; otherwise it may be
            // left from an earlier one and is overwritten.
            if (cost < n->gCost || !inOpen) {
                n->gCost = cost;
                n->hCost = GetDistance(n, target);
                n->parent = current;
                if (!inOpen) {
                    open_.push_back(n);
                    n->openSearch_ = search;
                }
            }
        }
    }
}

void Pathfinding::RetracePath(Node* start, Node* end) {
    queuedPathNodes = {};
    std::vector<Node*> list;
    // The walk back must stop at the start, whose parent may be left from an earlier search. When
    // start and end are the same node the path holds that node once.
    for (Node* current = end; current && current != start; current = current->parent) list.push_back(current);
    list.push_back(start);
    std::reverse(list.begin(), list.end());
    path.clear();
    for (Node* node : list) {
        queuedPathNodes.push(node);
        path.emplace_back(node);
    }
}
