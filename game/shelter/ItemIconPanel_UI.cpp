/*
 * Shows an item's sprite and name; a null item leaves the previous contents in place.
 */
#include "game/shelter/ItemIconPanel_UI.h"

#include "engine/render/Sprite.h"
#include "game/frame/data/ItemData.h"

void ItemIconPanel_UI::SetItem(const ItemData* item) {
    if (!item) return;
    if (icon) icon->sprite = engine::Sprites::Get(item->icon);
    if (name) name->text = item->name;
}
