/*
 * Late in the frame, copies one label's visibility to another and, while it is shown, its text,
 * font size, style and alignment too.
 */
#include "game/scenes/TextShadow.h"

namespace game::ui {

void TextShadow::LateUpdate() {
    if (!source || !shadow) return;
    const bool shown = source->isActiveAndEnabled();
    if (shadow->enabled() != shown) shadow->setEnabled(shown);
    if (!shown) return;
    if (shadow->text != source->text) shadow->text = source->text;
    shadow->fontSize = source->fontSize;
    shadow->fontStyle = source->fontStyle;
    shadow->alignment = source->alignment;
}

}  // namespace game::ui
