/*
 * Each frame, after the updates, this copies the percentage label's number into the fill's right
 * anchor and shows the bar according to consent.
 */
#include "game/scenes/loading/LoadingProgressBar.h"

#include <algorithm>
#include <charconv>

#include "engine/runtime/GameObject.h"
#include "game/frame/UserPreferences.h"

namespace game {

float LoadingProgressBar::FilledShare(const std::string& text) {
    int percent = 0;
    // Reads leading digits and ignores what follows: "45%" gives 0.45 and "250" is clamped to 1.
    // Empty text, a leading space or an overflowing number gives 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    (void)end;
    if (error != std::errc()) return 0;
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100;
}

void LoadingProgressBar::LateUpdate() {
    const bool loading = UserPreferences::HasInstance() && UserPreferences::instance().playerData.rodoActepted;
    if (engine::GameObject* group = bar.get(); group && group->activeSelf() != loading) group->SetActive(loading);
    if (!fill || !percentText) return;
    const float share = FilledShare(percentText->text);
    if (fill->anchorMax().x != share) fill->setAnchorMax({share, 1});
}

}  // namespace game
