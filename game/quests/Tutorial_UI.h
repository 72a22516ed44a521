#pragma once
// The step-by-step tutorial overlay: a dark background that fades in and out, the info window, a
// layer above the overlay for the elements a step focuses, and confirm buttons that can be locked.
// Driven from the controls of its scene.
//
// The comic's address and handle fields are kept for the scene's layout but nothing here plays the
// comic: the first expedition's script loads, shows and releases it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/quests/DefaultTutorialInfo_UI.h"
#include "game/quests/TutorialPartActionData.h"

class Tutorial_UI : public engine::Component {
public:
    static constexpr float FullEnergyToUnlock = 0.99f;

    int actualTutorialStepIndex = 0;
    int tutorialStepsCount = 0;
    std::map<int, std::string> indexTextTutorialGroup;
    engine::Ref<DefaultTutorialInfo_UI> defaultTutorialInfo_UI;
    engine::Ref<engine::GameObject> panelBeforeComic;
    engine::Ref<engine::GameObject> background;  // the dark overlay
    engine::Color darkBackroundColor{0, 0, 0, 0.75f};
    float animationSpeed = 1;
    engine::Ref<engine::Transform> focusParent;  // the layer above the overlay
    engine::Ref<engine::GameObject> mainPanel;
    std::string comicAnimator;  // the comic's asset address
    std::vector<engine::Ref<engine::Button>> ok_Buttons;
    engine::Color activButtonColor = engine::Color::white();
    engine::Color deactivButtonColor{0.6f, 0.6f, 0.6f, 1};
    std::function<void()> onTutorialInfoEnd;  // set by code only
    std::shared_ptr<TutorialPartActionData> lastParActionData;
    std::vector<engine::Ref<engine::GameObject>> lastFocusObject;
    std::vector<engine::Ref<engine::Transform>> lastFocusObjectParent;
    float darkBackroundTimer = 0;
    bool openDarkBackground = false;
    engine::Color darkBackroundColorNoAlpha;
    engine::Ref<engine::Image> darkbacgroundImage;
    engine::Ref<engine::Transform> animTargetOpen;
    engine::Vector3 maxScaleAnimOpen{1.08f, 1.08f, 1};
    float openAnimSpeed = 8;
    engine::Vector3 initScaleOpen{1, 1, 1};

    void Start() override;
    void Update() override;

    void HideTutorial();
    void EndTutorial() { HideTutorial(); }
    void ResetTutorial();
    void ShowBackground(bool value);
    void ShowTutorial();
    void ShowActualTutorialStep();
    void ShowActualTutorialStepByButton();
    void NextStep();
    void NextStepTutorialButton();
    int GetActualTutorialStepIndex() const { return actualTutorialStepIndex; }
    void ShowInfoAboutComic();
    void DisableConfirmButton(bool value);
    void DeactivButtonsTime(float timer);
    void DactivButtonsTimeUntilFullEnergy();
    void FocusElement(std::shared_ptr<TutorialPartActionData> data);
    void UnFocusLastElement();
    void UnFocusLasElement() { UnFocusLastElement(); }
    // Moves the object above the overlay, remembering where it came from.
    void FocusElement(engine::GameObject* objectToFocus);
    // Puts a focused object back under its parent; an object never focused changes nothing.
    void UnFocusLasElement(engine::GameObject* focusObject, bool activAfter);

private:
    engine::Routine LockButtonsFor(float seconds);
    engine::Routine LockButtonsUntilFullEnergy();
    engine::Routine FocusWhenArrowExists(std::shared_ptr<TutorialPartActionData> data);
    engine::Routine FocusAtEndOfFrame(std::shared_ptr<TutorialPartActionData> data);
};
