// The start-up sequence from the "Loading" scene, run headless with the real game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadGame.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/quests/ExpeditionTutorial.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Runs the real game headless, from its start to the main scene, and checks what the loading
// screen, the log, the save files and the singletons show on the way. Apart from the progress
// label test, each test first puts saves and settings in place if it needs them, then starts the
// game and steps frames until a condition holds. The save files form a ring of three, and the
// "SaveIndex" setting names the newest, so what one start writes decides what the next one reads.
// These lines are compared in order and letter for letter, odd spellings included.
const std::vector<std::string> kReadyLines = {
    "TimerCounterManager is Ready", "EquipmentManager is Ready",  "SheltersManager is Ready",
    "ExpeditionsManager is Ready",  "PlayerManager is Ready",     "RoomMechnicsManager is Ready",
    "PurchaserManger is Ready",
};
// The lookup has to return this label while it is inactive too, because the tests read
// activeSelf() as false from it.
constexpr const char* kErrorText = "Canvas/ErrorText";
constexpr const char* kPercentText = "Canvas/Progress/PercentText";

class StartUpTest : public testing_support::GameTest {
protected:
    // A save from an earlier run that the next start accepts: consent given, complete save.
    static void WriteAcceptedSave(int index, int money) {
        PlayerData data;
        data.rodoActepted = true;
        data.firstRun = false;
        data.money = money;
        // Progress 9 stands both in the file and in the settings below, the same value a finished
        // save of the game itself carries ("saving final9").
        data.saveProgress = 9;
        GameHarness::WriteSave(index, data);
        engine::SettingsStore::SetInt("SaveProgres", 9);
        engine::SettingsStore::SetInt("SaveIndex", index);
    }
    // Looks the scene up afresh at each call, so it can serve as the condition of a wait while the
    // scene is being unloaded.
    static bool LoadingSceneLoaded() { return engine::SceneManager::GetSceneByName("Loading") != nullptr; }
};

TEST_F(StartUpTest, FirstStartWaitsForConsentThenLoadsTheComicAndStartsTheTutorial) {
    game.Start();
    // The 120 frames pass without an answer, so a start that went on by itself after a short delay
    // would be caught by the checks below.
    game.Step(120);
    EXPECT_TRUE(game.ConsentShown());
    EXPECT_EQ(GameHarness::TextAt("RODO_Info/Window/Counter"), "1 / 1");
    EXPECT_TRUE(game.Logged("User Preferences Not Exist"));
    EXPECT_TRUE(game.Logged("#Load Save : "));
    // Nothing of the game starts before the player agrees.
    EXPECT_FALSE(GameManager::HasInstance());
    EXPECT_FALSE(TimerCounterManager::HasInstance());
    EXPECT_FALSE(GameHarness::Find(kErrorText)->activeSelf());
    // No file was loaded, so the money is the 500 a new game begins with.
    EXPECT_EQ(UserPreferences::instance().playerData.money, 500);

    ASSERT_TRUE(game.AcceptConsent());
    EXPECT_TRUE(UserPreferences::instance().playerData.rodoActepted);
    EXPECT_EQ(game.Find("RODO_Info"), nullptr);
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_TRUE(game.LoggedInOrder(kReadyLines));
    ExpeditionTutorial& tutorial = ExpeditionTutorial::instance();
    // The handle must be valid before IsDone() means anything, hence the assertion here and only
    // an expectation on the next line.
    ASSERT_TRUE(tutorial.comicAssetReferenceHandle.IsValid());
    EXPECT_TRUE(tutorial.comicAssetReferenceHandle.IsDone());
    // The result of this wait is dropped on purpose: if it runs out, the same condition fails in
    // the line below.
    game.StepUntil([&] { return tutorial.didTutorialRun; });
    EXPECT_TRUE(tutorial.didTutorialRun);
    EXPECT_FALSE(UserPreferences::instance().playerData.HasFinishedTutorial);
    // The first-expedition script unloads the loading scene, not the game manager.
    EXPECT_FALSE(game.Logged("UNLOAD LOADING"));
    EXPECT_TRUE(LoadingSceneLoaded());
    // Until then it covers the main scene built underneath: a press meets the loading screen, not
    // the survivor's bars or the shelter.
    const auto hits = engine::EventSystem::RaycastAllAt({165, 150});
    // Stops the test here if nothing was hit, since front() on an empty vector is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(GameHarness::Find("Canvas")->transform()));
    EXPECT_EQ(UserPreferences::instance().playerData.dailyRewardsProgress, 1);
}

// The game manager saves nothing during the first expedition: the one file is the record written
// when the player agreed to the privacy terms, and it stays as it was.
TEST_F(StartUpTest, NothingIsSavedDuringTheFirstExpedition) {
    game.Start();
    ASSERT_TRUE(game.AcceptConsent());
    // The consent record goes into file 1, not 0. In the ring of three the next saves would go to
    // 2 and then to 0, which is why those two are checked for absence at the end.
    ASSERT_EQ(GameHarness::NewestSaveIndex(), 1);
    const std::string consentRecord = GameHarness::ReadSaveText(1);
    ASSERT_TRUE(game.RunUntilLoaded());
    // Long play, loss of focus, pause and quit are all tried. Once the tutorial is finished, loss
    // of focus and quit do write a file, as NewGamesFirstSaveIsAcceptedAtTheNextStart shows.
    game.StepSeconds(365);
    engine::Application::SetFocus(false);
    engine::Application::SetPause(true);
    game.Quit();
    EXPECT_FALSE(game.Logged("Init saving ========"));
    EXPECT_FALSE(GameHarness::SaveFileExists(0));
    EXPECT_FALSE(GameHarness::SaveFileExists(2));
    // Compares the whole text, so a rewrite of file 1 with any changed value would be noticed even
    // though no new file appeared.
    EXPECT_EQ(GameHarness::ReadSaveText(1), consentRecord);
}

TEST_F(StartUpTest, LaterStartSkipsTheComicActivatesAtNinetyAndFinishesTheTutorial) {
    WriteAcceptedSave(0, 4321);
    GameHarness::SetTutorialFinished();
    game.Start();
    int mainSceneRuns = 0;
    // Waits for the start-up to make the manager instead of calling instance() early. The callback
    // must be registered before the main scene runs, or the count below would stay 0.
    ASSERT_TRUE(game.StepUntil([] { return GameManager::HasInstance(); }));
    GameManager::instance().RegisterOnMainSceneRun([&] { ++mainSceneRuns; });

    std::vector<std::string> shown;
    // The condition doubles as a sampler: it runs as the frames go by and keeps a text only when
    // it differs from the last one, so 0, 0, 30, 30 is stored as 0, 30. A missing label would be
    // stored as an empty string and fail the comparison below.
    ASSERT_TRUE(game.StepUntil([&] {
        const std::string text = GameHarness::TextAt(kPercentText).value_or("");
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        return GameManager::instance().isLoad;
    }));
    // The list ends at 90, so isLoad becomes true without the label ever showing 100.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "30", "60", "90"}));
    EXPECT_EQ(mainSceneRuns, 1);
    EXPECT_TRUE(game.Logged("#Load Save : " + GameHarness::SaveFilePath(0)));
    EXPECT_FALSE(game.ConsentShown());
    EXPECT_FALSE(ExpeditionTutorial::instance().comicAssetReferenceHandle.IsValid());
    EXPECT_TRUE(game.LoggedInOrder(kReadyLines));
    // The loading scene may go only after the last manager has reported ready, otherwise the
    // player would see a main scene still being set up.
    EXPECT_TRUE(game.LoggedInOrder({"PurchaserManger is Ready", "UNLOAD LOADING"}));
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(UserPreferences::instance().playerData.money, 4321);
    // The unloading takes effect some frames after its log line, so the test waits, within a
    // limit, before it checks.
    game.StepUntil([] { return !LoadingSceneLoaded(); }, 10);
    EXPECT_FALSE(LoadingSceneLoaded());
    EXPECT_TRUE(UserPreferences::instance().playerData.HasFinishedTutorial);
    EXPECT_FALSE(ExpeditionTutorial::instance().didTutorialRun);
    EXPECT_NE(engine::SceneManager::GetSceneByName("MainGameScene"), nullptr);
}

TEST_F(StartUpTest, GivenConsentPassesWithoutThePanel) {
    WriteAcceptedSave(0, 500);
    game.Start();
    bool everShown = false;
    ASSERT_TRUE(game.StepUntil([&] {
        // Kept as a running "or", so a panel that opened and closed again within the wait still
        // counts as shown.
        everShown = everShown || game.Find("RODO_Info") != nullptr;
        // The timer service serves as the finishing line because, as the first test shows, it does
        // not exist while consent is awaited.
        return TimerCounterManager::HasInstance();
    }, 10));
    EXPECT_FALSE(everShown);
}

// A damaged newest file: the message stays on the loading screen, an older file is used.
TEST_F(StartUpTest, DamagedSaveFilesAreReportedOnTheLoadingScreen) {
    struct Case {
        const char* name;
        // Indices of the files overwritten with unreadable text; file 0 stays good in both cases.
        std::vector<int> damaged;
    };
    for (const Case& c : {Case{"newest damaged", {2}}, Case{"two damaged", {2, 1}}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test body, so each begins from a reset runtime. The log counts
        // depend on it: the second case expects 2 lines, and one left from the first would make 3.
        engine::Runtime::Reset();
        EngineTest::SetUp();
        WriteAcceptedSave(0, 999);
        // Must follow WriteAcceptedSave, which sets the index to 0. With 2 as the newest, the
        // loader meets the damaged file first and has to fall back to file 0.
        engine::SettingsStore::SetInt("SaveIndex", 2);
        for (int index : c.damaged) GameHarness::WriteSaveText(index, "#damaged#");
        game.Start();
        game.Step(3);
        EXPECT_EQ(GameHarness::TextAt(kErrorText), LoadGame::CorruptedSaveText);
        EXPECT_TRUE(GameHarness::Find(kErrorText)->activeSelf());
        int wrongFileLines = 0, errorLines = 0;
        for (const auto& line : GameHarness::LogLines()) {
            // rfind with position 0 matches only at the start of the line, and the resulting bool
            // adds 0 or 1 to the count.
            wrongFileLines += line.rfind("#Load Wrong Save File : ", 0) == 0;
            errorLines += line.rfind("#Load Error : ", 0) == 0;
        }
        EXPECT_EQ(wrongFileLines, static_cast<int>(c.damaged.size()));
        EXPECT_EQ(errorLines, static_cast<int>(c.damaged.size()));
        EXPECT_TRUE(game.Logged("#Load Wrong Save File : " + GameHarness::SaveFilePath(2)));
        EXPECT_EQ(UserPreferences::instance().playerData.money, 999);
        EXPECT_TRUE(game.Logged("#Load Save : " + GameHarness::SaveFilePath(0)));
        ASSERT_TRUE(game.RunUntilLoaded());
        EXPECT_EQ(GameHarness::TextAt(kErrorText), LoadGame::CorruptedSaveText);
    }
}

// The first file a new game writes is accepted at the next start.
TEST_F(StartUpTest, NewGamesFirstSaveIsAcceptedAtTheNextStart) {
    game.Start();
    ASSERT_TRUE(game.AcceptConsent());
    ASSERT_TRUE(game.RunUntilLoaded());
    // Changed only in memory, and different from the starting 500, so finding 777 after the
    // restart proves it went through a file.
    UserPreferences::instance().playerData.money = 777;
    GameHarness::SetTutorialFinished();  // as the first-expedition script does at its end
    engine::Application::SetFocus(false);
    ASSERT_TRUE(game.Logged("saving final9"));
    // Read before the restart, because the save made on quitting moves the newest index on.
    const int written = GameHarness::NewestSaveIndex();
    EXPECT_EQ(GameHarness::ReadSave(written).saveProgress, 9);

    game.Restart();  // the quit saves once more, into the next file
    game.Step(3);
    // The index wraps within the three files: 1 is followed by 2, and 2 by 0.
    const int next = (written + 1) % 3;
    EXPECT_EQ(GameHarness::NewestSaveIndex(), next);
    EXPECT_FALSE(game.Logged("#Load Error : Skiped save progress"));
    EXPECT_TRUE(game.Logged("#Load Save : " + GameHarness::SaveFilePath(next)));
    EXPECT_FALSE(GameHarness::Find(kErrorText)->activeSelf());
    EXPECT_EQ(UserPreferences::instance().playerData.money, 777);
    EXPECT_FALSE(UserPreferences::instance().playerData.firstRun);
}

TEST_F(StartUpTest, ProgressShowsWholePercentsOnly) {
    // Needs no scene and no start: the component gets a lone label, which must be set before
    // UpdateProgressBar writes to it.
    auto* loadGame = engine::GameObject::Create("L")->AddComponent<LoadGame>();
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("T");
    loadGame->percentText = go->AddComponent<engine::Text>();
    // Percents are cut, not rounded: 0.899 gives 89.9 and shows 89. The value 0.9f is stored
    // slightly below 0.9, so cutting its product in double precision would show 89 instead of 90.
    for (auto [value, text] : std::vector<std::pair<float, std::string>>{{0.899f, "89"}, {0.9f, "90"}, {0.3f, "30"}, {0, "0"}}) {
        loadGame->UpdateProgressBar(value);
        EXPECT_EQ(loadGame->percentText->text, text);
    }
}

}  // namespace
