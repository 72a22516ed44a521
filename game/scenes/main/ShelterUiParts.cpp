#include "game/scenes/main/ShelterUiParts.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiParts.h"

namespace game::shelter {

namespace {

// One line tall about the same centre, so that the best size is the one at which the text fits
// across on a single line.
void Fit(engine::Text* label, int minSize) {
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = minSize;
    label->resizeTextMaxSize = label->fontSize;
    auto* rect = dynamic_cast<engine::RectTransform*>(label->transform());
    const float line = static_cast<float>(label->fontSize) * 1.4f;
    if (rect && rect->rect().height > line) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, line);
}

}  // namespace

void FitToWidth(engine::Text* label, int minSize) {
    if (!label) return;
    Fit(label, minSize);
    if (engine::Text* shadow = ui::ShadowOf(label)) Fit(shadow, minSize);
}

void FitCaption(const engine::Button* button, int minSize) { FitToWidth(ui::ButtonCaption(button), minSize); }

}  // namespace game::shelter
