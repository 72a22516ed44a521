// The small generic blocks: observer lists, the manager singleton, the settings accessor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "game/frame/GameObjectExtensions.h"
#include "game/frame/Observable.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/GameSettings.h"
#include "tests/support/EngineTest.h"

namespace {

class BuildingBlocksTest : public testing_support::EngineTest {};

// Its two methods share one signature, so a test can tell whether an observer is identified by the
// object alone or by object and method together. The list of calls is borrowed and must outlive
// the listener.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnTwo(int a, int b) { calls->push_back(name + ":" + std::to_string(a) + "," + std::to_string(b)); }
    void Other(int, int) { calls->push_back(name + ":other"); }
};

TEST_F(BuildingBlocksTest, SubjectCallsNewestFirstAndNeverTwice) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Observable::Subject<int, int> subject;
    subject.Rise(1, 2);  // empty: nothing happens
    subject.Register(&a, &Listener::OnTwo);
    subject.Register(&b, &Listener::OnTwo);
    // A repeated pair is ignored and keeps its old place. The next line counts as new because the
    // method differs, giving three observers in all.
    subject.Register(&a, &Listener::OnTwo);   // same object, same method
    subject.Register(&a, &Listener::Other);   // same object, another method
    EXPECT_EQ(subject.Count(), 3u);
    subject.Rise(7, 8);
    // The order is the reverse of registration: a's other method came last and is called first.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:other", "b:7,8", "a:7,8"}));
    subject.Unregister(&b, &Listener::Other);  // not registered: nothing changes
    EXPECT_EQ(subject.Count(), 3u);
    subject.Unregister(&b, &Listener::OnTwo);
    calls.clear();
    subject.Rise(1, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:other", "a:1,1"}));
    subject.RemoveAllObservers();
    // Clearing an already empty subject must do no harm.
    subject.RemoveAllObservers();
    EXPECT_EQ(subject.Count(), 0u);
}

TEST_F(BuildingBlocksTest, SubjectToleratesChangesDuringARaise) {
    std::vector<int> calls;
    Observable::Subject<> subject;
    // Only the addresses of these matter, as identities for the callbacks. Their values are never
    // read.
    int keyA = 0, keyB = 0, keyC = 0, keyLate = 0;
    using Cb = Observable::Subject<>::CallbackType;
    subject.Register(Cb::Keyed(&keyA, [&] { calls.push_back(1); }));
    // Unregisters itself and registers a newcomer while being called.
    subject.Register(Cb::Keyed(&keyB, [&] {
        calls.push_back(2);
        // Removal compares keys and not function bodies, so an empty lambda with the same key is
        // enough to name the observer.
        subject.Unregister(Cb::Keyed(&keyB, [] {}));
        subject.Register(Cb::Keyed(&keyLate, [&] { calls.push_back(9); }));
    }));
    subject.Register(Cb::Keyed(&keyC, [&] { calls.push_back(3); }));
    subject.Rise();
    // The newcomer's 9 is missing here, as it joined during the raise, and the older observer
    // still gets its turn although the one before it removed itself. In the next raise the
    // newcomer is the newest and comes first.
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1}));
    calls.clear();
    subject.Rise();
    EXPECT_EQ(calls, (std::vector<int>{9, 3, 1}));
}

TEST_F(BuildingBlocksTest, SubjectDropsEmptyCallbacksAndDestroyedObjects) {
    int called = 0;
    Observable::Subject<int> subject;
    subject.Register(Observable::Subject<int>::CallbackType());  // registered as nothing
    engine::GameObject* go = engine::GameObject::Create("Listener");
    // Keyed by an engine object, so the subject can notice when that object has been destroyed.
    // The cast selects this kind of key.
    subject.Register(Observable::Callback<int>::Keyed(static_cast<const engine::Object*>(go), [&](int) { ++called; }));
    subject.Register(Observable::Callback<int>([](int) {}));
    // The empty callback is counted until a raise comes across it. The raise then drops it,
    // leaving 2.
    EXPECT_EQ(subject.Count(), 3u);
    subject.Rise(1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(subject.Count(), 2u);
    engine::Object::Destroy(go);
    Step();
    subject.Rise(2);
    EXPECT_EQ(called, 1);
    // What remains is the callback without a key, which has no object whose end could remove it.
    EXPECT_EQ(subject.Count(), 1u);
}

}  // namespace

namespace frame_test {
// Kept in a named namespace because the singleton's object carries the full type name, which a
// test below compares.
class SomeManager : public Singleton<SomeManager> {
public:
    int value = 0;
};
}  // namespace frame_test

namespace {
using frame_test::SomeManager;

TEST_F(BuildingBlocksTest, SingletonIsCreatedOnceAndSurvivesSceneLoads) {
    engine::SceneManager::RegisterBuilder("A", [](engine::Scene&) {});
    engine::SceneManager::RegisterBuilder("B", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("A");
    SomeManager& first = SomeManager::instance();
    // A mark to recognise this instance by: it must still be 5 after the scene change and back to
    // the default 0 once the object has been destroyed and a new one made.
    first.value = 5;
    EXPECT_EQ(first.gameObject()->name(), "(singleton) frame_test::SomeManager");
    engine::SceneManager::LoadScene("B");
    Step();
    EXPECT_EQ(&SomeManager::instance(), &first);
    EXPECT_EQ(SomeManager::instance().value, 5);
    // Once its object is gone, a fresh one.
    engine::Object::Destroy(first.gameObject());
    // Lets the destruction go through before the singleton is asked for again.
    Step();
    EXPECT_EQ(SomeManager::instance().value, 0);
}

TEST_F(BuildingBlocksTest, GetOrAddComponentAddsOnlyWhenMissing) {
    engine::GameObject* go = engine::GameObject::Create("Host");
    SomeManager* added = GetOrAddComponent<SomeManager>(go);
    EXPECT_EQ(GetOrAddComponent<SomeManager>(go), added);
    EXPECT_EQ(go->GetComponents<SomeManager>().size(), 1u);
}

TEST_F(BuildingBlocksTest, SettingsAccessorLoadsTheBuiltInResource) {
    // The failed lookup must not be remembered, since the same accessor has to find the settings
    // once the resources are registered.
    EXPECT_EQ(GameSettings::Instance(), nullptr);  // nothing registered yet
    GameDataLoader::RegisterResources();
    const GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(GameSettings::Instance(), settings);
}

}  // namespace
