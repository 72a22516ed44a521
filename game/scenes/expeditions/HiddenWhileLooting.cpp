#include "game/scenes/expeditions/HiddenWhileLooting.h"

#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/Looting_UI.h"

namespace game {

void HiddenWhileLooting::LateUpdate() {
    engine::GameObject* shown = window.get();
    if (!shown) return;
    const Looting_UI* looting = ExpeditionsManager::instance().looting_UI_Referencess.get();
    const bool visible = !(looting && looting->IsOpen());
    if (shown->activeSelf() != visible) shown->SetActive(visible);
}

}  // namespace game
