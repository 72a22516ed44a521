#pragma once
// Flies item icons from the loot box to the found-items cells. Icons are reused: an icon that has
// landed goes back to the idle queue, so the number made never exceeds the most in flight at once.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class SlotItem;
class TravelStorageItem;
struct ItemData;

class TravelItemsAnimator : public engine::Component {
public:
    std::string travelItemTemplate;
    engine::Ref<engine::Transform> startPos;
    std::deque<engine::Ref<TravelStorageItem>> freetTravelItems;
    std::vector<engine::Ref<TravelStorageItem>> movingTravelItems;

    void AddTravelItem(const ItemData* item, SlotItem* cell, engine::Vector3 endPosition,
                       std::function<void(SlotItem*)> onArrival);
    void Update() override;
    int MadeIcons() const { return made_; }

private:
    int made_ = 0;
};
