/*
 * Shows the item's icon, leaving the image unchanged without an item.
 */
#include "game/expeditions/Pvp_item.h"

#include "engine/render/Sprite.h"
#include "game/frame/data/ItemData.h"

void Pvp_item::Set(const ItemData* item) {
    if (icon && item) icon->sprite = engine::Sprites::Get(item->icon);
}
