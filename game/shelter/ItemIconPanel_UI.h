#pragma once
// One item of the upgrade panel's list of what the next level brings: its icon and name.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;

class ItemIconPanel_UI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;

    void SetItem(const ItemData* item);
};
