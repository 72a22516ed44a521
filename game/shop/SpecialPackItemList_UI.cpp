/*
 * Fills one contents row from an item and remembers the item for the flight to storage.
 */
#include "game/shop/SpecialPackItemList_UI.h"

#include "engine/render/Sprite.h"
#include "game/frame/data/ItemData.h"

void SpecialPackItemList_UI::Init(const ItemData* item, int count) {
    myItem = item;
    // A null item leaves the labels and icon untouched.
    if (!item) return;
    if (icon) icon->sprite = engine::Sprites::Get(item->icon);
    if (countText) countText->text = "x" + std::to_string(count);
    if (nameText) nameText->text = item->name;
}
