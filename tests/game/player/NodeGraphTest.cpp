// The walking graph: nodes, a room's graph, the links between rooms through their elevator
// nodes, and the A* search the survivor's walks use, with its tie rules and its state that stays
// on the nodes between searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "game/player/Node.h"
#include "game/player/NodeSystem.h"
#include "game/player/Pathfinding.h"
#include "tests/support/EngineTest.h"

namespace {

class NodeGraphTest : public testing_support::EngineTest {
protected:
    // A room graph: a chain of nodes along the floor at height `y`; the first is its elevator node.
    NodeSystem* Room(const std::string& name, float y, int nodes = 5) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* graph = object->AddComponent<NodeSystem>();
        Node* previous = nullptr;
        for (int i = 0; i < nodes; ++i) {
            engine::GameObject* n = engine::GameObject::Create("n", object->transform());
            n->transform()->setPosition({static_cast<float>(i) * 2, y, 0});
            auto* node = n->AddComponent<Node>();
            if (i == 0) node->nodeType = NodeType::Elevator;
            if (previous) {
                previous->AddNeighber(node);
                node->AddNeighber(previous);
            }
            previous = node;
        }
        graph->Refresh();
        return graph;
    }
    static Node* At(NodeSystem* graph, int i) { return graph->allSystemNodes[static_cast<size_t>(i)].get(); }
    Pathfinding* Walker() { return engine::GameObject::Create("walker")->AddComponent<Pathfinding>(); }
    static std::vector<Node*> Search(Pathfinding* walker, Node* from, Node* to) {
        walker->startNode = from;
        walker->targetNode = to;
        walker->FindPath();
        std::vector<Node*> nodes;
        for (const auto& node : walker->path) nodes.push_back(node.get());
        return nodes;
    }
};

TEST_F(NodeGraphTest, RefreshNamesTheNodesInHierarchyOrderAndLeavesInactiveOnesOut) {
    NodeSystem* graph = Room("room", 0, 4);
    graph->transform()->GetChild(2)->gameObject()->SetActive(false);
    graph->Refresh();
    ASSERT_EQ(graph->GetAllSystemNodes().size(), 3u);
    EXPECT_EQ(graph->GetIterrator(), 3);
    EXPECT_EQ(At(graph, 0)->gameObject()->name(), "Node_0");
    EXPECT_EQ(At(graph, 2)->gameObject()->name(), "Node_2");
    EXPECT_EQ(At(graph, 2), graph->transform()->GetChild(3)->gameObject()->GetComponent<Node>());
    graph->ResetData();
    EXPECT_TRUE(graph->GetAllSystemNodes().empty());
    EXPECT_EQ(graph->GetIterrator(), 3);
}

TEST_F(NodeGraphTest, NeighboursAreOneWayEntriesWithoutDuplicates) {
    NodeSystem* graph = Room("room", 0, 2);
    Node* a = At(graph, 0);
    Node* b = At(graph, 1);
    EXPECT_EQ(a->AddNeighber(b), b->gameObject());
    EXPECT_EQ(a->neighbers.size(), 1u);  // already listed
    a->AddNeighber(a);
    EXPECT_EQ(a->neighbers.size(), 1u);  // never itself
    a->RemoveNode(b);
    EXPECT_TRUE(a->neighbers.empty());
    EXPECT_EQ(b->neighbers.size(), 1u);  // the other direction stays
}

TEST_F(NodeGraphTest, RoomsConnectThroughTheirElevatorNodesOnceForEveryConnection) {
    NodeSystem* upper = Room("upper", 0);
    NodeSystem* lower = Room("lower", -7);
    Node* top = upper->FindElevatorNode();
    Node* bottom = lower->FindElevatorNode();
    ASSERT_EQ(top, At(upper, 0));
    const size_t before = top->neighbers.size();
    lower->ConnectWithOtherNodeSystem(upper);
    lower->ConnectWithOtherNodeSystem(upper);
    EXPECT_EQ(top->neighbers.size(), before + 2);  // connecting twice lists the link twice
    lower->RemoveConnectWithOtherNodeSystem(upper);
    EXPECT_EQ(top->neighbers.size(), before + 1);  // one disconnection removes one entry of each pair
    EXPECT_EQ(bottom->neighbers.back().get(), top);
    lower->RemoveConnectWithOtherNodeSystem(upper);
    EXPECT_EQ(top->neighbers.size(), before);
    // A graph without an elevator node links nothing.
    NodeSystem* flat = Room("flat", -14);
    At(flat, 0)->nodeType = NodeType::Normal;
    EXPECT_EQ(flat->FindElevatorNode(), nullptr);
    flat->ConnectWithOtherNodeSystem(lower);
    EXPECT_EQ(bottom->neighbers.size(), 1u);
}

TEST_F(NodeGraphTest, APathCrossesRoomsThroughTheElevatorNodes) {
    NodeSystem* upper = Room("upper", 0);
    NodeSystem* lower = Room("lower", -7);
    lower->ConnectWithOtherNodeSystem(upper);
    Pathfinding* walker = Walker();
    const std::vector<Node*> path = Search(walker, At(upper, 4), At(lower, 3));
    const std::vector<Node*> expected = {At(upper, 4), At(upper, 3), At(upper, 2), At(upper, 1), At(upper, 0),
                                         At(lower, 0), At(lower, 1), At(lower, 2), At(lower, 3)};
    EXPECT_EQ(path, expected);
    ASSERT_EQ(walker->queuedPathNodes.size(), expected.size());
    EXPECT_EQ(walker->queuedPathNodes.front().get(), At(upper, 4));
    // A second search over the same nodes, whose costs stay from the first, finds the way back.
    EXPECT_EQ(Search(walker, At(lower, 3), At(upper, 4)).back(), At(upper, 4));
    EXPECT_EQ(Search(walker, At(lower, 3), At(upper, 4)).size(), expected.size());
}

TEST_F(NodeGraphTest, AStartThatIsTheTargetGivesItAloneAndAnUnreachableTargetKeepsThePath) {
    NodeSystem* upper = Room("upper", 0);
    NodeSystem* apart = Room("apart", -7);
    Pathfinding* walker = Walker();
    EXPECT_EQ(Search(walker, At(upper, 2), At(upper, 2)), std::vector<Node*>{At(upper, 2)});
    const std::vector<Node*> before = Search(walker, At(upper, 0), At(upper, 1));
    EXPECT_EQ(Search(walker, At(upper, 0), At(apart, 1)), before);
    EXPECT_EQ(walker->queuedPathNodes.size(), before.size());
}

// The choice among open nodes: a later node replaces the choice only when its fCost is not larger
// and its hCost is strictly smaller.
TEST_F(NodeGraphTest, TheOpenNodeChosenFirstFollowsTheTieRules) {
    struct Case {
        float xf, xh, yf, yh;
        size_t chosen;
    } cases[] = {
        {10, 4, 8, 6, 0},   // a smaller fCost with a larger hCost does not replace X
        {10, 4, 10, 3, 1},  // an equal fCost with a smaller hCost does
        {10, 4, 10, 4, 0},  // a full tie keeps the earlier
        {10, 4, 9, 3, 1},
        {10, 4, 11, 1, 0},  // a larger fCost never replaces
    };
    NodeSystem* graph = Room("g", 0, 2);
    Node* x = At(graph, 0);
    Node* y = At(graph, 1);
    for (const Case& c : cases) {
        x->gCost = c.xf - c.xh;
        x->hCost = c.xh;
        y->gCost = c.yf - c.yh;
        y->hCost = c.yh;
        EXPECT_EQ(Pathfinding::ChooseFromOpenList({x, y}), c.chosen) << "Y at f " << c.yf << ", h " << c.yh;
    }
}

// The same rule seen in a whole search: of two routes of equal length the one whose first step
// lies nearer the target is taken, and the target keeps the parent it got first.
TEST_F(NodeGraphTest, OfTwoEqualRoutesTheOneNearerTheTargetFirstIsTaken) {
    engine::GameObject* object = engine::GameObject::Create("g");
    auto node = [&](float px, float py) {
        engine::GameObject* o = engine::GameObject::Create("n", object->transform());
        o->transform()->setPosition({px, py, 0});
        return o->AddComponent<Node>();
    };
    Node* start = node(0, 0);
    Node* x = node(1, 1);  // listed first, far from the target
    Node* y = node(3, 1);  // same total length, nearer the target
    Node* target = node(4, 0);
    for (Node* via : {x, y}) {
        start->AddNeighber(via);
        via->AddNeighber(target);
    }
    Pathfinding* walker = Walker();
    EXPECT_EQ(Search(walker, start, target), (std::vector<Node*>{start, y, target}));
}

TEST_F(NodeGraphTest, TheDesignersToolsCopyANodeBesideItAndLinkIt) {
    NodeSystem* graph = Room("room", 0, 1);
    Node* first = At(graph, 0);
    first->gameObject()->setName("Door_0");
    engine::GameObject* copyObject = first->CreateNewNode();
    auto* copy = copyObject->GetComponent<Node>();
    EXPECT_EQ(copyObject->name(), "Door_1");
    ASSERT_EQ(copy->neighbers.size(), 1u);
    EXPECT_EQ(copy->neighbers[0].get(), first);
    EXPECT_EQ(first->neighbers.back().get(), copy);
    EXPECT_EQ(graph->GetAllSystemNodes().size(), 2u);
    EXPECT_EQ(copy->GetNodeSystem(), graph);
    NodeSystem* empty = Room("empty", -7, 0);
    EXPECT_EQ(empty->GetRandomNode(), nullptr);
    EXPECT_EQ(empty->InitNodeSystem()->name(), "Node_0");
    EXPECT_NE(empty->GetRandomNode(), nullptr);
}

}  // namespace
