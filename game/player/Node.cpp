/*
 * Keeps the links of a single graph point and lets a new point be grown from it. AddNeighber and
 * RemoveNode change only this node's list, so a caller wanting a two-way link calls them on both
 * nodes. CreateNewNode writes both entries itself and hands the copy to the graph, whose counter
 * supplies the number in its name.
 */
#include "game/player/Node.h"

#include <algorithm>
#include <string>

#include "engine/runtime/GameObject.h"
#include "game/player/NodeSystem.h"

NodeSystem* Node::GetNodeSystem() {
    if (!nodeSystem) {
        if (engine::Transform* up = transform()->parent()) nodeSystem = up->gameObject()->GetComponent<NodeSystem>();
    }
    return nodeSystem.get();
}

// The object comes back even when nothing was added because the node was already listed or is this
// one; only a null node gives null.
engine::GameObject* Node::AddNeighber(Node* node) {
    if (!node) return nullptr;
    const bool listed = std::any_of(neighbers.begin(), neighbers.end(), [node](const auto& n) { return n.get() == node; });
    if (node != this && !listed) neighbers.emplace_back(node);
    return node->gameObject();
}

void Node::RemoveNode(Node* node) {
    const auto it = std::find_if(neighbers.begin(), neighbers.end(), [node](const auto& n) { return n.get() == node; });
    if (it != neighbers.end()) neighbers.erase(it);
}

engine::GameObject* Node::CreateNewNode() {
    NodeSystem* graph = GetNodeSystem();
    engine::Transform* parentTransform = transform()->parent();
    const std::string& ownName = gameObject()->name();
    // "Node_3" gives the stem "Node"; a name without an underscore is taken whole, since substr
    // then runs to the end.
    const std::string stem = ownName.substr(0, ownName.find('_'));
    engine::GameObject* copyObject =
        engine::GameObject::Create(stem + "_" + std::to_string(graph ? graph->GetIterrator() : 0), parentTransform);
    copyObject->transform()->setLocalPosition(transform()->localPosition());
    copyObject->transform()->setLocalRotation(transform()->localRotation());
    copyObject->transform()->setLocalScale(transform()->localScale());
    copyObject->setTag(gameObject()->tag());
    copyObject->setLayer(gameObject()->layer());
    auto* copy = copyObject->AddComponent<Node>();
    copy->nodeType = nodeType;
    copy->nodeSystem = graph;
    // The copy starts with this one link; the other neighbours of the original are not taken over.
    copy->neighbers.emplace_back(this);
    neighbers.emplace_back(copy);
    // Adding raises the counter after the name was made from it, so at 4 this copy ends in "_4"
    // and the next in "_5".
    if (graph) graph->AddNode(copy);
    return copyObject;
}
