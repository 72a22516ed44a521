#include <cstdio>

#include "engine/frontend/Session.h"

namespace engine {

int RunWindow(const LaunchOptions& options, const std::string& startScene) {
    std::fprintf(stderr, "holdout: this build has no window front end yet; run with --headless\n");
    return 1;
}

}  // namespace engine
