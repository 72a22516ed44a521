// The order of component callbacks, deferred destruction and weak handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using testing_support::EngineTest;

// Recorder components append "id.Callback" strings to this shared log, and the tests compare the
// log with the exact sequence they expect. A test builds a small object tree, changes its state
// through enabling, activation, destruction or quitting, and advances frames with Step. Comparing
// before as well as after a Step shows which callbacks run inside the call itself and which wait
// for the frame.
std::vector<std::string> calls;

class Recorder : public engine::Component {
public:
    // Read when a callback fires, not when the component is added. On an active object Awake and
    // OnEnable run inside AddComponent, so an id assigned afterwards shows only in later entries.
    std::string id = "r";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
    void OnApplicationQuit() override { calls.push_back(id + ".Quit"); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log outlives the fixture object, so entries left by an earlier test would otherwise
        // lead the next comparison.
        calls.clear();
    }
};

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossFrames) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    calls.clear();
    r->setEnabled(false);
    Step();
    // No frame follows this call before the comparison, so OnEnable must run inside it. The Step
    // while disabled adds no Update or LateUpdate.
    r->setEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // Two full frames pass while inactive, so even Awake is shown to wait for activation and not
    // merely for the next frame.
    Step(2);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>()->id = "c";
    // Drops the entries from creation, which still carry the default id "r".
    calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    Step();
    EXPECT_EQ(calls.size(), 1u);  // no updates while inactive
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilWiringIsDone) {
    Recorder* r = nullptr;
    {
        // Callbacks are held until the scope's closing brace, so the id set inside it is already
        // in place when Awake logs "wired.Awake".
        engine::Runtime::BuildScope scope;
        r = GameObject::Create("a")->AddComponent<Recorder>();
        r->id = "wired";
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"wired.Awake", "wired.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    GameObject* parent = GameObject::Create("p");
    auto* first = GameObject::Create("c1", parent->transform())->AddComponent<Recorder>();
    first->id = "c1";
    auto* second = GameObject::Create("c2", parent->transform())->AddComponent<Recorder>();
    second->id = "c2";
    parent->AddComponent<Recorder>()->id = "p";
    engine::Ref<GameObject> parentRef = parent;
    // Points at a component on a child, so it shows that destroying the parent empties handles
    // further down the tree as well.
    engine::Ref<Recorder> childRef = first;
    Step();
    calls.clear();

    engine::Object::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    // IsAlive turns false at the Destroy call, while the handle stays set until the frame ends;
    // the two answers differ for the rest of that frame.
    EXPECT_FALSE(parent->IsAlive());
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine::Runtime::GameObjectCount(), 0u);
    // Updates of the frame still ran; then the object itself, then its children from the last.
    const std::vector<std::string> destroyed(calls.end() - 6, calls.end());
    // Three recorders with two callbacks each give the six last entries. Each object finishes its
    // disable and destroy pair before the next one begins.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c2.OnDisable", "c2.OnDestroy",
                                                   "c1.OnDisable", "c1.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    engine::Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // gone for lookups at once
    Step();
    EXPECT_EQ(go->components().size(), 1u);  // the transform stays
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    engine::Ref<GameObject> go = GameObject::Create("a");
    engine::Object::Destroy(go.get(), 0.5f);
    Step(20, 0.02);  // 0.4 s
    EXPECT_TRUE(go);
    // Ten more frames bring game time to 0.6 s, past the 0.5 s delay.
    Step(10, 0.02);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, QuitReachesEveryLiveComponent) {
    GameObject::Create("a")->AddComponent<Recorder>()->id = "a";
    GameObject* off = GameObject::Create("b");
    off->AddComponent<Recorder>()->id = "b";
    // This component has already been awake, yet it gets no Quit because its object is inactive
    // when the quit is sent.
    off->SetActive(false);
    calls.clear();
    engine::Runtime::SendApplicationQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Quit"}));
}

}  // namespace
