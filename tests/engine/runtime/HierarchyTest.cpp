// Parents, sibling order, world placement, lookups and objects that survive scene loads.
#include <gtest/gtest.h>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::EngineTest;

class HierarchyTest : public EngineTest {};

// Joins the children's names in sibling order, so one string comparison checks the whole order.
// The names need to be single letters to stay distinguishable; no children gives an empty string.
std::string ChildNames(const engine::Transform* t) {
    std::string out;
    for (auto* c : t->children()) out += c->gameObject()->name();
    return out;
}

TEST_F(HierarchyTest, SiblingIndexOrdersChildren) {
    GameObject* p = GameObject::Create("p");
    // Children are added at the end, so the starting order is "abcd".
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p->transform());
    engine::Transform* c = p->transform()->Find("c");
    c->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p->transform()), "cabd");
    c->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p->transform()), "abdc");
    // The index is the place after the move: taking c out of "abdc" leaves "abd", and putting it
    // back at 1 gives "acbd".
    c->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(p->transform()), "acbd");
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    c->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(ChildNames(p->transform()), "abdc");
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    GameObject* a = GameObject::Create("a");
    a->transform()->setPosition({10, 0, 0});
    // The scale makes the local and world numbers differ, so the checks can tell which of them was
    // kept.
    a->transform()->setLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform()->setPosition({3, 4, 0});

    b->transform()->SetParent(a->transform());
    EXPECT_NEAR(b->transform()->position().x, 3, 1e-5);
    // World x stays 3, so the local x has to become (3 - 10) / 2 = -3.5.
    EXPECT_NEAR(b->transform()->localPosition().x, -3.5f, 1e-5);

    GameObject* c = GameObject::Create("c");
    c->transform()->setLocalPosition({1, 0, 0});
    // With false the local position keeps its numbers and the world position follows from the new
    // parent.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 12, 1e-5);  // 10 + 2 * 1
    a->transform()->setPosition({0, 0, 0});
    // 0 + 2 * 1: the parent's scale still applies after it has moved to the origin.
    EXPECT_NEAR(c->transform()->position().x, 2, 1e-5);  // moves with its parent
}

TEST_F(HierarchyTest, RotationComposesThroughParents) {
    GameObject* a = GameObject::Create("a");
    // A quarter turn about z carries the child's local (1, 0, 0) onto the y axis, at (0, 1, 0).
    a->transform()->setLocalEulerAngles({0, 0, 90});
    GameObject* b = GameObject::Create("b", a->transform());
    b->transform()->setLocalPosition({1, 0, 0});
    const Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    // The child has no rotation of its own, so its world angle is the parent's.
    EXPECT_NEAR(b->transform()->eulerAngles().z, 90, 1e-3);
}

TEST_F(HierarchyTest, ParentingUnderADescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // Allowing this would make a loop in which each is the other's ancestor, and a walk up the
    // parents would not end. The refusal leaves both links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(HierarchyTest, FindByNamePathAndTagSkipsInactiveObjects) {
    GameObject* canvas = GameObject::Create("MainCanvas");
    GameObject* menu = GameObject::Create("DownMenu", canvas->transform());
    GameObject* map = GameObject::Create("Map", menu->transform());
    map->setTag("MapButton");
    EXPECT_EQ(GameObject::Find("MainCanvas/DownMenu/Map"), map);
    // A bare name is found at any depth, not just among the roots.
    EXPECT_EQ(GameObject::Find("Map"), map);
    EXPECT_EQ(GameObject::FindWithTag("MapButton"), map);
    EXPECT_EQ(map->Path(), "MainCanvas/DownMenu/Map");
    // Switches off the object in the middle. The map's own setting is untouched, yet it counts as
    // inactive through its parent.
    menu->SetActive(false);
    EXPECT_EQ(GameObject::Find("Map"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("MapButton"), nullptr);
}

TEST_F(HierarchyTest, ComponentsOnSelfParentAndChildren) {
    // A type local to this test, so no other component can be counted by the lookups.
    struct Marker : engine::Component { int n = 0; };
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Marker>()->n = 1;
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    leaf->AddComponent<Marker>()->n = 3;
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->n, 3);  // self first
    // The middle object has no marker yet, so the search climbs to the root.
    EXPECT_EQ(mid->GetComponentInParent<Marker>()->n, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    leaf->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    // Passing true brings the inactive leaf back into the count. The root's own marker is included
    // in both counts.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The first call adds a marker and the second must return that same one, not add another.
    Marker* added = mid->GetOrAddComponent<Marker>();
    EXPECT_EQ(mid->GetOrAddComponent<Marker>(), added);
    // The root's marker and the one just added to the middle object.
    EXPECT_EQ(engine::Runtime::FindObjectsOfType<Marker>().size(), 2u);  // the inactive leaf is skipped
}

TEST_F(HierarchyTest, DontDestroyOnLoadSurvivesASingleLoad) {
    engine::SceneManager::RegisterBuilder("One", [](engine::Scene&) { GameObject::Create("inOne"); });
    engine::SceneManager::RegisterBuilder("Two", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("One");
    // Created after the first load, so it belongs to scene One and would go with it if it were not
    // marked on the next line.
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    engine::SceneManager::LoadScene("Two");
    EXPECT_EQ(GameObject::Find("inOne"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    // It survives by belonging to a separate scene that the load does not replace.
    EXPECT_EQ(keeper->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

}  // namespace
