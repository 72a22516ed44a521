#include "game/scenes/expeditions/HiddenWhileLooting.h"

#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/Looting_UI.h"

namespace game {

// Also as the panel opens, so that it never shows a frame without its window.
void HiddenWhileLooting::OnEnable() { Apply(); }

void HiddenWhileLooting::LateUpdate() { Apply(); }

void HiddenWhileLooting::Apply() {
    const Looting_UI* looting = ExpeditionsManager::instance().looting_UI_Referencess.get();
    const bool visible = !(looting && looting->IsOpen());
    for (const engine::Ref<engine::GameObject>& part : parts)
        if (engine::GameObject* shown = part.get(); shown && shown->activeSelf() != visible) shown->SetActive(visible);
}

}  // namespace game
