#pragma once
// The storage page strip of the equipment screen: it follows the finger horizontally and, on
// release, snaps to the next or previous page when the swipe covered at least `percentThreshold`
// of a page width (else back), with a smooth-step motion of `easing` seconds. It also sets the
// page size of the paged grid and lights the page dots.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

class CustomGridLayoutGroup;
class StorageEventsDetector;

class SwipeEquipmentSlots : public engine::Component {
public:
    engine::Ref<StorageEventsDetector> storageEventsDetector;
    engine::Ref<CustomGridLayoutGroup> contentGridLayout;
    int elementsInColumn = 5;
    engine::Ref<engine::RectTransform> content;
    engine::Vector3 panelLocation;  // the strip's resting position (anchored, canvas units)
    engine::Vector2 startAnchorPosition;
    engine::Vector3 startPosition;
    float percentThreshold = 0.2f;
    float easing = 0.5f;
    int totalPages = 1;
    int currentPage = 1;  // 1-based
    float oneViewWidth = 0;
    engine::RoutineHandle actualCoroutine;
    bool isDrag = false;

    void Start() override;

    void SetStuckSize(int value);
    void SetPagesCount(int count);
    void ResetPos();
    void SetFirstPage();
    void DisplayPage(int number);
    void OnDrag(engine::PointerEventData& eventData);
    void OnEndDrag(engine::PointerEventData& eventData);
    engine::Routine SmoothMove(engine::Vector3 from, engine::Vector3 to, float seconds);

private:
    bool SlotItemDragged() const;
    void Measure();
    float PointerToCanvas(float pixels) const;
    void PlaceStrip(float x);
    bool started_ = false;
};
