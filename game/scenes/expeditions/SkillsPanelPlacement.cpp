/*
 * Each late frame, anchors, moves and scales the skills panel to one of two spots, chosen by the
 * location panel's current setup.
 */
#include "game/scenes/expeditions/SkillsPanelPlacement.h"

#include "game/expeditions/Location_UI.h"

namespace game {

void SkillsPanelPlacement::LateUpdate() {
    engine::RectTransform* rect = skills.get();
    const Location_UI* location = panel.get();
    if (!rect || !location) return;
    const Spot& spot = location->actualSetup == "FightSetup" ? fighting : exploring;
    // Each value is written only when it differs, so a settled panel is left untouched.
    if (rect->anchorMin() != spot.anchor || rect->anchorMax() != spot.anchor) rect->SetAnchors(spot.anchor, spot.anchor);
    if (rect->anchoredPosition() != spot.position) rect->setAnchoredPosition(spot.position);
    const engine::Vector3 scale{spot.scale, spot.scale, 1};
    if (rect->localScale() != scale) rect->setLocalScale(scale);
}

}  // namespace game
