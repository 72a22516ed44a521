#pragma once
// One focus step of a tutorial: the screen element to lift above the overlay, its arrow, and the
// lift while it is on.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/quests/TutorialCanvas.h"

class TutorialPartActionData {
public:
    engine::Ref<engine::GameObject> uiElementToFocus;
    engine::Ref<engine::GameObject> tutorialArrow;  // may be empty
    engine::Ref<TutorialCanvas> tutorialCanvas;     // the lift, while focused

    // Lifts the element once: a second call adds nothing.
    void SetFocus();
    void UnFocus();
    void SetUIelemenet(engine::GameObject* element) { uiElementToFocus = element; }
    void SetTuttorialArrow(engine::GameObject* arrow) { tutorialArrow = arrow; }
    void DisplayTutorialArrowIfExist();
    void HideTutorialArrow();
};
