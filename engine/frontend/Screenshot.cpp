#include "engine/frontend/Screenshot.h"

#include "engine/core/Debug.h"

namespace engine {

bool Screenshot::Write(const std::string& path) {
    Debug::LogError("screenshots are not supported by this build yet: " + path);
    return false;
}

}  // namespace engine
