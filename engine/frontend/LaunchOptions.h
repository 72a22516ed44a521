#pragma once
// The command line of `holdout`, parsed once at start and readable by every module.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;        // stop after this many frames
    std::optional<double> seconds;    // or after this much (unscaled) time
    double fixedDt = 1.0 / 60.0;      // headless time step
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> now;   // ISO 8601 wall clock at start
    std::optional<std::string> screenshot;
    std::optional<std::string> script;
    std::string ads = "fill";         // fill | nofill | noreward
    std::string store = "approve";    // approve | decline | cancel
    std::optional<unsigned> seed;
    std::optional<std::string> scene;  // start in this scene instead of the game's own
    bool checkData = false;
    bool help = false;

    static const LaunchOptions& Current();
    static void SetCurrent(const LaunchOptions& options);
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

ParseResult ParseLaunchOptions(const std::vector<std::string>& args);
std::string LaunchUsage();

}  // namespace engine
