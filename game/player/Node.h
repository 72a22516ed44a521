#pragma once
// One point of a room's walking graph: a door, a spot on the floor, the place by the elevator
// shaft. Links are one-way entries; a two-way link is two entries. Elevator nodes join the graphs
// of neighbouring rooms and are where rides start and end; the other kinds only label nodes for the
// designers.
#include <cstdint>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class NodeSystem;

enum class NodeType : int32_t {
    Normal = 0,
    Elevator = 1,
    LadderUp = 2,
    LadderDown = 3,
    LadderEnter = 4,
    PathToEnter = 5,
};

class Node : public engine::Component {
public:
    NodeType nodeType = NodeType::Normal;
    std::vector<engine::Ref<Node>> neighbers;
    engine::Ref<NodeSystem> nodeSystem;
    // Search state, written by the path search and never cleared between searches.
    float gCost = 0;
    float hCost = 0;
    Node* parent = nullptr;

    float fCost() const { return gCost + hCost; }
    // `nodeSystem`; when empty, the graph of the parent object, which is then kept.
    NodeSystem* GetNodeSystem();
    // Appends `node` when it is another node and not yet listed. Returns the node's object.
    engine::GameObject* AddNeighber(Node* node);
    // Removes the first occurrence.
    void RemoveNode(Node* node);
    // Designers' tool: a copy of this node beside it, linked both ways and added to the graph.
    // Returns the copy's object.
    engine::GameObject* CreateNewNode();

private:
    friend class Pathfinding;
    // Which search last put the node on its open list or closed it; spares the search a scan.
    uint32_t openSearch_ = 0;
    uint32_t closedSearch_ = 0;
};
