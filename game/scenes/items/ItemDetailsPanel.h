#pragma once
// The item details panel of the equipment screen, with its stat row, its broken-gear block and the
// count panel that asks how many of a stack to use or destroy. It starts closed.
#include "engine/runtime/Transform.h"

class ItemDetails_UI;

namespace game {

ItemDetails_UI* BuildItemDetailsPanel(engine::Transform* parent);

}  // namespace game
