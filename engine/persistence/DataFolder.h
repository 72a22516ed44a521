#pragma once
// The per-application data folder: saves, settings and logs live here.
#include <string>

namespace engine {

class DataFolder {
public:
    // Resolved on first use: SetPath > environment HOLDOUT_DATA_DIR > the platform's per-user
    // folder for the application. Always an absolute path without a trailing slash, and the folder
    // exists. Throws IOException when no folder can be had.
    static const std::string& Path();
    // The --data-dir flag. Made absolute and created; throws IOException when it cannot be created.
    static void SetPath(const std::string& path);
    static void Reset();  // resolve again on next use
};

}  // namespace engine
