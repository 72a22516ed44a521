/*
 * Holds the list of a room's nodes and ties it to the lists of other rooms. Nodes enter through
 * AddNode or are gathered afresh by Refresh, and both keep the counter used for node names.
 * Connecting two graphs writes links straight into the nodes' own neighbour lists; nothing about
 * the connection is stored here, so undoing it works from the elevator nodes both graphs have at
 * that moment.
 */
#include "game/player/NodeSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"

// There is no check for a node already listed; a second entry would make GetRandomNode draw it
// twice as often.
void NodeSystem::AddNode(Node* node) {
    allSystemNodes.emplace_back(node);
    ++iterrator;
}

engine::GameObject* NodeSystem::InitNodeSystem() {
    engine::GameObject* object = engine::GameObject::Create("Node_0", transform());
    auto* node = object->AddComponent<Node>();
    // Of the prefab only the local position and the type are taken over; without one the node
    // keeps the defaults.
    if (const Node* prefab = nodePrefab.get()) {
        object->transform()->setLocalPosition(prefab->transform()->localPosition());
        node->nodeType = prefab->nodeType;
    }
    node->nodeSystem = this;
    AddNode(node);
    return object;
}

// As the counter stays, a graph that had reached 5 names its next copied node with 5, not 0.
void NodeSystem::ResetData() { allSystemNodes.clear(); }

void NodeSystem::Refresh() {
    allSystemNodes.clear();
    iterrator = 0;
    for (Node* node : GetComponentsInChildren<Node>(false)) {
        node->gameObject()->setName("Node_" + std::to_string(iterrator));
        allSystemNodes.emplace_back(node);
        ++iterrator;
    }
}

std::vector<Node*> NodeSystem::ElevatorNodes() const {
    std::vector<Node*> out;
    for (const auto& ref : allSystemNodes)
        if (Node* node = ref.get(); node && node->nodeType == NodeType::Elevator) out.push_back(node);
    return out;
}

void NodeSystem::ConnectWithOtherNodeSystem(NodeSystem* other) {
    if (!other) return;
    const std::vector<Node*> mine = ElevatorNodes();
    const std::vector<Node*> theirs = other->ElevatorNodes();
    // Each pair gets two entries: 2 elevator nodes here and 3 there make 6 pairs and 12 entries.
    // If either side has none, nothing is linked.
    for (Node* a : mine) {
        for (Node* b : theirs) {
            a->neighbers.emplace_back(b);
            b->neighbers.emplace_back(a);
        }
    }
}

void NodeSystem::RemoveConnectWithOtherNodeSystem(NodeSystem* other) {
    if (!other) return;
    const std::vector<Node*> mine = ElevatorNodes();
    const std::vector<Node*> theirs = other->ElevatorNodes();
    // A node whose type is no longer Elevator is not in these lists and keeps its links, so
    // disconnect before changing types.
    for (Node* a : mine) {
        for (Node* b : theirs) {
            a->RemoveNode(b);
            b->RemoveNode(a);
        }
    }
}

Node* NodeSystem::GetRandomNode() const {
    if (allSystemNodes.empty()) return nullptr;
    // The upper bound is left out of the draw, which keeps the index inside the list. The result
    // can still be null when the drawn node has been destroyed.
    return allSystemNodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allSystemNodes.size())))].get();
}

Node* NodeSystem::FindElevatorNode() const {
    for (const auto& ref : allSystemNodes)
        if (Node* node = ref.get(); node && node->nodeType == NodeType::Elevator) return node;
    return nullptr;
}
