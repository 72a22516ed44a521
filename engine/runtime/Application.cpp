/*
 * Holds the program-wide state and passes its changes on to the runtime. OpenURL starts an
 * external program and remembers its process; a system run early in the frame then collects the
 * ended ones and reports failures. Focus and pause changes are stored and broadcast, and
 * NotifyQuit runs the closing steps once. The state sits in two function-local statics, one for
 * the application and one for the openers.
 */
#include "engine/runtime/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/SystemDialog.h"

// POSIX leaves this declaration to the program. It passes our own environment on to the opener.
extern char** environ;

namespace engine {

namespace {
struct AppState {
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    bool headless = false;
    bool quitNotified = false;
    std::string lastUrl;
    std::string opener = "xdg-open";
};
// Built on first use, so it can be called from other static initialisers.
AppState& S() {
    static AppState s;
    return s;
}

// Openers started and not yet ended, with the address each was given.
struct Opening {
    pid_t pid = 0;
    std::string url;
};
// `generation` is the runtime generation that the collecting system was added for.
struct Openers {
    std::vector<Opening> running;
    uint64_t generation = 0;
};
Openers& O() {
    static Openers o;
    return o;
}

void ReportFailure(const std::string& url, const std::string& why) {
    Debug::LogError("Could not open " + url + ": " + why);
    SystemDialog::Show("Cannot open the page", "No browser could open " + url + ".");
}

// Once a frame: openers that have ended are reaped, and a failed one reported.
void CollectOpeners() {
    auto& running = O().running;
    std::erase_if(running, [](const Opening& o) {
        int status = 0;
        const pid_t done = waitpid(o.pid, &status, WNOHANG);
        // With WNOHANG, 0 means still running, so the entry stays. Otherwise the entry is removed,
        // silently for exit code 0 and with a report in other cases.
        if (done == 0) return false;
        if (done == o.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        ReportFailure(o.url, done == o.pid && WIFEXITED(status) ? "the opener ended with " + std::to_string(WEXITSTATUS(status))
                                                                  : std::string("the opener stopped"));
        return true;
    });
}

// Adds the collecting system once per runtime generation, however many addresses are opened.
void EnsureCollector() {
    auto& o = O();
    if (o.generation == Runtime::Generation()) return;
    o.generation = Runtime::Generation();
    Runtime::AddSystem(FramePhase::Early, 50, [] { CollectOpeners(); });
}
}  // namespace

void Application::Quit() { S().quitRequested = true; }
bool Application::IsQuitRequested() { return S().quitRequested; }

bool Application::OpenURL(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of("\r\n") != std::string::npos) {
        Debug::LogError("Refusing to open an address that is not a web page: " + url);
        return false;
    }
    // Recorded after the check, so a refused address does not replace the last one.
    S().lastUrl = url;
    if (S().headless) {
        Debug::Log("OpenURL " + url);
        return true;
    }
    const std::string opener = S().opener;
    // The array points into `opener` and `url`, which both have to stay alive until the spawn call
    // returns. The null entry ends the list.
    std::vector<char*> argv{const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
    // In a session of its own, so that the opener (and the browser it may become) neither holds
    // the game up nor goes down with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    // The p variant looks the program up in PATH. The error number is the return value, not errno.
    const int error = posix_spawnp(&pid, opener.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        ReportFailure(url, "the opener cannot start (" + std::string(std::strerror(error)) + ")");
        return false;
    }
    EnsureCollector();
    // The pid is kept because an ended child stays a zombie until waitpid collects it.
    O().running.push_back({pid, url});
    return true;
}

// An empty name restores the default opener.
void Application::SetUrlOpener(const std::string& program) { S().opener = program.empty() ? "xdg-open" : program; }

const std::string& Application::LastOpenedURL() { return S().lastUrl; }

const std::string& Application::persistentDataPath() { return DataFolder::Path(); }

bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }
bool Application::isHeadless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }

// The new value is stored before the broadcast, so a component that asks isFocused in its handler
// gets the new answer. SetPause works the same way.
void Application::SetFocus(bool focus) {
    if (S().focused == focus) return;
    S().focused = focus;
    Runtime::SendApplicationFocus(focus);
}

void Application::SetPause(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    Runtime::SendApplicationPause(paused);
}

// The order matters: components hear of the quit while they still exist, and saving comes last so
// that settings changed during the quit or shutdown are written. The flag is set first, so a call
// from inside a handler returns at once.
void Application::NotifyQuit() {
    if (S().quitNotified) return;
    S().quitNotified = true;
    Runtime::SendApplicationQuit();
    Runtime::Shutdown();
    SettingsStore::Save();
}

// Also puts back the default opener and turns headless off. Openers still running are kept
// elsewhere and stay listed.
void Application::Reset() { S() = AppState{}; }

}  // namespace engine
