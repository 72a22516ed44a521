#include "engine/runtime/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Runtime.h"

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
};
AppState& S() {
    static AppState s;
    return s;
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
    S().lastUrl = url;
    if (S().headless) {
        Debug::Log("OpenURL " + url);
        return true;
    }
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Debug::LogError("Could not start the browser for " + url);
        return false;
    }
    // The opener returns quickly; reap it so it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

const std::string& Application::LastOpenedURL() { return S().lastUrl; }

const std::string& Application::persistentDataPath() { return DataFolder::Path(); }

bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }
bool Application::isHeadless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }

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

void Application::NotifyQuit() {
    if (S().quitNotified) return;
    S().quitNotified = true;
    Runtime::SendApplicationQuit();
    Runtime::Shutdown();
    SettingsStore::Save();
}

void Application::Reset() { S() = AppState{}; }

}  // namespace engine
