// The tutorials' building blocks: the sliding arrow and the static list that hides them all, the
// pulse, the lift above the overlay, the focus steps and the overlay window's steps and buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerManager.h"
#include "game/quests/DefaultTutorialInfo_UI.h"
#include "game/quests/Tutorial.h"
#include "game/quests/TutorialArrowAnimator.h"
#include "game/quests/TutorialBumpAnimation.h"
#include "game/quests/TutorialCanvas.h"
#include "game/quests/TutorialPartActionData.h"
#include "game/quests/Tutorial_UI.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Checks the tutorial widgets on small object trees built by hand in each test, with no scene or
// template loaded. A test wires a component's public fields, advances the engine with Step and
// then reads back positions, timers and active flags, so the frame counts are part of what is
// checked. The arrows share the static Tutorial::HideAllArrow, which reaches them all without
// naming them. OverlayTest extends this fixture with a complete two-step overlay window for the
// tests of steps, button locks and focus.
class TutorialWidgetsTest : public testing_support::EngineTest {
protected:
    // Start stays at the origin and End lies 10 below it, so the slide runs from y 0 down to -10.
    // Graphic is a child of its own because the animator sits on the parent, which must stay
    // active while the graphic is hidden between loops. The fields are filled after AddComponent,
    // so a caller gets the arrow ready before its first Step.
    TutorialArrowAnimator* MakeArrow(const std::string& name) {
        GameObject* arrow = GameObject::Create(name);
        GameObject* start = GameObject::Create("Start", arrow->transform());
        GameObject* end = GameObject::Create("End", arrow->transform());
        end->transform()->setPosition({0, -10, 0});
        GameObject* graphic = GameObject::Create("Graphic", arrow->transform());
        auto* animator = arrow->AddComponent<TutorialArrowAnimator>();
        animator->startPos_Anim = start->transform();
        animator->endPos_Anim = end->transform();
        animator->animTarget = graphic->transform();
        return animator;
    }
};

TEST_F(TutorialWidgetsTest, AnArrowShowsForOneSecondAndHidesForItsBackDelay) {
    TutorialArrowAnimator* arrow = MakeArrow("Arrow");
    GameObject* graphic = arrow->animTarget->gameObject();
    int shown = 0, hidden = 0;
    // 180 frames of 1/60 s make 3 seconds; the tolerance of 2 frames below allows for the switches
    // at the loop borders.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        (graphic->activeSelf() ? shown : hidden) += 1;
    }
    // Two whole loops of 1.5 seconds: 1 second shown and half a second hidden each.
    EXPECT_NEAR(shown, 120, 2);
    EXPECT_NEAR(hidden, 60, 2);
    EXPECT_LE(arrow->animTarget->position().y, 0.0f);
}

TEST_F(TutorialWidgetsTest, HidingEveryArrowThenShowingOneStartsItsSlideAgain) {
    TutorialArrowAnimator* a = MakeArrow("A");
    TutorialArrowAnimator* b = MakeArrow("B");
    Step(30);
    // Half a second in, the graphic must have left its start, or the reset to 0 checked further
    // down would prove nothing.
    EXPECT_LT(a->animTarget->position().y, -1.0f);
    Tutorial::HideAllArrow.Invoke();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    a->gameObject()->SetActive(true);
    // Checked with no Step in between: activation itself resets the timer and the position, not
    // the next frame.
    EXPECT_FLOAT_EQ(a->animTimer, 0);
    EXPECT_FLOAT_EQ(a->animTarget->position().y, 0);
    // The Step after Destroy lets the removal take effect before the list is invoked again; a
    // still has to react to it.
    GameObject::Destroy(b->gameObject());
    Step();
    Tutorial::HideAllArrow.Invoke();  // a destroyed arrow has left the list
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(TutorialWidgetsTest, AnArrowFollowsItsTargetWithTheOffset) {
    TutorialArrowAnimator* arrow = MakeArrow("Arrow");
    GameObject* target = GameObject::Create("Target");
    target->transform()->setPosition({5, 5, 0});
    arrow->targetOffset = {0, 2, 0};
    // SetTarget only names the target; the arrow's own transform is read after a frame, at {5, 5,
    // 0} + {0, 2, 0} = {5, 7, 0}.
    arrow->SetTarget(target->transform());
    Step();
    EXPECT_EQ(arrow->transform()->position(), (engine::Vector3{5, 7, 0}));
}

TEST_F(TutorialWidgetsTest, ThePulseGoesThereAndBack) {
    GameObject* go = GameObject::Create("Pulse");
    auto* pulse = go->AddComponent<TutorialBumpAnimation>();
    pulse->animTarget = go->transform();
    pulse->endScale_Anim = {2, 2, 2};
    pulse->animSpeed = 2;
    Step(15);  // half a unit of the timer
    EXPECT_GT(go->transform()->localScale().x, 1.4f);
    // 45 frames in all are 0.75 s, so at speed 2 the timer is at 1.5: past the peak at 1 and
    // halfway back, with a scale near 1.5.
    Step(30);
    EXPECT_LT(go->transform()->localScale().x, 1.6f);
    // 165 frames at speed 2 would add up to 5.5, so the bound shows that the timer starts over
    // after each there and back, about every 2 units.
    Step(120);
    EXPECT_LE(pulse->animTimer, 2.1f);
}

TEST_F(TutorialWidgetsTest, TheLiftRestoresACanvasThatWasThereBefore) {
    GameObject* element = GameObject::Create("Element");
    auto* canvas = element->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 5;
    auto step = std::make_shared<TutorialPartActionData>();
    step->SetUIelemenet(element);
    step->SetFocus();
    step->SetFocus();  // once
    // A second SetFocus must not stack another TutorialCanvas on the element.
    EXPECT_EQ(element->GetComponents<TutorialCanvas>().size(), 1u);
    Step();
    EXPECT_EQ(canvas->sortingOrder, 300);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_NE(element->GetComponent<engine::GraphicRaycaster>(), nullptr);
    step->UnFocus();
    Step();
    // The same canvas object survives the lift, but its order ends at 2 and not at the 5 it was
    // given above. The raycaster and the TutorialCanvas, which the lift added, are gone after one
    // frame.
    EXPECT_EQ(element->GetComponent<engine::Canvas>(), canvas);
    EXPECT_EQ(canvas->sortingOrder, 2);
    EXPECT_EQ(element->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(element->GetComponent<TutorialCanvas>(), nullptr);

    GameObject* plain = GameObject::Create("Plain");
    // One step object can be pointed at another element once it is unfocused.
    step->SetUIelemenet(plain);
    step->SetFocus();
    Step();
    step->UnFocus();
    Step();
    EXPECT_EQ(plain->GetComponent<engine::Canvas>(), nullptr);  // an added canvas goes again
}

class OverlayTest : public TutorialWidgetsTest {
protected:
    // The root stays inactive while the tree is built, so Tutorial_UI first becomes active with
    // its references already filled. Switching the root on and stepping one frame then leaves the
    // window ready, with its main panel hidden. With tutorialStepsCount at 2 the step indexes are
    // 0 and 1.
    void SetUp() override {
        TutorialWidgetsTest::SetUp();
        GameObject* root = GameObject::Create("Overlay");
        root->SetActive(false);
        background = GameObject::Create("Background", root->transform());
        background->AddComponent<engine::Image>();
        mainPanel = GameObject::Create("MainPanel", root->transform());
        GameObject* infoObject = GameObject::Create("Info", mainPanel->transform());
        info = infoObject->AddComponent<DefaultTutorialInfo_UI>();
        GameObject* buttonObject = GameObject::Create("OK", infoObject->transform());
        button = buttonObject->AddComponent<engine::Button>();
        caption = GameObject::Create("Caption", buttonObject->transform())->AddComponent<engine::Text>();
        focusLayer = GameObject::Create("Focus", root->transform());
        ui = root->AddComponent<Tutorial_UI>();
        ui->background = background;
        ui->mainPanel = mainPanel;
        ui->defaultTutorialInfo_UI = info;
        ui->focusParent = focusLayer->transform();
        ui->ok_Buttons = {button};
        ui->tutorialStepsCount = 2;
        root->SetActive(true);
        Step();
    }
    // Plain pointers into the tree that SetUp builds; they are null before it runs.
    GameObject* background = nullptr;
    GameObject* mainPanel = nullptr;
    GameObject* focusLayer = nullptr;
    DefaultTutorialInfo_UI* info = nullptr;
    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;
    Tutorial_UI* ui = nullptr;
};

TEST_F(OverlayTest, StepsEndWithTheCallbackOnlyWhenTheyEndNormally) {
    EXPECT_FALSE(mainPanel->activeSelf());
    int ended = 0;
    ui->onTutorialInfoEnd = [&ended] { ++ended; };
    ui->ShowActualTutorialStep();
    EXPECT_TRUE(mainPanel->activeSelf());
    // 60 frames are one second, enough for the darkening timer to reach 1; the background then
    // catches taps.
    Step(60);
    EXPECT_NEAR(ui->darkBackroundTimer, 1.0f, 1e-6);
    EXPECT_TRUE(background->GetComponent<engine::Image>()->raycastTarget);
    ui->NextStep();
    EXPECT_EQ(ui->GetActualTutorialStepIndex(), 1);
    // Index 1 is the last of the two steps, so this call closes the panel and runs the callback.
    ui->NextStep();
    EXPECT_FALSE(mainPanel->activeSelf());
    EXPECT_EQ(ended, 1);
    ui->ResetTutorial();
    // The button's path walks the same two steps and closes the panel too, but the callback count
    // stays at 1.
    ui->NextStepTutorialButton();
    ui->NextStepTutorialButton();
    EXPECT_FALSE(mainPanel->activeSelf());
    EXPECT_EQ(ended, 1);
}

TEST_F(OverlayTest, ConfirmButtonsLockForATimeOrUntilTheEnergyIsFull) {
    ui->DeactivButtonsTime(1);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(caption->color, ui->deactivButtonColor);
    // 70 frames are about 1.17 s, just past the lock of one second.
    Step(70);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(caption->color, ui->activButtonColor);
    PlayerManager& player = PlayerManager::instance();
    player.InitializeAttributeSets();
    player.SetEnergy(0.99f);  // already full: unlocked at the first check
    // The lock is applied at once even when the energy already suffices; only the check in the
    // next frame lifts it. 0.99 counts as full, so the threshold is not exactly 1.
    ui->DactivButtonsTimeUntilFullEnergy();
    EXPECT_FALSE(button->interactable);
    Step();
    EXPECT_TRUE(button->interactable);
}

TEST_F(OverlayTest, FocusedObjectsGoAboveTheOverlayAndBack) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* element = GameObject::Create("Element", parent->transform());
    element->SetActive(false);
    // Focusing a hidden object also shows it, and moves it under the focus layer.
    ui->FocusElement(element);
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(element->transform()->parent(), focusLayer->transform());
    GameObject* stranger = GameObject::Create("Stranger", parent->transform());
    ui->UnFocusLasElement(stranger, false);  // never focused: nothing changes
    EXPECT_EQ(ui->lastFocusObject.size(), 1u);
    EXPECT_TRUE(stranger->activeSelf());
    ui->UnFocusLasElement(element, false);
    EXPECT_EQ(element->transform()->parent(), parent->transform());
    EXPECT_FALSE(element->activeSelf());
    // Objects and their former parents are kept in two lists that must shrink together, or a later
    // unfocus could return an object to the wrong parent.
    EXPECT_TRUE(ui->lastFocusObject.empty());
    EXPECT_TRUE(ui->lastFocusObjectParent.empty());
}

TEST_F(OverlayTest, AFocusStepLiftsItsElementAndShowsItsArrow) {
    GameObject* element = GameObject::Create("Element");
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->SetActive(false);
    auto step = std::make_shared<TutorialPartActionData>();
    step->SetUIelemenet(element);
    step->SetTuttorialArrow(arrow);
    // Given a step instead of an object, the focus lifts the element with a TutorialCanvas and
    // also shows the step's arrow. UnFocusLastElement needs no argument and undoes both.
    ui->FocusElement(step);
    Step(2);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_NE(element->GetComponent<TutorialCanvas>(), nullptr);
    ui->UnFocusLastElement();
    Step();
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(element->GetComponent<TutorialCanvas>(), nullptr);
}

}  // namespace
