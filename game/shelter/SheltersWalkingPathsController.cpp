/*
 * Holds the choice of a random walking target and the removal of a graph from the list.
 * GetRandomNode filters the rooms anew on each call, so a room's change of state counts from the
 * next draw.
 */
#include "game/shelter/SheltersWalkingPathsController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/shelter/Shelter.h"

void SheltersWalkingPathsController::RemoveNodeSystem(NodeSystem* graph) {
    const auto it = std::find_if(allNodesInShelter.begin(), allNodesInShelter.end(),
                                 [graph](const auto& g) { return g.get() == graph; });
    if (it != allNodesInShelter.end()) allNodesInShelter.erase(it);
}

Node* SheltersWalkingPathsController::GetRandomNode() const {
    std::vector<NodeSystem*> usable;
    for (const auto& ref : allNodesInShelter) {
        NodeSystem* graph = ref.get();
        // An entry whose graph or room no longer exists is skipped, not removed.
        const Shelter* room = graph ? graph->myShelter.get() : nullptr;
        if (room && room->isBuild && room->isUpgrade && !graph->allSystemNodes.empty()) usable.push_back(graph);
    }
    if (usable.empty()) return nullptr;
    const NodeSystem* graph = usable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable.size())))];
    const int n = static_cast<int>(graph->allSystemNodes.size());
    // Six nodes draw from 1 to 3, since the upper bound is exclusive. Three nodes give index 1,
    // and a single node gives index 0.
    const int index = n - 2 > 1 ? engine::Random::Range(1, n - 2) : std::min(1, n - 1);
    return graph->allSystemNodes[static_cast<size_t>(index)].get();
}
