// holdout: the game. Parses the command line, registers the game with the engine and hands the
// run to the window or the headless front end.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/frontend/LaunchOptions.h"
#include "engine/frontend/Session.h"
#include "game/scenes/Game.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const engine::ParseResult parsed = engine::ParseLaunchOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "holdout: %s\n\n%s", parsed.error.c_str(), engine::LaunchUsage().c_str());
        return 2;
    }
    const engine::LaunchOptions& options = parsed.options;
    if (options.help) {
        std::fputs(engine::LaunchUsage().c_str(), stdout);
        return 0;
    }
    if (options.assetsDir) engine::Resources::SetAssetsPath(*options.assetsDir);
    if (options.checkData) return game::CheckData();
    game::RegisterGame();
    if (options.headless) return engine::RunHeadless(options, game::StartSceneName());
    return engine::RunWindow(options, game::StartSceneName());
}
