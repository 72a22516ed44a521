/*
 * Moves a strip of storage pages sideways by changing the anchored x of `content`. Measure derives
 * the page width and the starting place, OnDrag offsets the strip from panelLocation, and
 * OnEndDrag picks the page to rest on and starts SmoothMove towards it. panelLocation is the
 * shared reference: it holds the resting place of the current page, not the momentary place of the
 * strip, so it has to change together with currentPage. While the StorageEventsDetector reports an
 * item drag, both drag handlers do nothing.
 */
#include "game/items/SwipeEquipmentSlots.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/items/CustomGridLayoutGroup.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Equipment_UI.h"
#include "game/items/StorageEventsDetector.h"

// Positions are the strip's anchored position (canvas units), so a change of the screen's size
// moves nothing; pointer distances (screen pixels) are turned into canvas units.
void SwipeEquipmentSlots::Measure() {
    if (!content) return;
    const engine::Vector2 cell = contentGridLayout ? contentGridLayout->cellSize() : engine::Vector2{0, 0};
    const engine::Vector2 margins = contentGridLayout ? contentGridLayout->spacing() : engine::Vector2{0, 0};
    // Each column counts with one gap, including the last, so that the next page begins exactly
    // one width further on: five cells of 100 with a spacing of 10 give 550.
    oneViewWidth = cell.x * static_cast<float>(elementsInColumn) + margins.x * static_cast<float>(elementsInColumn);
    startAnchorPosition = content->anchoredPosition();
    panelLocation = startPosition = {startAnchorPosition.x, startAnchorPosition.y, 0};
}

float SwipeEquipmentSlots::PointerToCanvas(float pixels) const {
    const float scale = content ? content->lossyScale().x : 1;
    // At a scale of 1.5, a 300 pixel move is 200 canvas units. A scale of zero or less would make
    // the division meaningless, so the pixels pass through unchanged.
    return scale > 0 ? pixels / scale : pixels;
}

void SwipeEquipmentSlots::PlaceStrip(float x) {
    if (content) content->setAnchoredPosition({x, startAnchorPosition.y});
}

void SwipeEquipmentSlots::Start() {
    Measure();
    started_ = true;
}

void SwipeEquipmentSlots::SetStuckSize(int value) {
    if (!contentGridLayout) return;
    contentGridLayout->custom_columns = 5;
    // Integer division: 20 gives 4 rows, and so does 23.
    contentGridLayout->custom_rows = value / 5;
    contentGridLayout->SetDirty();
}

void SwipeEquipmentSlots::SetPagesCount(int count) {
    totalPages = count;
    if (Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get()) screen->DisplayStorePages(count);
    // The page shown before may not exist under the new count, so the strip goes back to page 1.
    ResetPos();
}

void SwipeEquipmentSlots::ResetPos() {
    // A glide still running would go on placing the strip after the reset.
    if (actualCoroutine) StopCoroutine(actualCoroutine);
    actualCoroutine = {};
    // Before Start has run, startAnchorPosition holds no measured value, and the strip would be
    // sent to the wrong place.
    if (!started_) Measure();
    if (content) content->setAnchoredPosition(startAnchorPosition);
    currentPage = 1;
    panelLocation = startPosition;
}

void SwipeEquipmentSlots::SetFirstPage() {
    StopAllCoroutines();
    actualCoroutine = {};
    ResetPos();
}

void SwipeEquipmentSlots::DisplayPage(int number) {
    Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get();
    if (!screen || !screen->IsOpen()) return;
    if (number > currentPage) panelLocation.x -= oneViewWidth;
    else if (number < currentPage) panelLocation.x += oneViewWidth;
    currentPage = number;
    screen->ActivPageDisplay(number - 1);
    PlaceStrip(panelLocation.x);
}

bool SwipeEquipmentSlots::SlotItemDragged() const {
    return storageEventsDetector && storageEventsDetector->IsSlotItemDrag();
}

void SwipeEquipmentSlots::OnDrag(engine::PointerEventData& eventData) {
    if (SlotItemDragged() || !content) return;
    isDrag = true;
    const float difference = PointerToCanvas(eventData.pressPosition.x - eventData.position.x);
    // Counted from the resting place and the press point, so repeated events don't add up: at rest
    // on -550, a finger that went from 400 to 340 at scale 1 puts the strip at -610.
    PlaceStrip(panelLocation.x - difference);
}

void SwipeEquipmentSlots::OnEndDrag(engine::PointerEventData& eventData) {
    if (SlotItemDragged() || !content) return;
    // The share of a page that was swiped, positive when the finger moved left, towards the next
    // page. With a width of 550, 150 units to the left give about 0.27, which passes the default
    // threshold of 0.2. An unmeasured width gives 0, so the strip glides back.
    const float r =
        oneViewWidth > 0 ? PointerToCanvas(eventData.pressPosition.x - eventData.position.x) / oneViewWidth : 0;
    const engine::Vector2 at = content->anchoredPosition();
    engine::Vector3 target = panelLocation;
    if (std::fabs(r) >= percentThreshold) {
        if (r > 0 && currentPage < totalPages) {
            ++currentPage;
            target.x -= oneViewWidth;
        } else if (r < 0 && currentPage > 1) {
            --currentPage;
            target.x += oneViewWidth;
        }
        if (Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get()) screen->ActivPageDisplay(currentPage - 1);
    }
    actualCoroutine = StartCoroutine(SmoothMove({at.x, at.y, 0}, target, easing));
    // Updated at once, not when the glide ends, so that the next drag counts from the page just
    // chosen.
    panelLocation = target;
    isDrag = false;
}

engine::Routine SwipeEquipmentSlots::SmoothMove(engine::Vector3 from, engine::Vector3 to, float seconds) {
    float t = 0;
    while (t <= 1) {
        t += engine::Time::deltaTime() / seconds;
        // The last step usually carries t past 1; clamping it makes the strip land exactly on
        // `to`. The curve below starts and ends slowly: a quarter of the time covers about 0.16 of
        // the way, half the time covers 0.5.
        float s = std::clamp(t, 0.0f, 1.0f);
        s = 3 * s * s - 2 * s * s * s;
        PlaceStrip(from.x + (to.x - from.x) * s);
        co_await engine::NextFrame();
    }
}
