#pragma once
// One flying icon of the storage fly-in: it moves straight to its target at a constant speed and
// runs its end callback once on arrival.
#include <functional>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

struct ItemData;
class SlotItem;

class TravelStorageItem : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Vector3 moveTarget;
    engine::Vector3 startPos;
    float moveTimer = 0;
    const ItemData* itemData = nullptr;
    engine::Ref<SlotItem> slotItem;
    float moveSpeed = 2400;  // units a second
    std::function<void(SlotItem*)> onEndMove;
    bool fireOnEndMove = false;

    void Init(const ItemData* item, SlotItem* slot, engine::Vector3 start, engine::Vector3 target,
              std::function<void(SlotItem*)> endMove);
    // One frame's step: true while still on its way.
    bool Move();
};
