#pragma once
// Drives a run from a script of player commands (--script FILE), one command a line:
//
//   wait SECONDS            let that much (unscaled) time pass
//   frames N                let N frames pass
//   tap PATH                press and release on the object at PATH (a rect's centre on screen,
//                           or a 2D collider's centre through the main camera)
//   drag PATH PATH [HOLD]   press on the first (held still HOLD seconds when given, as a finger
//                           that picks an item up), move over a few frames, release on the second
//   key NAME                press and release a key ("Escape", "F1", "A", "Space"...)
//   focus on|off            the application gains or loses focus
//   pause on|off            the application is paused or resumed
//   advance-clock SECONDS   moves the wall clock
//   screenshot FILE         writes the current frame as a PNG
//   expect-text PATH TEXT   the Text on PATH reads TEXT (compared as written, tags included)
//   expect-log TEXT         some log line equals TEXT
//   quit                    ends the run
//
// Numbers are bounded: a wait of at most a year, frames up to 2147483647, a clock move of at most a
// century either way. Blank lines and lines starting with '#' are skipped; a path or a text may be put in double
// quotes (with \" and \\ inside). Commands act between frames; when the script ends the run
// ends. A failed expectation or a command that cannot be carried out ends the run with exit
// code 1 and a message naming the script line.
#include <string>

namespace engine {

class ScriptRunner {
public:
    // Reads and checks the script; false (with the reason, naming the line) when it cannot be
    // used. The commands start running with the next frame.
    static bool Begin(const std::string& path, std::string* error);
    // The same for a script given as text (`name` stands for the file in messages).
    static bool BeginText(const std::string& text, const std::string& name, std::string* error);
    static bool IsRunning();
    static void Reset();
};

}  // namespace engine
