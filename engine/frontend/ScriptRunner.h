#pragma once
// Drives a run from a script of player commands (--script FILE).
#include <string>

namespace engine {

class ScriptRunner {
public:
    // Reads and checks the script; false (with the reason) when it cannot be used.
    static bool Begin(const std::string& path, std::string* error);
    static void Reset();
};

}  // namespace engine
