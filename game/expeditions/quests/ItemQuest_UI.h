#pragma once
// One item row of the quest panel: a needed item with "held/needed", or an offered item with "xN".
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;

class ItemQuest_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> bottomValue, inValue;
    engine::Ref<engine::Text> needValueHolder, actualValueHolder;
    engine::Ref<engine::Image> iconImage;

    void Init(const ItemData* item, int held, int needed);
    void Init(const ItemData* item, int count);
    void SetTextColor(engine::Color color);

private:
    void SetIcon(const ItemData* item);
};
