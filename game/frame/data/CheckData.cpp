/*
 * Checks the data folder and reports the result as text and a return value: problems go to stderr
 * and give 1, while a clean run prints one line to stdout and gives 0.
 */
#include <cstdio>

#include "engine/assets/Resources.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/scenes/Game.h"

namespace game {

int CheckData() {
    const std::string folder = engine::Resources::PathOf("data");
    const std::vector<std::string> problems = GameDataLoader::CheckFolder(folder);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "holdout: %zu problem%s in the data under %s\n", problems.size(),
                     problems.size() == 1 ? "" : "s", folder.c_str());
        return 1;
    }
    std::printf("holdout: the data under %s is sound\n", folder.c_str());
    return 0;
}

}  // namespace game
