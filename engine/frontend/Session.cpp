/*
 * Runs the game's frames between a start that applies the launch options and an end that closes
 * the run down, with progress kept in one process-wide record. Begin resets that record, so it
 * comes first; the caller then alternates ShouldStop and Step, calls End, and reads ExitCode. Fail
 * may come in between: it records a code and asks the application to quit, which the next
 * ShouldStop sees. RunHeadless is that sequence with a fixed time step.
 */
#include "engine/frontend/Session.h"

#include "engine/frontend/Screenshot.h"
#include "engine/frontend/ScriptRunner.h"

#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
struct SessionState {
    LaunchOptions options;
    int frames = 0;
    // Sum of the deltas given to Step, not wall time, so the seconds limit counts game frames'
    // time.
    double elapsed = 0;
    bool running = false;
    int exitCode = 0;
};
SessionState& S() {
    static SessionState s;
    return s;
}
}  // namespace

bool Session::Begin(const LaunchOptions& options, const std::string& startScene, std::string* error) {
    auto& s = S();
    s = SessionState{};
    s.options = options;
    LaunchOptions::SetCurrent(options);
    try {
        // The override comes first because the log's path and the clean-up below are both taken
        // from DataFolder::Path().
        if (options.dataDir) DataFolder::SetPath(*options.dataDir);
        const std::string log = Files::Combine(DataFolder::Path(), "log.txt");
        // Each run starts a fresh log; the one before stays beside it.
        if (Files::Exists(log)) std::rename(log.c_str(), Files::Combine(DataFolder::Path(), "log-prev.txt").c_str());
        Debug::OpenLogFile(log);
        // Writes cut short by a kill leave their temporary files; the files they were for are whole.
        if (const int removed = Files::RemoveLeftoverTemporaries(DataFolder::Path()); removed > 0)
            Debug::Log("Removed " + std::to_string(removed) + " temporary files of interrupted writes");
    } catch (const std::exception& e) {
        if (error) *error = std::string("cannot use the data folder: ") + e.what();
        return false;
    }
    Debug::SetEcho(true);
    // Assets path, seed and clock are all set before the scene loads, so code run by the load
    // already sees them.
    if (options.assetsDir) Resources::SetAssetsPath(*options.assetsDir);
    if (options.seed) Random::InitState(*options.seed);
    if (options.now) Clock::SetUtcNow(DateTime::ParseRoundTrip(*options.now));
    else if (options.headless) Clock::SetUtcNow(Clock::UtcNow());  // frames, not the machine, move time
    const std::string scene = options.scene.value_or(startScene);
    if (!SceneManager::HasBuilder(scene)) {
        if (error) *error = "no scene is registered as '" + scene + "'";
        return false;
    }
    SceneManager::LoadScene(scene, LoadSceneMode::Single);
    // This flag is what lets End act; after a start that failed above, End does nothing.
    s.running = true;
    if (options.script && !ScriptRunner::Begin(*options.script, error)) return false;
    return true;
}

void Session::Step(double deltaSeconds) {
    auto& s = S();
    Runtime::Step(deltaSeconds);
    // Counted once the frame has run: a limit of 3 stops after three steps, and a limit of 0 runs
    // none.
    ++s.frames;
    s.elapsed += deltaSeconds;
}

bool Session::ShouldStop() {
    const auto& s = S();
    if (Application::IsQuitRequested()) return true;
    if (s.options.frames && s.frames >= *s.options.frames) return true;
    // A small tolerance, so 1 s at 1/60 s per frame is 60 frames and not 61.
    if (s.options.seconds && s.elapsed >= *s.options.seconds - 1e-9) return true;
    return false;
}

void Session::End() {
    auto& s = S();
    if (!s.running) return;
    s.running = false;
    // A failed screenshot gives exit code 1 only when no earlier failure has set one. It is
    // written before the quit notice goes out and while the log is still open.
    if (s.options.screenshot && !Screenshot::Write(*s.options.screenshot)) s.exitCode = s.exitCode ? s.exitCode : 1;
    Application::NotifyQuit();
    Debug::CloseLogFile();
}

int Session::FramesRun() { return S().frames; }

void Session::Fail(int exitCode, const std::string& message) {
    Debug::LogError(message);
    // The first failure wins: Fail(3, ...) followed by Fail(5, ...) leaves 3.
    if (S().exitCode == 0) S().exitCode = exitCode;
    Application::Quit();
}

int Session::ExitCode() { return S().exitCode; }

int RunHeadless(const LaunchOptions& options, const std::string& startScene) {
    Application::SetHeadless(true);
    std::string error;
    if (!Session::Begin(options, startScene, &error)) {
        std::fprintf(stderr, "holdout: %s\n", error.c_str());
        return 1;
    }
    while (!Session::ShouldStop()) Session::Step(options.fixedDt);
    Session::End();
    return Session::ExitCode();
}

}  // namespace engine
