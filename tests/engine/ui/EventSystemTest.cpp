/*
 * Feeds mouse and touch input frame by frame and checks which objects it hits and which handlers
 * hear about it, in what order. Tests lay out panels by corner and size in pixels, with y pointing
 * up, then either ask for the hits at a point directly or play a gesture. Input is fed first and
 * takes effect in the Step that follows, so one Step stands for one frame of a gesture. A
 * recording component on a panel turns those frames into a list of event names to compare. Later
 * tests switch the event system off, some from inside the very click it is delivering.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Input;
using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector2;

// Records every pointer event it gets, with the positions it was given.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler, public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler, public engine::IBeginDragHandler,
                 public engine::IDragHandler, public engine::IEndDragHandler,
                 public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    // A copy of the pointer's state at the moment of the call. The event data arrives by reference
    // and changes as the gesture goes on, so holding on to it would show later values. The dragged
    // object is kept by name, so nothing here points at an object that may be destroyed.
    struct Entry {
        std::string what;
        Vector2 position, pressPosition, delta;
        bool dragging;
        std::string dragObject;
    };
    std::vector<Entry> log;
    std::vector<std::string> Kinds() const {
        std::vector<std::string> k;
        for (const auto& e : log) k.push_back(e.what);
        return k;
    }
    // A pointer with nothing to drag is noted with an empty name.
    void Note(const char* what, const PointerEventData& e) {
        log.push_back({what, e.position, e.pressPosition, e.delta, e.dragging,
                       e.pointerDrag ? e.pointerDrag->name() : std::string()});
    }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
};

class EventSystemTest : public ui_test::UiFixture {
protected:
    // The image is what makes the rectangle a hit target; a bare rectangle would not be found. The
    // position is relative to the parent, so a child at (10, 10) in a panel at (50, 50) starts at
    // (60, 60).
    engine::Image* Panel(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
        RectTransform* rt = Make(name, parent, at, size);
        return rt->gameObject()->AddComponent<engine::Image>();
    }
    // Keeps the order of the raycast, front first, and sends no events, so it can be called
    // between frames without disturbing a gesture.
    std::vector<std::string> HitNames(Vector2 p) {
        std::vector<std::string> names;
        for (const auto& r : engine::EventSystem::RaycastAllAt(p)) names.push_back(r.gameObject->name());
        return names;
    }
    void MouseTo(Vector2 p) {
        Input::FeedMousePosition(p);
        Step();
    }
    // Position and button go into the same frame, so the press lands at p even if the pointer was
    // elsewhere, and entering and pressing an object happen together.
    void Press(Vector2 p) {
        Input::FeedMousePosition(p);
        Input::FeedMouseButton(0, true);
        Step();
    }
    // Can move and let go in a single frame. Such a frame ends the gesture without a drag event of
    // its own.
    void Release(Vector2 p) {
        Input::FeedMousePosition(p);
        Input::FeedMouseButton(0, false);
        Step();
    }
};

TEST_F(EventSystemTest, HitsComeFrontFirstByCanvasOrderThenSiblingOrder) {
    engine::Canvas* top = MakeCanvas("Top", 5);
    engine::Canvas* under = MakeCanvas("Under", -1);
    Panel("Back", root(), {0, 0}, {200, 200});
    engine::Image* front = Panel("Front", root(), {50, 50}, {100, 100});
    Panel("FrontChild", front->transform(), {10, 10}, {20, 20});
    Panel("TopPanel", top->transform(), {40, 40}, {30, 30});
    Panel("UnderPanel", under->transform(), {0, 0}, {400, 300});
    Step();
    // The point lies in all five panels. Canvases are ordered first, 5 before the root before -1;
    // within the root a child comes before its parent, and a later sibling before an earlier one.
    EXPECT_EQ(HitNames({65, 65}), (std::vector<std::string>{"TopPanel", "FrontChild", "Front", "Back", "UnderPanel"}));
    // Outside TopPanel, which ends at 70, and FrontChild, which ends at 80.
    EXPECT_EQ(HitNames({120, 120}), (std::vector<std::string>{"Front", "Back", "UnderPanel"}));
    // A raised sorting order puts a canvas in front; a later sibling draws (and is hit) first.
    under->sortingOrder = 10;
    // Moves Front behind Back, and its child goes with it: Back now comes before FrontChild too.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(HitNames({65, 65}), (std::vector<std::string>{"UnderPanel", "TopPanel", "Back", "FrontChild", "Front"}));
    // Graphics that are not hit targets, and switched-off canvases, are not hit.
    front->raycastTarget = false;
    top->setEnabled(false);
    // Front has dropped out but its child is still hit, so the flag applies to one graphic and not
    // to what is below it.
    EXPECT_EQ(HitNames({65, 65}), (std::vector<std::string>{"UnderPanel", "Back", "FrontChild"}));
    // Switches off hits for this canvas alone while the canvas itself stays enabled.
    under->gameObject()->GetOrAddComponent<engine::GraphicRaycaster>()->setEnabled(false);
    EXPECT_EQ(HitNames({65, 65}), (std::vector<std::string>{"Back", "FrontChild"}));
}

TEST_F(EventSystemTest, MasksClipHitsAndCanvasGroupsLetThemThrough) {
    engine::Image* view = Panel("View", root(), {100, 100}, {100, 50});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    Panel("Row", view->transform(), {0, 30}, {100, 60});  // sticks out of the top of the view
    Step();
    // The view covers y 100 to 150 and the row 130 to 190, so 140 lies in both. At 170 only the
    // row's rectangle remains, and the mask on the view cuts that part off.
    EXPECT_EQ(HitNames({150, 140}), (std::vector<std::string>{"Row", "View"}));
    EXPECT_EQ(HitNames({150, 170}), std::vector<std::string>{});  // row visible there? no: clipped

    engine::Image* cover = Panel("Cover", root(), {0, 0}, {400, 300});
    auto* group = cover->gameObject()->AddComponent<engine::CanvasGroup>();
    Panel("CoverButton", cover->transform(), {140, 130}, {20, 20});
    Step();
    EXPECT_EQ(HitNames({150, 140}), (std::vector<std::string>{"CoverButton", "Cover", "Row", "View"}));
    // Takes out both the cover and its child button with one flag, uncovering what lies behind
    // them.
    group->blocksRaycasts = false;  // the whole group is see-through for the pointer
    EXPECT_EQ(HitNames({150, 140}), (std::vector<std::string>{"Row", "View"}));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto* a = Panel("A", root(), {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    auto* b = Panel("B", root(), {200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    Press({50, 50});
    Release({52, 51});  // moved less than the drag threshold
    // The pointer is still over A afterwards, so the second gesture below opens with "down" and no
    // new "enter".
    EXPECT_EQ(a->Kinds(), (std::vector<std::string>{"enter", "down", "up", "click"}));

    // Pressed on A, released on B: A hears its press end, nobody hears a click.
    a->log.clear();
    Press({50, 50});
    // Moves 200 pixels and releases in one frame. That is far past the drag threshold, yet A hears
    // no drag: its press ends first, and only then does the hover pass to B.
    Release({250, 50});
    EXPECT_EQ(a->Kinds(), (std::vector<std::string>{"down", "up", "exit"}));
    EXPECT_EQ(b->Kinds(), (std::vector<std::string>{"enter"}));
}

TEST_F(EventSystemTest, DragSequenceDeliversBeginDragEndWithPositions) {
    engine::Image* panel = Panel("Panel", root(), {0, 0}, {300, 200});
    auto* rec = panel->gameObject()->AddComponent<Recorder>();
    Press({100, 100});
    // 5 pixels from the press point, counting both axes.
    MouseTo({104, 103});  // within the 10 pixel threshold: no drag yet
    MouseTo({120, 100});  // past it: begin and the first drag in the same frame
    MouseTo({150, 90});
    Release({160, 80});

    // The release at (160, 80) adds no third drag; the new position arrives with "up" and "end".
    const std::vector<std::string> expected{"enter", "down", "begin", "drag", "drag", "up", "end"};
    ASSERT_EQ(rec->Kinds(), expected);
    const auto& log = rec->log;
    EXPECT_EQ(log[2].position, (Vector2{120, 100}));
    EXPECT_EQ(log[2].pressPosition, (Vector2{100, 100}));
    EXPECT_EQ(log[2].dragObject, "Panel");
    EXPECT_FALSE(log[2].dragging);  // begin comes before dragging is set
    EXPECT_EQ(log[3].position, (Vector2{120, 100}));
    EXPECT_TRUE(log[3].dragging);
    EXPECT_EQ(log[4].position, (Vector2{150, 90}));
    // Measured from the previous frame's position, (150, 90) minus (120, 100), not from the press.
    EXPECT_EQ(log[4].delta, (Vector2{30, -10}));
    EXPECT_EQ(log[6].position, (Vector2{160, 80}));
    // The press position stays fixed through the whole gesture, so a handler can work out the
    // total distance even at the end.
    EXPECT_EQ(log[6].pressPosition, (Vector2{100, 100}));
    // No click after a drag, even on the same object.
    for (const auto& e : log) EXPECT_NE(e.what, "click");
}

TEST_F(EventSystemTest, ButtonInsideADraggableParentLosesItsPressWhenTheDragStarts) {
    auto* list = Panel("List", root(), {0, 0}, {300, 300})->gameObject()->AddComponent<Recorder>();
    engine::Image* bImage = Panel("Button", list->transform(), {50, 50}, {100, 40});
    auto* button = bImage->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press({100, 70});
    // 50 pixels up, off the button but still on the list. The button handles no drags, so the drag
    // goes to the list above it and the button's press is given up.
    MouseTo({100, 120});
    // Back over the button, to show that a press once given up does not come back with the
    // pointer.
    Release({100, 70});
    EXPECT_EQ(clicks, 0);
    // No "down" or "up" here: the button took the press. The list still gets "enter", because
    // hovering a child counts for its parents too.
    EXPECT_EQ(list->Kinds(), (std::vector<std::string>{"enter", "begin", "drag", "end"}));
    Press({100, 70});
    Release({100, 70});
    // An ordinary click works afterwards, so the cancelled gesture has left nothing behind.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TouchesArePointersOfTheirOwn) {
    auto* rec = Panel("Pad", root(), {0, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
    // The finger's id stays the same through all three phases, which is what joins them into one
    // gesture.
    Input::FeedTouch(3, engine::TouchPhase::Began, {50, 50});
    Step();
    Input::FeedTouch(3, engine::TouchPhase::Moved, {80, 50});
    Step();
    Input::FeedTouch(3, engine::TouchPhase::Ended, {90, 50});
    Step();
    // Unlike a mouse, a lifted finger hovers nowhere, so the gesture closes with "exit" although
    // it ended over the pad.
    EXPECT_EQ(rec->Kinds(), (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "end", "exit"}));
}

TEST_F(EventSystemTest, EventTriggerEntriesAddedAtRunTime) {
    auto* trigger = Panel("Strip", root(), {0, 0}, {200, 50})->gameObject()->AddComponent<engine::EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddListener(engine::EventTriggerType::Drag, [&](PointerEventData&) { seen.push_back("drag"); });
    trigger->AddListener(engine::EventTriggerType::EndDrag, [&](PointerEventData&) { seen.push_back("end"); });
    trigger->AddListener(engine::EventTriggerType::PointerClick, [&](PointerEventData&) { seen.push_back("click"); });
    Press({10, 10});
    MouseTo({60, 10});
    Release({60, 10});
    Press({10, 10});
    Release({10, 10});
    // The first gesture moves 50 pixels and so counts as a drag only; the second stays in place
    // and gives the one click.
    EXPECT_EQ(seen, (std::vector<std::string>{"drag", "end", "click"}));
}

TEST_F(EventSystemTest, WorldCollidersReceiveDownUpAndClickBehindTheUi) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform()->setPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    // The size is half the visible height, so 3 units fill the 300 pixels. The room at x = 1 is
    // then centred on pixel (300, 150), and its unit box covers 100 pixels each way.
    cam->orthographicSize = 1.5f;  // 300 pixels high: 100 pixels per unit, origin at (200, 150)
    engine::GameObject* room = engine::GameObject::Create("Room");
    room->transform()->setPosition({1, 0, 0});
    room->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    auto* rec = room->AddComponent<Recorder>();
    // Lies along the top from y = 250, clear of the room, so UI elsewhere on the screen does not
    // keep the world from being hit.
    Panel("Hud", root(), {0, 250}, {400, 50});
    Step();
    ASSERT_EQ(HitNames({300, 150}), std::vector<std::string>{"Room"});
    Press({300, 150});
    Release({301, 151});
    EXPECT_EQ(rec->Kinds(), (std::vector<std::string>{"enter", "down", "up", "click"}));
    // A UI panel over the room takes the hit first.
    Panel("Popup", root(), {250, 100}, {100, 100});
    Step();
    // The popup covers the same pixels as the room's box. The room stays in the list, but behind
    // it.
    EXPECT_EQ(HitNames({300, 150}), (std::vector<std::string>{"Popup", "Room"}));
}

TEST_F(EventSystemTest, SwitchingTheEventSystemOffTurnsUiInputOff) {
    auto* button = Panel("Button", root(), {0, 0}, {100, 100})->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press({50, 50});
    Release({50, 50});
    ASSERT_EQ(clicks, 1);
    engine::EventSystem* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // Both the press and the release are fed while it is off, so no half-finished gesture is
    // waiting when it comes back on.
    es->setEnabled(false);
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(clicks, 1);
    // Turning it off does not make another one appear.
    EXPECT_EQ(engine::EventSystem::current(), es);
    es->setEnabled(true);
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(clicks, 2);
    // No panel lies here, and the root canvas alone does not count as being under the pointer.
    MouseTo({300, 250});
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AClickThatSwitchesTheEventSystemOffEndsItsGestureAfterTheClick) {
    // As a button that opens a full-screen advertisement does.
    engine::Image* image = Panel("Button", root(), {0, 0}, {100, 100});
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // Sits on the same object as the button, so it shows whether the other handlers there are
    // still served once the button's listener has switched the system off.
    auto* recorder = image->gameObject()->AddComponent<Recorder>();
    MouseTo({50, 50});
    engine::EventSystem* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    button->onClick.AddListener([es] { es->setEnabled(false); });
    Press({50, 50});
    Release({50, 50});
    // The click is delivered to the end, and the hover is then closed with an "exit" instead of
    // being left open. The check below needs no further frame for this.
    EXPECT_EQ(recorder->Kinds(), (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(es->IsPointerOverGameObject());
    es->setEnabled(true);
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(recorder->Kinds().back(), "exit");  // clicked and switched off again
}

TEST_F(EventSystemTest, AClickThatSwitchesUiInputOffEndsItsGestureSafely) {
    // A button that puts up an overlay blocking the UI, as "Watch ad" does: the event system goes
    // off inside the click, while it is still working on that pointer. Freed memory is filled
    // with a pattern meanwhile, so touching the pointer's data after it is gone crashes here
    // rather than passing by luck.
    mallopt(M_PERTURB, 0xA5);
    struct Case {
        const char* name;
        bool finger;  // the window reports a left click as finger 0 too
    };
    for (const Case c : {Case{"mouse", false}, Case{"finger", true}}) {
        auto* button = Panel(std::string("Button-") + c.name, root(), {0, 0}, {100, 100})
                           ->gameObject()
                           ->AddComponent<engine::Button>();
        int clicks = 0;
        // Only the address matters: it names who is blocking, and the same address must be passed
        // again to lift the block.
        const int overlay = 0;
        // The listener refers to locals of this loop pass, so the button must not be clicked once
        // the pass is over. It is made inactive at the end for that reason, which also clears the
        // spot for the next case's button.
        button->onClick.AddListener([&] {
            ++clicks;
            engine::sdk_detail::BlockUiInput(&overlay, true);
        });
        // In the finger case the mouse and the touch report the same press in one frame, as two
        // pointers over one button. The count checked afterwards shows that they still make a
        // single click.
        auto press = [&](bool down) {
            Input::FeedMousePosition({50, 50});
            Input::FeedMouseButton(0, down);
            if (c.finger) Input::FeedTouch(0, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended, {50, 50});
            Step();
        };
        press(true);
        press(false);
        // Exactly one, even when two pointers end on the button in the frame that switches input
        // off.
        EXPECT_EQ(clicks, 1) << c.name;
        engine::EventSystem* es = engine::EventSystem::current();
        ASSERT_NE(es, nullptr);
        EXPECT_FALSE(es->enabled()) << c.name;
        // The overlay goes; input comes back, and the next click is an ordinary one.
        engine::sdk_detail::BlockUiInput(&overlay, false);
        // The check allows two frames for the event system to come back on after the block is
        // lifted.
        Step();
        Step();
        EXPECT_TRUE(es->enabled()) << c.name;
        press(true);
        press(false);
        EXPECT_EQ(clicks, 2) << c.name;
        // The second click has put the block up again. It must be lifted here, or the next case
        // would begin with input off.
        engine::sdk_detail::BlockUiInput(&overlay, false);
        Step();
        Step();
        button->gameObject()->SetActive(false);
    }
    // The fill pattern is a setting of the whole process, so it is switched off again for the
    // tests that follow.
    mallopt(M_PERTURB, 0);
}

TEST_F(EventSystemTest, ButtonListenersAndInteractable) {
    engine::Image* img = Panel("Button", root(), {0, 0}, {100, 100});
    auto* button = img->gameObject()->AddComponent<engine::Button>();
    std::vector<int> calls;
    // Adding a listener returns a handle, which is the way to remove that one later; the listener
    // added after it stays.
    const auto first = button->onClick.AddListener([&] { calls.push_back(1); });
    button->onClick.AddListener([&] { calls.push_back(2); });
    button->onClick.RemoveListener(first);
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(calls, std::vector<int>{2});
    button->interactable = false;
    // The colour is reached over several frames, so it can be compared only after the fade has run
    // out.
    Step(10);  // the disabled tint fades in over the fade duration
    EXPECT_EQ(img->tintColor(), button->colors.disabledColor);
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(calls, std::vector<int>{2});
    // Made clickable again first, so that the silence below comes from the emptied listener list
    // and not from the button being disabled.
    button->interactable = true;
    button->onClick.RemoveAllListeners();
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(calls, std::vector<int>{2});
    // A canvas group above that is not interactable disables the button too.
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    // The button's own flag is still true, so the answer comes from the group on the canvas above.
    // It is worked out when asked, without waiting for a frame.
    EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
