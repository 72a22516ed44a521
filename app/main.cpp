// holdout: the game. Parses the command line, registers the game with the engine and hands the
// run to the window or the headless front end.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/frontend/LaunchOptions.h"
#include "engine/frontend/Session.h"
#include "engine/render/Screen.h"
#include "game/scenes/Game.h"

namespace {

// HOLDOUT_SCREEN=WxH sets the headless screen (540 x 960 by default), so that screenshots can be
// taken at a phone's own resolution. Anything else is refused with a message.
bool ApplyHeadlessScreen() {
    const char* value = std::getenv("HOLDOUT_SCREEN");
    if (!value || !*value) return true;
    int width = 0, height = 0;
    char tail = 0;
    if (std::sscanf(value, "%dx%d%c", &width, &height, &tail) != 2 || width < 16 || height < 16 || width > 8192 ||
        height > 8192) {
        std::fprintf(stderr, "holdout: HOLDOUT_SCREEN must be WIDTHxHEIGHT, e.g. 1080x1920 (got \"%s\")\n", value);
        return false;
    }
    engine::Screen::SetSize(width, height);
    return true;
}

}  // namespace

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
    if (options.headless) {
        if (!ApplyHeadlessScreen()) return 2;
        return engine::RunHeadless(options, game::StartSceneName());
    }
    return engine::RunWindow(options, game::StartSceneName());
}
