#include <cstdio>

#include "game/scenes/Game.h"

namespace game {

int CheckData() {
    std::fprintf(stderr, "holdout: this build has no data definitions to check yet\n");
    return 1;
}

}  // namespace game
