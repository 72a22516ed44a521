/*
 * Turns the screen's safe area into anchor fractions and zeroes the offsets, so the rect fills
 * exactly that area of a screen-sized parent. Enabling registers with the UI system and applies at
 * once; disabling unregisters.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void SafeArea::OnEnable() {
    UiSystem::EnsureInstalled();
    UiSystem::SafeAreaEnabled(this, true);
    Apply();
}

void SafeArea::OnDisable() {
    UiSystem::SafeAreaEnabled(this, false);
    // A size of -1 matches no real screen, so the next enable recomputes the anchors even on an
    // unchanged screen.
    appliedWidth_ = appliedHeight_ = -1;
}

void SafeArea::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const int w = Screen::width(), h = Screen::height();
    const Rect area = Screen::safeArea();
    if (w == appliedWidth_ && h == appliedHeight_ && area == applied_) return;
    appliedWidth_ = w;
    appliedHeight_ = h;
    applied_ = area;
    // Anchors as fractions of the screen; the parent is expected to span the screen.
    const Vector2 min{area.xMin() / static_cast<float>(w), area.yMin() / static_cast<float>(h)};
    const Vector2 max{area.xMax() / static_cast<float>(w), area.yMax() / static_cast<float>(h)};
    rt->SetAnchors(min, max);
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
}

}  // namespace engine
