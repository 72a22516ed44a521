/*
 * Drives the overlay from two sides: step methods move an index and switch panels at once, while
 * Update fades the dark background towards the flag that ShowBackground sets. Focusing works in
 * two separate ways: a TutorialPartActionData gets a sorting lift and an arrow, whereas a plain
 * object is moved under focusParent and later put back. Timed work, such as button locks and
 * delayed focusing, runs in coroutines on this component.
 */
#include "game/quests/Tutorial_UI.h"

#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "game/frame/HelpAnimFunc.h"
#include "game/player/PlayerManager.h"

void Tutorial_UI::Start() {
    // Taken before a pop animation can change the scale, since each pop is given this as its
    // resting size.
    if (animTargetOpen) initScaleOpen = animTargetOpen->localScale();
    if (panelBeforeComic) panelBeforeComic->SetActive(false);
    HideTutorial();
    ResetTutorial();
    // Same colour with zero alpha, so the fade changes only the opacity.
    darkBackroundColorNoAlpha = darkBackroundColor.WithAlpha(0);
    if (background) darkbacgroundImage = background->GetComponent<engine::Image>();
}

void Tutorial_UI::Update() {
    if (!darkbacgroundImage && background) darkbacgroundImage = background->GetComponent<engine::Image>();
    const float step = engine::Time::deltaTime() * animationSpeed;
    // The timer moves both ways between 0 and 1: at animationSpeed 2 a full fade takes half a
    // second, and a reversal midway continues from the current opacity.
    darkBackroundTimer = engine::Mathf::Clamp01(darkBackroundTimer + (openDarkBackground ? step : -step));
    if (darkbacgroundImage)
        darkbacgroundImage->color =
            darkBackroundColorNoAlpha + (darkBackroundColor - darkBackroundColorNoAlpha) * darkBackroundTimer;
}

void Tutorial_UI::HideTutorial() {
    ShowBackground(false);
    if (mainPanel) mainPanel->SetActive(false);
}

void Tutorial_UI::ResetTutorial() {
    actualTutorialStepIndex = 0;
    if (defaultTutorialInfo_UI) defaultTutorialInfo_UI->Show(false);
    ShowBackground(false);
}

void Tutorial_UI::ShowBackground(bool value) {
    openDarkBackground = value;
    // Start gets here through HideTutorial before it has cached the image, so the overlay is
    // looked up directly in that case.
    engine::Image* overlay = darkbacgroundImage ? darkbacgroundImage.get()
                             : background       ? background->GetComponent<engine::Image>()
                                                : nullptr;
    // Touch blocking changes at once, while the colour is still fading.
    if (overlay) overlay->raycastTarget = value;
}

void Tutorial_UI::ShowTutorial() {
    if (mainPanel) mainPanel->SetActive(true);
}

void Tutorial_UI::ShowActualTutorialStep() {
    ShowTutorial();
    ShowBackground(true);
    if (defaultTutorialInfo_UI) defaultTutorialInfo_UI->Show(true);
    if (animTargetOpen) StartCoroutine(HelpAnimFunc::PopScale(animTargetOpen, initScaleOpen, maxScaleAnimOpen, openAnimSpeed));
}

// Plays no pop and leaves the fade flag alone; it only activates the background object.
void Tutorial_UI::ShowActualTutorialStepByButton() {
    ShowTutorial();
    if (background) background->SetActive(true);
    if (defaultTutorialInfo_UI) defaultTutorialInfo_UI->Show(true);
}

// With three steps, calls move the index to 1 and 2 and show those steps; the next makes it 3,
// hides the tutorial and runs the callback. The index stays there until ResetTutorial.
void Tutorial_UI::NextStep() {
    ++actualTutorialStepIndex;
    if (actualTutorialStepIndex < tutorialStepsCount) {
        ShowActualTutorialStep();
        return;
    }
    HideTutorial();
    if (onTutorialInfoEnd) onTutorialInfoEnd();
}

// Ends without running onTutorialInfoEnd, unlike NextStep.
void Tutorial_UI::NextStepTutorialButton() {
    ++actualTutorialStepIndex;
    if (actualTutorialStepIndex < tutorialStepsCount) ShowActualTutorialStepByButton();
    else HideTutorial();
}

void Tutorial_UI::ShowInfoAboutComic() {
    if (panelBeforeComic) panelBeforeComic->SetActive(true);
}

// True locks the buttons and greys their captions; false unlocks them.
void Tutorial_UI::DisableConfirmButton(bool value) {
    for (const auto& button : ok_Buttons) {
        if (!button) continue;
        button->interactable = !value;
        if (auto* caption = button->GetComponentInChildren<engine::Text>(true))
            caption->color = value ? deactivButtonColor : activButtonColor;
    }
}

void Tutorial_UI::DeactivButtonsTime(float timer) { StartCoroutine(LockButtonsFor(timer)); }

engine::Routine Tutorial_UI::LockButtonsFor(float seconds) {
    DisableConfirmButton(true);
    co_await engine::Seconds(seconds);
    DisableConfirmButton(false);
}

void Tutorial_UI::DactivButtonsTimeUntilFullEnergy() { StartCoroutine(LockButtonsUntilFullEnergy()); }

engine::Routine Tutorial_UI::LockButtonsUntilFullEnergy() {
    DisableConfirmButton(true);
    co_await engine::Until([] { return PlayerManager::instance().GetEnergyAmount() >= FullEnergyToUnlock; });
    DisableConfirmButton(false);
}

void Tutorial_UI::FocusElement(std::shared_ptr<TutorialPartActionData> data) {
    // The old step must be undone first, because lastParActionData is replaced below.
    UnFocusLastElement();
    openDarkBackground = false;
    ShowBackground(false);
    if (!data) return;
    // The arrow may be assigned later than this call, so one routine waits for it while the other
    // focuses the element at the end of this frame even without an arrow. Each holds its own
    // shared pointer, which keeps the step's data alive while it waits.
    StartCoroutine(FocusWhenArrowExists(data));
    StartCoroutine(FocusAtEndOfFrame(data));
    lastParActionData = std::move(data);
}

engine::Routine Tutorial_UI::FocusWhenArrowExists(std::shared_ptr<TutorialPartActionData> data) {
    co_await engine::Until([data] { return static_cast<bool>(data->tutorialArrow); });
    data->SetFocus();
    data->DisplayTutorialArrowIfExist();
}

engine::Routine Tutorial_UI::FocusAtEndOfFrame(std::shared_ptr<TutorialPartActionData> data) {
    co_await engine::EndOfFrame();
    data->SetFocus();
    data->DisplayTutorialArrowIfExist();
}

void Tutorial_UI::UnFocusLastElement() {
    // The pointer is kept after unfocusing; a repeated call is harmless because UnFocus stops once
    // the lift is gone.
    if (!lastParActionData) return;
    lastParActionData->HideTutorialArrow();
    lastParActionData->UnFocus();
}

void Tutorial_UI::FocusElement(engine::GameObject* objectToFocus) {
    if (!objectToFocus) return;
    objectToFocus->SetActive(true);
    lastFocusObject.emplace_back(objectToFocus);
    // The parent has to be read before the move below. Both lists share one index, so entry i of
    // one belongs to entry i of the other.
    lastFocusObjectParent.emplace_back(objectToFocus->transform()->parent());
    if (focusParent) objectToFocus->transform()->SetParent(focusParent.get());
}

void Tutorial_UI::UnFocusLasElement(engine::GameObject* focusObject, bool activAfter) {
    for (size_t i = 0; i < lastFocusObject.size(); ++i) {
        if (lastFocusObject[i].get() != focusObject) continue;
        focusObject->transform()->SetParent(lastFocusObjectParent[i].get());
        focusObject->SetActive(activAfter);
        // Both lists lose the same index, otherwise later objects would return to the wrong
        // parents.
        lastFocusObject.erase(lastFocusObject.begin() + static_cast<std::ptrdiff_t>(i));
        lastFocusObjectParent.erase(lastFocusObjectParent.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

