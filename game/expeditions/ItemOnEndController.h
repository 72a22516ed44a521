#pragma once
// One item cell of the finish and lose-resources windows: the item's icon and its count.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;

class ItemOnEndController : public engine::Component {
public:
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Text> TextOnItem;
    void Set(const ItemData* item, int count, bool greyed);
};
