// Asynchronous scene loads with held activation, unloads and their events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using testing_support::EngineTest;

// Two scenes are built in code by registered builders, and the tests load and unload them through
// SceneManager while stepping frames. This counter, raised by the component in "Main", tells
// whether that scene has really been activated and started. Each test begins with "Loading" as the
// loaded, active scene, and the operation objects and events are checked against what can be found
// in the world.
int starts = 0;
struct Starter : engine::Component {
    void Start() override { ++starts; }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Shared by all tests of the fixture, so it is cleared before each one.
        starts = 0;
        SceneManager::RegisterBuilder("Loading", [](engine::Scene&) { GameObject::Create("loader"); });
        SceneManager::RegisterBuilder("Main", [](engine::Scene&) { GameObject::Create("main")->AddComponent<Starter>(); });
        // Comes after the registrations, since the name has to lead to a builder. The scene counts
        // as loaded without a Step.
        SceneManager::LoadScene("Loading");
    }
};

TEST_F(SceneTest, ProgressHoldsAtNinetyUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    // Set before the first frame, so the load has no chance to activate on its own.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.push_back(op->progress());
    }
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("main"), nullptr);
    EXPECT_EQ(starts, 0);

    op->allowSceneActivation = true;
    // A single frame is enough to build the scene, finish the operation and run Start on its
    // objects.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("main"), nullptr);
    EXPECT_EQ(starts, 1);
    // An additive load keeps the active scene, and the first scene stays loaded.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Loading");
    EXPECT_NE(GameObject::Find("loader"), nullptr);
}

TEST_F(SceneTest, EventsCarryTheSceneName) {
    std::vector<std::string> events;
    SceneManager::sceneLoaded().Add([&](const std::string& n, LoadSceneMode) { events.push_back("+" + n); });
    SceneManager::sceneUnloaded().Add([&](const std::string& n) { events.push_back("-" + n); });
    SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    // Activation is allowed by default, so five frames complete the load without touching the
    // operation.
    Step(5);
    auto unload = SceneManager::UnloadSceneAsync("Loading");
    ASSERT_NE(unload, nullptr);
    // The unload is only requested here and takes effect in the next frame.
    EXPECT_FALSE(unload->isDone());
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(events, (std::vector<std::string>{"+Main", "-Loading"}));
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
    // With the active scene gone, the remaining one takes over as active.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
}

TEST_F(SceneTest, SingleLoadReplacesEveryScene) {
    SceneManager::LoadSceneAsync("Main", LoadSceneMode::Single);
    Step(5);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
}

TEST_F(SceneTest, UnknownScenesAreReportedNotLoaded) {
    // An unknown name gives a null operation, so callers must check the result before they use it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
