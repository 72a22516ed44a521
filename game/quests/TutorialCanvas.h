#pragma once
// Lifts one screen element above the tutorial's dark overlay (sorting order 300) so that it stays
// visible and takes touches, and undoes the lift.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

class TutorialCanvas : public engine::Component {
public:
    static constexpr int LiftedSortingOrder = 300;

    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::GraphicRaycaster> myGraphicsRaycaster;
    bool removeCanvas = true;     // the canvas was added for the lift and goes again
    int initCanvasSortOrder = 2;  // given back to a canvas that was there before

    void Start() override;
    // Removes the touch receiver and the canvas (or gives its sorting order back), then itself.
    void DestroyElement();
};
