#pragma once
// Sorts a touch on the storage pages into a tap on a cell (its details, or its lock notice), a
// press-and-hold that picks the item up for dragging, or a horizontal swipe that turns the page,
// and drives the cell's own tap and drag and the page swiper accordingly. A gesture that turned
// into a swipe is no tap, although the strip brings the same cell back under the finger.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "game/items/EventsCatcher.h"
#include "game/items/IEventsCatcherListener.h"

class SlotItem;
class SwipeEquipmentSlots;

class StorageEventsDetector : public engine::Component, public IEventsCatcherListener {
public:
    engine::Ref<EventsCatcher> eventsCatcher;
    engine::Ref<engine::GraphicRaycaster> m_Raycaster;
    engine::Ref<SlotItem> lastSlotItem;
    engine::Ref<SlotItem> lastDragSlotItem;
    bool isLastSlotItemDrag = false;
    engine::RoutineHandle startDragCoroutine;
    engine::Ref<SwipeEquipmentSlots> swiper;
    engine::Vector3 lastPressPosition;
    engine::Vector3 pressPositionToDragSwiper;
    bool isDragWithItem = false;
    bool isDrag = false;

    void Start() override;
    void OnDestroy() override;

    void OnClick(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void PointerDown(engine::PointerEventData& eventData) override;
    void PointerUP(engine::PointerEventData& eventData) override;
    bool IsSlotItemDrag() const { return isLastSlotItemDrag; }
    void StopDragSlotItem();

    // The storage cell under the pointer now; nullptr when there is none.
    SlotItem* SlotUnderPointer() const;

private:
    engine::Routine Hold();
    engine::PointerEventData lastEvent_;
    bool swiped_ = false;  // this gesture crossed the threshold and turned into a swipe
};
