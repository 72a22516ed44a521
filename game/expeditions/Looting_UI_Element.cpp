/*
 * Fills a loot cell; with a null item the count is still written and the icon is left alone.
 */
#include "game/expeditions/Looting_UI_Element.h"

#include "engine/render/Sprite.h"
#include "game/frame/data/ItemData.h"

void Looting_UI_Element::Init(const ItemData* item, int count) {
    if (countText) countText->text = "x" + std::to_string(count);
    if (icon && item) icon->sprite = engine::Sprites::Get(item->icon);
}
