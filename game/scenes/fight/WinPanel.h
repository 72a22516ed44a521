#pragma once
// The win panel as the location scenes hold it: a dimmed screen with the "VICTORY" window, the
// experience bar with the survivor's level and the gain, the drop in a row of item cells and the
// "TAKE" button. Scripts reach it as `WinPanel/Panel/Window/...` (e.g. `WinPanel/Panel/Window/ConfirmButton`).
#include "engine/runtime/Transform.h"

class WinPanel_UI;

namespace game {

// Builds the panel under `parent` (a root canvas of its own when `parent` is null), closed.
WinPanel_UI* BuildWinPanel(engine::Transform* parent = nullptr);

}  // namespace game
