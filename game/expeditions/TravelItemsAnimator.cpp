/*
 * Moves icons between two lists: AddTravelItem takes an idle icon, or makes one if none is left,
 * and puts it in flight; Update advances those in flight and returns the finished ones to the idle
 * queue.
 */
#include "game/expeditions/TravelItemsAnimator.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/TravelStorageItem.h"

void TravelItemsAnimator::AddTravelItem(const ItemData* item, SlotItem* cell, engine::Vector3 endPosition,
                                        std::function<void(SlotItem*)> onArrival) {
    TravelStorageItem* icon = nullptr;
    // Idle entries whose icon no longer exists are dropped on the way to a usable one.
    while (!icon && !freetTravelItems.empty()) {
        icon = freetTravelItems.front().get();
        freetTravelItems.pop_front();
    }
    if (!icon) {
        engine::GameObject* made = engine::Templates::Instantiate(travelItemTemplate, transform());
        icon = made ? made->GetComponent<TravelStorageItem>() : nullptr;
        if (!icon) return;
        ++made_;
    }
    icon->gameObject()->SetActive(true);
    const engine::Vector3 start = startPos ? startPos->position() : transform()->position();
    icon->Init(item, cell, start, endPosition, std::move(onArrival));
    icon->transform()->setPosition(start);
    movingTravelItems.push_back(icon);
}

void TravelItemsAnimator::Update() {
    // The index advances only past an icon still moving. Erasing at 1 brings the old entry 2 to
    // place 1, which must be looked at next.
    for (size_t i = 0; i < movingTravelItems.size();) {
        TravelStorageItem* icon = movingTravelItems[i].get();
        if (icon && icon->Move()) {
            ++i;
            continue;
        }
        if (icon) {
            icon->gameObject()->SetActive(false);
            freetTravelItems.push_back(icon);
        }
        movingTravelItems.erase(movingTravelItems.begin() + static_cast<long>(i));
    }
}
