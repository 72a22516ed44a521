#pragma once
// The walking graphs of every placed room, and the random walking targets of the survivor.
#include <vector>

#include "engine/runtime/Ref.h"
#include "game/player/Node.h"
#include "game/player/NodeSystem.h"

class SheltersWalkingPathsController {
public:
    std::vector<engine::Ref<NodeSystem>> allNodesInShelter;

    // Appends; no duplicate test.
    void AddNewNodeSystem(NodeSystem* graph) { allNodesInShelter.emplace_back(graph); }
    // Removes the first occurrence.
    void RemoveNodeSystem(NodeSystem* graph);
    // A graph of a room that is built and not upgrading, drawn uniformly, and a node of it drawn
    // from index 1 up to (node count - 3), so that the first and the last two nodes are never
    // chosen; none when no room qualifies. A graph too small for that range gives its second
    // node (or its only one), and a graph without nodes does not qualify.
    Node* GetRandomNode() const;
};
