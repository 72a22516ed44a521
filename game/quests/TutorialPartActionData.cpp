/*
 * Holds the lift and arrow switching that Tutorial_UI drives for one step.
 */
#include "game/quests/TutorialPartActionData.h"

void TutorialPartActionData::SetFocus() {
    // Two routines in Tutorial_UI may both call this for the same step, so the second must find
    // the lift and stop.
    if (tutorialCanvas || !uiElementToFocus) return;
    tutorialCanvas = uiElementToFocus->AddComponent<TutorialCanvas>();
}

void TutorialPartActionData::UnFocus() {
    if (!tutorialCanvas) return;
    tutorialCanvas->DestroyElement();
    tutorialCanvas = nullptr;
}

void TutorialPartActionData::DisplayTutorialArrowIfExist() {
    if (tutorialArrow) tutorialArrow->SetActive(true);
}

void TutorialPartActionData::HideTutorialArrow() {
    if (tutorialArrow) tutorialArrow->SetActive(false);
}
