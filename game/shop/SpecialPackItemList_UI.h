#pragma once
// One row of a package window's contents: the item's icon, its name and "x" + its count.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;

class SpecialPackItemList_UI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> countText;
    const ItemData* myItem = nullptr;

    void Init(const ItemData* item, int count);
};
