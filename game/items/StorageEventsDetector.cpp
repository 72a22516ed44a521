/*
 * Turns the raw pointer events of an EventsCatcher into one of three outcomes: a tap or an item
 * drag passed to a SlotItem, or a swipe passed to the SwipeEquipmentSlots. PointerDown remembers
 * the cell and starts the Hold coroutine; whichever comes first, the end of the wait, a drag past
 * the threshold or the release, settles the gesture. The handlers share isLastSlotItemDrag and
 * swiped_, and StopDragSlotItem is the common exit that cancels the wait and ends a running item
 * drag.
 */
#include "game/items/StorageEventsDetector.h"

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "game/frame/data/GameSettings.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Equipment_UI.h"
#include "game/items/SlotItem.h"
#include "game/items/SwipeEquipmentSlots.h"

namespace {

engine::Vector2 PointerNow() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

float HoldSeconds() {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? settings->holdTimeToStartDragItemInStorage : 1;
}

float DragThreshold() {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? settings->dragTresholdInStorage : 100;
}

}  // namespace

void StorageEventsDetector::Start() {
    if (Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get()) swiper = screen->swiper;
    if (!m_Raycaster) m_Raycaster = GetComponentInParent<engine::GraphicRaycaster>();
    if (eventsCatcher) eventsCatcher->Subscribe(this);
}

void StorageEventsDetector::OnDestroy() {
    if (eventsCatcher) eventsCatcher->Unsubscribe(this);
}

// Goes through the raycast hits in order and takes the first one that has both the storage tag and
// a SlotItem, so other graphics hit before the cell don't hide it.
SlotItem* StorageEventsDetector::SlotUnderPointer() const {
    if (!m_Raycaster) return nullptr;
    engine::PointerEventData probe;
    probe.position = PointerNow();
    std::vector<engine::RaycastResult> hits;
    m_Raycaster->Raycast(probe, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* go = hit.gameObject.get();
        if (!go || !go->CompareTag(EquipmentManager::STORAGETAG)) continue;
        if (SlotItem* slot = go->GetComponent<SlotItem>()) return slot;
    }
    return nullptr;
}

void StorageEventsDetector::PointerDown(engine::PointerEventData& eventData) {
    lastPressPosition = {eventData.position.x, eventData.position.y, 0};
    // A copy is kept because Hold and StopDragSlotItem need event data after this handler has
    // returned.
    lastEvent_ = eventData;
    swiped_ = false;
    SlotItem* slot = SlotUnderPointer();
    // Set for empty and locked cells too, so that PointerUP can recognise a tap on a locked cell;
    // lastDragSlotItem changes only for a cell with an item.
    lastSlotItem = slot;
    if (!slot || !slot->holdItem) return;
    lastDragSlotItem = slot;
    if (startDragCoroutine) StopCoroutine(startDragCoroutine);
    startDragCoroutine = StartCoroutine(Hold());
}

engine::Routine StorageEventsDetector::Hold() {
    co_await engine::Seconds(HoldSeconds());
    startDragCoroutine = {};
    SlotItem* slot = SlotUnderPointer();
    // The finger may have slid to another cell during the wait without crossing the swipe
    // threshold, so the cell is looked up again and must be the pressed one.
    if (!slot || slot != lastDragSlotItem.get()) co_return;
    slot->OnBeginDrag(lastEvent_);
    isLastSlotItemDrag = true;
}

void StorageEventsDetector::OnDrag(engine::PointerEventData& eventData) {
    lastEvent_ = eventData;
    // With a threshold of 100, a press at x = 300 and a drag to 395 stays in the else branch,
    // which stores 395. The next event at 410 crosses the threshold and hands the swiper 395 as
    // its press position, so the strip starts with a 15 pixel move and doesn't jump by 110.
    if (std::fabs(eventData.position.x - lastPressPosition.x) > DragThreshold() && !isLastSlotItemDrag) {
        StopDragSlotItem();
        swiped_ = true;
        eventData.pressPosition = {pressPositionToDragSwiper.x, pressPositionToDragSwiper.y};
        if (swiper) swiper->OnDrag(eventData);
    } else {
        pressPositionToDragSwiper = {eventData.position.x, eventData.position.y, 0};
    }
    Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get();
    // Remembered separately because StopDragSlotItem clears isLastSlotItemDrag on release, while
    // OnEndDrag still has to know that the page must not turn.
    if (screen && screen->IsDrag()) isDragWithItem = true;
}

void StorageEventsDetector::PointerUP(engine::PointerEventData& eventData) {
    lastEvent_ = eventData;
    // The strip follows the finger, so a swipe ends over the cell it began on: that is no tap.
    SlotItem* slot = swiped_ ? nullptr : SlotUnderPointer();
    if (slot && slot == lastDragSlotItem.get() && !isLastSlotItemDrag) slot->OnPointerClick(eventData);
    else if (slot && slot->isSlotLock && slot == lastSlotItem.get() && !isLastSlotItemDrag) slot->OnPointerClick(eventData);
    // Comes after the tap tests, since it clears the isLastSlotItemDrag flag they read.
    StopDragSlotItem();
}

void StorageEventsDetector::StopDragSlotItem() {
    if (startDragCoroutine) StopCoroutine(startDragCoroutine);
    startDragCoroutine = {};
    if (isLastSlotItemDrag)
        if (SlotItem* slot = lastDragSlotItem.get()) slot->OnEndDrag(lastEvent_);
    isLastSlotItemDrag = false;
}

void StorageEventsDetector::OnEndDrag(engine::PointerEventData& eventData) {
    if (!isDragWithItem && swiper) swiper->OnEndDrag(eventData);
    isDragWithItem = false;
}
