/*
 * Hides its arrow in a late frame where at least one arrow of `before` is active; it never shows
 * one.
 */
#include "game/scenes/expeditions/TutorialArrowGivesWay.h"

namespace game {

void TutorialArrowGivesWay::LateUpdate() {
    engine::GameObject* own = arrow.get();
    if (!own || !own->activeSelf()) return;
    for (const engine::Ref<engine::GameObject>& other : before)
        if (other && other->activeSelf()) {
            own->SetActive(false);
            return;
        }
}

}  // namespace game
