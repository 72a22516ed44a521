/*
 * Drives the game inside the test process: Start loads the first scene, the Step methods run
 * frames, and the rest feeds input or reads back objects, log lines and save files. Engine state
 * is process-wide, so the harness itself holds just the screen size. Waiting, consent and tapping
 * all come down to Step, which also moves the simulated clock. Reading a save goes from path to
 * text to JSON to PlayerData, one method per stage.
 */
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <iostream>

#include "engine/cipher/Guid.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/frame/DES.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/scenes/Game.h"

namespace testing_support {

namespace {
constexpr uint64_t kGuidSeed = 20261226;
constexpr uint32_t kRandomSeed = 12345;
constexpr const char* kConsentAgree = "RODO_Info/Window/AgreeButton";
}  // namespace

// Screen size and identifier seed are set before the scene loads, so its objects start with them.
// The seed is applied on every Start, so a second run in the same test begins the identifier
// sequence again.
void GameHarness::Start() {
    engine::Application::SetHeadless(true);
    engine::Screen::SetSize(screenWidth_, screenHeight_);
    engine::Guid::Seed(kGuidSeed);
    game::RegisterGame();
    engine::SceneManager::LoadScene(game::StartSceneName(), engine::LoadSceneMode::Single);
}

void GameHarness::Quit() { engine::Application::NotifyQuit(); }

// Quit must come first, while the managers still exist and can save; Kill then clears the engine
// but keeps folder and clock for the new run.
void GameHarness::Restart() {
    Quit();
    Kill();
    Start();
}

void GameHarness::Kill() {
    // Folder, time and offset are copied before Reset and put back after it, so the next run finds
    // the same files at the same moment. The random source is seeded afresh instead of continuing.
    const std::string folder = engine::DataFolder::Path();
    const engine::DateTime now = engine::Clock::UtcNow();
    const int offset = engine::Clock::LocalOffsetMinutes();
    engine::Runtime::Reset();
    engine::Debug::SetEcho(false);
    engine::DataFolder::SetPath(folder);
    engine::Clock::SetLocalOffsetMinutes(offset);
    engine::Clock::SetUtcNow(now);
    engine::Random::InitState(kRandomSeed);
}

void GameHarness::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(dt);
}

void GameHarness::StepSeconds(double seconds, double dt) {
    // Adding 0.5 rounds to the nearest frame, because the cast alone would drop a frame when the
    // quotient lands just below a whole number. 361 seconds at 1/60 gives 21660 frames.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    Step(frames, dt);
}

bool GameHarness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // One last check covers a condition that became true in the final frame; with `maxFrames` 0 it
    // is tested without stepping.
    return condition();
}

void GameHarness::AdvanceClock(double seconds) { engine::Clock::Advance(seconds); }

bool GameHarness::ConsentShown() {
    engine::GameObject* button = Find(kConsentAgree);
    return button && button->activeInHierarchy();
}

bool GameHarness::AcceptConsent(int maxFrames) {
    if (!StepUntil(&GameHarness::ConsentShown, maxFrames)) return false;
    Step();  // the panel switches its canvas on when it starts
    return Tap(kConsentAgree);
}

bool GameHarness::RunUntilLoaded(int maxFrames) {
    // HasInstance guards the call to instance() in the frames before the manager exists.
    return StepUntil([] { return GameManager::HasInstance() && GameManager::instance().isLoad; }, maxFrames);
}

void GameHarness::SetTutorialFinished() { ExpeditionTutorial::SetExpeditionTutorialFinished(); }

engine::GameObject* GameHarness::Find(const std::string& path) {
    engine::GameObject* found = nullptr;
    engine::Runtime::ForEachGameObject([&](engine::GameObject* go) {
        // The walk has no early exit, so `!found` keeps the first match when several objects share
        // a path.
        if (!found && go->IsAlive() && go->Path() == path) found = go;
    });
    return found;
}

bool GameHarness::Tap(const std::string& path) {
    engine::GameObject* target = Find(path);
    if (!target || !target->activeInHierarchy()) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(target->transform());
    if (!rect) return false;
    engine::UiSystem::UpdateCanvases();
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // The widget must be what the pointer meets first there.
    const auto hits = engine::EventSystem::RaycastAllAt(centre);
    if (hits.empty() || !hits.front().gameObject) return false;
    // A hit on a descendant, such as a button's label, still counts as the widget.
    if (!hits.front().gameObject->transform()->IsChildOf(target->transform())) {
        std::cerr << "Tap " << path << ": covered by " << hits.front().gameObject->name() << '\n';
        return false;
    }
    engine::Input::FeedMousePosition(centre);
    // Press and release each get their own frame, so the game sees the button down before it goes
    // up. True means the pointer was fed, not that the widget reacted.
    engine::Input::FeedMouseButton(0, true);
    Step();
    engine::Input::FeedMouseButton(0, false);
    Step();
    return true;
}

std::optional<std::string> GameHarness::TextAt(const std::string& path) {
    engine::GameObject* object = Find(path);
    if (!object) return std::nullopt;
    auto* text = object->GetComponent<engine::Text>();
    if (!text) text = object->GetComponentInChildren<engine::Text>(true);
    if (!text) return std::nullopt;
    return text->text;
}

bool GameHarness::Logged(std::string_view line) { return engine::Debug::Contains(line); }

std::vector<std::string> GameHarness::LogLines() {
    // The texts are copied, so the result stays usable after a Kill.
    std::vector<std::string> lines;
    for (const auto& entry : engine::Debug::Entries()) lines.push_back(entry.text);
    return lines;
}

int GameHarness::IndexOfLog(std::string_view line, int from) {
    const auto& entries = engine::Debug::Entries();
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < entries.size(); ++i)
        if (entries[i].text == line) return static_cast<int>(i);
    return -1;
}

bool GameHarness::LoggedInOrder(const std::vector<std::string>& lines) {
    // `at` moves past each match, so a line listed twice needs two entries. With the log A, B, A
    // the list A, A matches at 0 and 2, while B, B fails. An empty list is true.
    int at = 0;
    for (const auto& line : lines) {
        at = IndexOfLog(line, at);
        if (at < 0) return false;
        ++at;
    }
    return true;
}

const std::vector<engine::AnalyticsEvent>& GameHarness::AnalyticsEvents() { return engine::Analytics::Events(); }

std::string GameHarness::SaveFilePath(int index) { return UserPreferences::GetUserPreferenceFilePath(index); }

bool GameHarness::SaveFileExists(int index) { return engine::Files::Exists(SaveFilePath(index)); }

std::string GameHarness::ReadSaveText(int index) { return engine::Files::ReadAllText(SaveFilePath(index)); }

std::string GameHarness::ReadSaveJson(int index) {
    return DES::DecryptFromBase64(ReadSaveText(index), UserPreferences::DESKey());
}

PlayerData GameHarness::ReadSave(int index) { return engine::FromJson<PlayerData>(ReadSaveJson(index)); }

// Writes the file alone and does not set the index that NewestSaveIndex reads.
void GameHarness::WriteSave(int index, const PlayerData& data) { WriteSaveText(index, UserPreferences::Encode(data)); }

void GameHarness::WriteSaveText(int index, const std::string& text) {
    engine::Files::WriteAllText(SaveFilePath(index), text);
}

// Falls back to 0 when no index is stored, which fits a test that prepared file 0 by hand.
int GameHarness::NewestSaveIndex() { return engine::SettingsStore::GetInt(UserPreferences::SaveIndexKey, 0); }

std::string GameHarness::DataFolder() { return engine::DataFolder::Path(); }

// The game is not started here, so a test can first write saves and settings.
void GameTest::SetUp() { EngineTest::SetUp(); }

void GameTest::TearDown() { EngineTest::TearDown(); }

}  // namespace testing_support
