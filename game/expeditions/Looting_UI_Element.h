#pragma once
// One item cell of the looting panel: its icon and "x" followed by its count.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;

class Looting_UI_Element : public engine::Component {
public:
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> icon;
    void Init(const ItemData* item, int count);
};
