#pragma once
// The walking graph of one room: its nodes in hierarchy order. When a room joins the tower its
// elevator nodes are linked with those of the room above, so all rooms form one graph.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/player/Node.h"

class Shelter;

class NodeSystem : public engine::Component {
public:
    engine::Ref<Node> nodePrefab;  // what the designers' tool copies for a first node; may be empty
    std::vector<engine::Ref<Node>> allSystemNodes;
    int iterrator = 0;             // the running number of node names
    engine::Ref<Shelter> myShelter;

    void AddNode(Node* node);
    // Designers' tool: a first node "Node_0" under the graph. Returns its object.
    engine::GameObject* InitNodeSystem();
    // Empties the list; the counter stays.
    void ResetData();
    // The graph's nodes again, in hierarchy order (the graph object's own first, inactive children
    // left out), renamed "Node_0", "Node_1", ...; the counter ends at the node count.
    void Refresh();
    // Links every elevator node of this graph with every elevator node of `other`, both ways. No
    // duplicate check: connecting twice lists each link twice.
    void ConnectWithOtherNodeSystem(NodeSystem* other);
    // Removes one occurrence of each of those links.
    void RemoveConnectWithOtherNodeSystem(NodeSystem* other);
    // A node drawn uniformly; none when the graph has no node.
    Node* GetRandomNode() const;
    const std::vector<engine::Ref<Node>>& GetAllSystemNodes() const { return allSystemNodes; }
    int GetIterrator() const { return iterrator; }
    // The first elevator node in list order, or none.
    Node* FindElevatorNode() const;

private:
    std::vector<Node*> ElevatorNodes() const;
};
