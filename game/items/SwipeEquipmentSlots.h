#pragma once
// The storage page strip of the equipment screen.
//
// Built so far: the page bookkeeping the storage drives (cells per page, page count, current page).
// Still to come with the slot-gestures issue: moving the strip under the finger, the eased snap to
// a page and the page dots it lights.
#include "engine/runtime/Component.h"

class SwipeEquipmentSlots : public engine::Component {
public:
    int elementsInColumn = 5;
    int totalPages = 1;
    int currentPage = 1;  // 1-based
    int stuckSize = 15;   // cells per page

    void SetStuckSize(int value) { stuckSize = value; }
    void SetPagesCount(int count) {
        totalPages = count;
        ResetPos();
    }
    void ResetPos() { currentPage = 1; }
    void SetFirstPage() { ResetPos(); }
    void DisplayPage(int number) { currentPage = number; }
};
