#pragma once
// The A* search of the survivor's walks over the tower's walking graph. The caller sets the start
// and target nodes and calls FindPath; a found path replaces `path` and `queuedPathNodes`, an
// unreachable target leaves the last path as it was. The path holds weak references: a node of a
// room destroyed since the search reads as empty, so a walker never follows a node that is gone.
#include <queue>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/player/Node.h"

class Pathfinding : public engine::Component {
public:
    engine::Ref<Node> startNode;
    engine::Ref<Node> targetNode;
    std::vector<engine::Ref<Node>> path;            // start node first
    std::queue<engine::Ref<Node>> queuedPathNodes;  // the same path, start node first

    void FindPath();
    void RetracePath(Node* start, Node* end);
    // Between the nodes' world positions, all three axes; 0 when either is missing.
    static float GetDistance(const Node* a, const Node* b);
    // The open node the search expands next: the first, replaced by a later one only when that
    // one's fCost is not larger and its hCost strictly smaller. Its index in `open`.
    static size_t ChooseFromOpenList(const std::vector<Node*>& open);

private:
    std::vector<Node*> open_;  // kept between searches so a search allocates nothing
};
