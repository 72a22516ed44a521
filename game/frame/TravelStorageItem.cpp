/*
 * Flies an icon to its target and reports the arrival. Init prepares a flight and resets the
 * arrival flag; Move must then be called each frame, as there is no Update here.
 */
#include "game/frame/TravelStorageItem.h"

#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/frame/data/ItemData.h"
#include "game/items/SlotItem.h"

void TravelStorageItem::Init(const ItemData* item, SlotItem* slot, engine::Vector3 start, engine::Vector3 target,
                             std::function<void(SlotItem*)> endMove) {
    itemData = item;
    slotItem = slot;
    startPos = start;
    moveTarget = target;
    moveTimer = 0;
    onEndMove = std::move(endMove);
    fireOnEndMove = false;
    gameObject()->SetActive(true);
    transform()->setPosition(start);
    if (image && item) image->sprite = engine::Sprites::Get(item->icon);
}

bool TravelStorageItem::Move() {
    const engine::Vector3 at = transform()->position();
    if (engine::Vector3::Distance(at, moveTarget) >= 0.001f) {
        // At speed 2400 a frame of 0.02 seconds covers 48 units. MoveTowards stops at the target,
        // and the next call notices the arrival.
        transform()->setPosition(engine::Vector3::MoveTowards(at, moveTarget, moveSpeed * engine::Time::deltaTime()));
        return true;
    }
    if (!fireOnEndMove) {
        // Set before the call, so a Move made inside the callback does not run it again.
        fireOnEndMove = true;
        if (onEndMove) onEndMove(slotItem.get());
    }
    return false;
}
