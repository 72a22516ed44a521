#pragma once
// What every front end does around its frames: apply the command line, open the log, set the
// clock, load the start scene; step frames; and end the run the way a normal exit does.
#include <string>

#include "engine/frontend/LaunchOptions.h"

namespace engine {

class Session {
public:
    // False (with the reason in `error`) when the run cannot start.
    static bool Begin(const LaunchOptions& options, const std::string& startScene, std::string* error);
    static void Step(double deltaSeconds);
    // The frame or time limit of the command line is reached, or the game asked to quit.
    static bool ShouldStop();
    // The application's quit reaches every component, the settings are written, the log closed.
    static void End();
    static int FramesRun();
    // Ends the run with this exit code after the current frame (a failed script check, say).
    static void Fail(int exitCode, const std::string& message);
    static int ExitCode();
};

int RunHeadless(const LaunchOptions& options, const std::string& startScene);
int RunWindow(const LaunchOptions& options, const std::string& startScene);

}  // namespace engine
