/*
 * Raises the element's canvas to the lifted order and adds a raycaster, borrowing an existing
 * canvas or adding one.
 */
#include "game/quests/TutorialCanvas.h"

#include "engine/runtime/GameObject.h"

void TutorialCanvas::Start() {
    if (auto* existing = GetComponent<engine::Canvas>()) {
        myCanvas = existing;
        // A borrowed canvas must survive DestroyElement, which then only resets its order.
        removeCanvas = false;
    } else {
        myCanvas = gameObject()->AddComponent<engine::Canvas>();
    }
    myCanvas->overrideSorting = true;
    myCanvas->sortingOrder = LiftedSortingOrder;
    myGraphicsRaycaster = gameObject()->AddComponent<engine::GraphicRaycaster>();
}

void TutorialCanvas::DestroyElement() {
    // Before Start has run both refs are empty, and only this component is destroyed.
    if (myGraphicsRaycaster) engine::Object::Destroy(myGraphicsRaycaster.get());
    if (myCanvas) {
        if (removeCanvas) engine::Object::Destroy(myCanvas.get());
        else myCanvas->sortingOrder = initCanvasSortOrder;
    }
    engine::Object::Destroy(this);
}
