#include "engine/frontend/ScriptRunner.h"

namespace engine {

bool ScriptRunner::Begin(const std::string& path, std::string* error) {
    if (error) *error = "scripts are not supported by this build yet: " + path;
    return false;
}

void ScriptRunner::Reset() {}

}  // namespace engine
