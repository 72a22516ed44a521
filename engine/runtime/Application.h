#pragma once
// The running program as a whole: quitting, opening a web page, and its focus and pause state.
#include <string>

namespace engine {

class Application {
public:
    // Asks the front end to end the run after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    // Opens the address in the desktop's browser. The address is handed over as one argument to
    // the opener, never through a shell; only http and https addresses are opened. The opener
    // runs detached and is not waited for: when it cannot start, or ends in failure, the device's
    // message box says so a frame or more later. False when the address is refused or the opener
    // cannot start at all.
    static bool OpenURL(const std::string& url);
    // Headless runs record instead of opening (tests read it).
    static const std::string& LastOpenedURL();
    // The program that opens addresses: the desktop's (xdg-open) unless a test sets a stand-in.
    static void SetUrlOpener(const std::string& program);

    static const std::string& persistentDataPath();
    static bool isFocused();
    static bool isPaused();
    static bool isHeadless();
    static void SetHeadless(bool headless);

    // Called by the front ends; each is broadcast to every live component once per change.
    static void SetFocus(bool focus);
    static void SetPause(bool paused);
    // The application's quit reaches every component, then every object is destroyed and the
    // settings store is written.
    static void NotifyQuit();

    static void Reset();
};

}  // namespace engine
