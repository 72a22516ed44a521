/*
 * Holds a table of named resource loaders and works out the folder that asset paths are built on.
 * A path set by hand wins over the environment variable, which wins over the built-in default.
 */
#include "engine/assets/Resources.h"

#include <cstdlib>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
std::string& AssetsOverride() {
    static std::string path;
    return path;
}
}  // namespace

// The environment is read once and the result kept, but the override is checked on every call, so
// it takes effect even after an earlier lookup. An environment variable set to an empty string
// counts as unset.
const std::string& Resources::AssetsPath() {
    static std::string resolved;
    if (!AssetsOverride().empty()) return AssetsOverride();
    if (resolved.empty()) {
        const char* env = std::getenv("HOLDOUT_ASSETS_DIR");
        resolved = env && *env ? env : HOLDOUT_ASSETS_DIR;
    }
    return resolved;
}

void Resources::SetAssetsPath(const std::string& path) { AssetsOverride() = path; }

std::string Resources::PathOf(const std::string& relative) { return AssetsPath() + "/" + relative; }

std::map<std::string, Resources::Entry>& Resources::Loaders() {
    static std::map<std::string, Entry> loaders;
    return loaders;
}

void Resources::Reset() { Loaders().clear(); }

}  // namespace engine
