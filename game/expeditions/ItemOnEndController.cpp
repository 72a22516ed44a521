/*
 * Fills one cell from an item and a count; a null item leaves the picture as it was but still
 * updates the count.
 */
#include "game/expeditions/ItemOnEndController.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "game/frame/data/ItemData.h"

void ItemOnEndController::Set(const ItemData* item, int count, bool greyed) {
    if (ItemImage && item) {
        ItemImage->sprite = engine::Sprites::Get(item->icon);
        if (greyed) ItemImage->material = engine::Material::Grayscale();
    }
    if (TextOnItem) TextOnItem->text = fmt::format("x{0}", count);
}
