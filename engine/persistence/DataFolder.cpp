/*
 * Settles on one absolute, existing data folder and keeps it in a function-local static shared by
 * the three public methods. The first request fills it, and it then stays the same until it is
 * replaced or emptied.
 */
#include "engine/persistence/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Errors.h"

namespace engine {
namespace {

std::optional<std::string>& Resolved() {
    static std::optional<std::string> path;
    return path;
}

// The save loader refuses relative paths, so the folder is always made absolute here.
std::string Prepare(const std::string& path) {
    if (path.empty()) throw IOException("The data folder path is empty.");
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(path, error);
    if (error) throw IOException("Could not resolve the data folder '" + path + "': " + error.message());
    // Folds out dot segments, so "/data/x/../saves/" becomes "/data/saves/"; the loop below drops
    // the trailing slash but keeps a lone "/".
    folder = folder.lexically_normal();
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    std::filesystem::create_directories(text, error);
    if (error) throw IOException("Could not create the data folder '" + text + "': " + error.message());
    if (!std::filesystem::is_directory(text, error)) {
        throw IOException("The data folder '" + text + "' is not a folder.");
    }
    return text;
}

std::string PlatformPath() {
    // SDL_GetPrefPath needs no SDL_Init and creates the folder.
    char* pref = SDL_GetPrefPath("Holdout", "Holdout");
    if (pref == nullptr) {
        throw IOException(std::string("Could not determine the data folder: ") + SDL_GetError());
    }
    // SDL allocated the text, so it is copied before being released.
    std::string text = pref;
    SDL_free(pref);
    return text;
}

}  // namespace

const std::string& DataFolder::Path() {
    std::optional<std::string>& resolved = Resolved();
    if (!resolved) {
        const char* fromEnvironment = std::getenv("HOLDOUT_DATA_DIR");
        // A variable set to empty text counts as unset. If Prepare throws, nothing is stored and
        // the next call tries again.
        resolved = Prepare(fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : PlatformPath());
    }
    // The reference points into the shared static, so a later SetPath or Reset changes or ends the
    // string behind it.
    return *resolved;
}

// When Prepare throws, the earlier path stays in place.
void DataFolder::SetPath(const std::string& path) { Resolved() = Prepare(path); }

void DataFolder::Reset() { Resolved().reset(); }

}  // namespace engine
