/*
 * Fills one row in either of two forms, each Init showing its own value object and hiding the
 * other, so a row can switch form.
 */
#include "game/expeditions/quests/ItemQuest_UI.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "game/frame/data/ItemData.h"

void ItemQuest_UI::Init(const ItemData* item, int held, int needed) {
    if (needValueHolder) needValueHolder->text = fmt::format("{0}/{1}", held, needed);
    if (bottomValue) bottomValue->SetActive(false);
    if (inValue) inValue->SetActive(true);
    SetIcon(item);
}

void ItemQuest_UI::Init(const ItemData* item, int count) {
    if (actualValueHolder) actualValueHolder->text = fmt::format("x{0}", count);
    if (bottomValue) bottomValue->SetActive(true);
    if (inValue) inValue->SetActive(false);
    SetIcon(item);
}

// Colours the "held/needed" text only; the "xN" of an offered item keeps its colour.
void ItemQuest_UI::SetTextColor(engine::Color color) {
    if (needValueHolder) needValueHolder->color = color;
}

// Without an item the icon stays as it was.
void ItemQuest_UI::SetIcon(const ItemData* item) {
    if (iconImage && item) iconImage->sprite = engine::Sprites::Get(item->icon);
}
