/*
 * Plays the part of a user on the canvas widgets: pointer, button and wheel states are fed to
 * Input, frames are stepped so that the widgets act on them, and the widgets' public state is then
 * read back. A fed state is followed by a Step before its effect is checked. Pointer positions can
 * be read straight off the layout: a rect made under the root at (100, 100) is hit from screen
 * point (100, 100) on. The image fill and size tests need no frames and ask the Image directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Image;
using engine::Input;
using engine::RectTransform;
using engine::Vector2;

class WidgetTest : public ui_test::UiFixture {
protected:
    engine::Image* Panel(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
        return Make(name, parent, at, size)->gameObject()->AddComponent<engine::Image>();
    }
    // Presses at `from`, moves in equal parts and releases at `to`, with a frame after each change
    // so that the widget sees a press, a series of moves and a release. The last part has a Lerp
    // factor of exactly 1, so the pointer ends on `to`. `steps` must be at least 1 for the pointer
    // to move at all.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Input::FeedMousePosition(from);
        Input::FeedMouseButton(0, true);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Input::FeedMousePosition(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Step();
        }
        Input::FeedMouseButton(0, false);
        Step();
    }
    // Press and release go into separate frames; fed within one frame, the button would already be
    // up when the frame runs.
    void Click(Vector2 p) {
        Input::FeedMousePosition(p);
        Input::FeedMouseButton(0, true);
        Step();
        Input::FeedMouseButton(0, false);
        Step();
    }

    // A 100 x 100 view at (100, 100) over a 100 x 400 content whose top starts at the view's top.
    engine::ScrollRect* ScrollView(engine::ScrollRect::MovementType type) {
        engine::Image* view = Panel("View", root(), {100, 100}, {100, 100});
        view->gameObject()->AddComponent<engine::RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        RectTransform* content = Make("Content", view->transform(), {}, {100, 400});
        // Anchor and pivot both move to the top-left, so anchoredPosition.y becomes the distance
        // scrolled: 0 shows the top and 400 - 100 = 300 the bottom. The position is measured from
        // anchor and pivot, which is why it is set after them.
        content->SetAnchors({0, 1}, {0, 1});
        content->setPivot({0, 1});
        content->setAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = type;
        return scroll;
    }
};

TEST_F(WidgetTest, ScrollRectNormalizedPositionReadsAndMovesTheContent) {
    engine::ScrollRect* scroll = ScrollView(engine::ScrollRect::MovementType::Clamped);
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // showing the top
    scroll->setVerticalNormalizedPosition(0);
    // The normalized position runs against the content's y: y = (1 - n) * 300, so 0 gives 300 and
    // 0.5 gives 150.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 300, 1e-3);  // showing the bottom
    scroll->setNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 150, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4);

    std::vector<float> reported;
    scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v.y); });
    // Without inertia the content stays where the drag leaves it, so the exact position can be
    // checked after the release.
    scroll->inertia = false;
    // Up by 40 in steps of 10: the drag starts at the first step (the threshold), so the
    // content follows the remaining 30.
    Drag({150, 150}, {150, 190}, 4);
    // From the 150 set above, the 30 that count bring it to 180, which is reported as (300 - 180)
    // / 300 = 0.4.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 180, 1e-3);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), (300.0f - 180) / 300, 1e-4);
    // Clamped: dragging far past the end stops at it.
    Drag({150, 110}, {150, 300}, 4);
    // The steps are 47.5 each, and the three after the threshold would carry the content from 180
    // to 322.5. The pointer leaves the view on the way, and the drag goes on regardless.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 300, 1e-3);
}

TEST_F(WidgetTest, AWheelNotchScrollsAboutALine) {
    engine::ScrollRect* scroll = ScrollView(engine::ScrollRect::MovementType::Clamped);
    // The wheel acts on what lies under the pointer, so the pointer is put inside the view first.
    Input::FeedMousePosition({150, 150});
    Step();
    // One notch towards the player (the wheel reports -1) shows what lies below: about a line of
    // the reference layout's text, as desktop toolkits scroll.
    Input::FeedScroll({0, -1});
    Step();
    const float notch = scroll->content->anchoredPosition().y;
    EXPECT_GE(notch, 40);
    EXPECT_LE(notch, 80);
    Input::FeedScroll({0, 1});
    Step();
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 1e-3);
    // The sensitivity scales the step; a fling of the wheel stops at the end.
    scroll->scrollSensitivity = 2;
    Input::FeedScroll({0, -1});
    Step();
    // Twice a notch is at most 160 by the bounds above, well short of the end at 300, so clamping
    // cannot hide a wrong step.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 2 * notch, 1e-3);
    // Twenty notches at double sensitivity ask for at least 20 * 2 * 40 = 1600, far beyond the 300
    // there is.
    Input::FeedScroll({0, -20});
    Step();
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 300, 1e-3);
}

TEST_F(WidgetTest, ElasticContentSpringsBackAndInertiaCoasts) {
    engine::ScrollRect* scroll = ScrollView(engine::ScrollRect::MovementType::Elastic);
    scroll->inertia = false;
    Step();
    Drag({150, 150}, {150, 100}, 5);  // pulls down past the top: rubber band
    const float pulled = scroll->content->anchoredPosition().y;
    // A negative y means the content's top has come down below the view's top, which a Clamped
    // view would not allow.
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -50);  // less than the finger moved
    Step(120);
    // The spring works with inertia off as well. The tolerance of half a pixel allows for a return
    // that closes in gradually.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 0.5f);

    scroll->inertia = true;
    Drag({150, 110}, {150, 160}, 2);
    // Taken right after the release, so that any further movement comes from the coasting and not
    // from the pointer.
    const float released = scroll->content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Step(10);
    EXPECT_GT(scroll->content->anchoredPosition().y, released);  // still moving after release
    Step(600);
    // An exact comparison: the slowing down has to end at zero, not just come near it.
    EXPECT_EQ(scroll->velocity().y, 0);
    scroll->StopMovement();
}

TEST_F(WidgetTest, SliderValueClampsRoundsAndFollowsThePointer) {
    RectTransform* area = Make("Slider", root(), {100, 100}, {200, 20});
    area->gameObject()->AddComponent<Image>();
    auto* slider = area->gameObject()->AddComponent<engine::Slider>();
    RectTransform* fillArea = Make("FillArea", area, {0, 0}, {200, 20});
    // With a zero size delta the fill's size comes from its anchors alone. The slider moves
    // anchorMax.x to the normalized value, so 15 between 10 and 20 fills half the area.
    RectTransform* fill = Make("Fill", fillArea, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    slider->fillRect = fill;
    slider->minValue = 10;
    slider->maxValue = 20;
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->setValue(15);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
    slider->setValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    slider->SetValueWithoutNotify(12);
    // The listener gets the clamped 20 and not the 99 asked for, and hears nothing of the silent
    // change to 12.
    EXPECT_EQ(changes, (std::vector<float>{15, 20}));
    slider->wholeNumbers = true;
    slider->setValue(12.6f);
    EXPECT_FLOAT_EQ(slider->value(), 13);
    Click({150, 110});  // a quarter of the way along: 12.5, rounded half to even
    EXPECT_FLOAT_EQ(slider->value(), 12);
    Drag({150, 110}, {290, 110}, 3);
    // Pointer x 290 is (290 - 100) / 200 = 0.95 of the way, which is 19.5, and the even neighbour
    // is 20.
    EXPECT_FLOAT_EQ(slider->value(), 20);
}

TEST_F(WidgetTest, TogglesInAGroupLeaveOneOn) {
    engine::GameObject* groupObject = engine::GameObject::CreateWith<RectTransform>("Group", root());
    auto* group = groupObject->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Image* img = Panel("T" + std::to_string(i), root(), {i * 100.0f, 0}, {50, 50});
        auto* t = img->gameObject()->AddComponent<engine::Toggle>();
        // The state is set before the toggle joins the group, so the group starts with just the
        // first one on and no listener is told.
        t->SetIsOnWithoutNotify(i == 0);
        t->setGroup(group);
        toggles.push_back(t);
    }
    std::vector<bool> first;
    toggles[0]->onValueChanged.AddListener([&](bool on) { first.push_back(on); });
    Click({125, 25});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // Switching on the second toggle switches off the first through the group, and the first one's
    // listener hears of it exactly once.
    EXPECT_EQ(first, std::vector<bool>{false});
    Click({125, 25});  // the only one on cannot be switched off
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    Click({125, 25});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SpriteSwapShowsThePressedAndDisabledSprites) {
    Image* img = Panel("Button", root(), {0, 0}, {100, 100});
    img->sprite = engine::Sprites::White();
    auto* button = img->gameObject()->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::SpriteSwap;
    auto pressed = engine::Sprites::FromTexture(engine::Texture::Create(2, 2, 0xFF0000FFu));
    auto disabled = engine::Sprites::FromTexture(engine::Texture::Create(2, 2, 0x808080FFu));
    button->spriteState.pressedSprite = pressed;
    button->spriteState.disabledSprite = disabled;
    Input::FeedMousePosition({50, 50});
    Input::FeedMouseButton(0, true);
    Step();
    EXPECT_EQ(img->activeSprite(), pressed);
    Input::FeedMouseButton(0, false);
    Step();
    // The swap leaves img->sprite untouched and just changes what activeSprite gives, so the
    // release brings back the white sprite even with the pointer still over the button.
    EXPECT_EQ(img->activeSprite(), img->sprite);
    button->interactable = false;
    Step();
    EXPECT_EQ(img->activeSprite(), disabled);
}

TEST_F(WidgetTest, FilledImagesShowThePartTheirMethodAndOriginSay) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vector2> filled, empty;  // points of the rect, 0..1 each way
    };
    // The origin number is read according to the method: 0 is the bottom for Vertical and
    // Radial360 but the bottom-left corner for Radial90. For example, 0.3 from the right fills x
    // above 0.7, so 0.9 is in and 0.6 is out. A clockwise sweep from the bottom climbs the left
    // side first, which is why half of it fills the left half.
    const Case cases[] = {
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.3f, {{0.9f, 0.5f}}, {{0.6f, 0.5f}}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0, true, 0.5f, {{0.5f, 0.2f}}, {{0.5f, 0.8f}}},
        {"360 from the top, clockwise", Image::FillMethod::Radial360, 2, true, 0.25f, {{0.8f, 0.8f}}, {{0.2f, 0.8f}, {0.8f, 0.2f}}},
        {"360 from the top, anticlockwise", Image::FillMethod::Radial360, 2, false, 0.25f, {{0.2f, 0.8f}}, {{0.8f, 0.8f}}},
        {"360 from the bottom, half", Image::FillMethod::Radial360, 0, true, 0.5f, {{0.2f, 0.5f}}, {{0.8f, 0.5f}}},
        {"180 from the bottom, clockwise", Image::FillMethod::Radial180, 0, true, 0.5f, {{0.2f, 0.5f}}, {{0.8f, 0.5f}}},
        {"90 from the bottom-left, clockwise", Image::FillMethod::Radial90, 0, true, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        {"90 from the bottom-left, anticlockwise", Image::FillMethod::Radial90, 0, false, 0.5f, {{0.8f, 0.2f}}, {{0.2f, 0.8f}}},
    };
    Image* img = Panel("Fill", root(), {0, 0}, {100, 100});
    img->type = Image::Type::Filled;
    for (const Case& c : cases) {
        // One image serves all the cases, so each case sets all four fill fields and the trace
        // names the case that failed.
        SCOPED_TRACE(c.name);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        for (Vector2 p : c.filled) EXPECT_TRUE(img->IsFilledAt(p)) << p.x << "," << p.y;
        for (Vector2 p : c.empty) EXPECT_FALSE(img->IsFilledAt(p)) << p.x << "," << p.y;
    }
    img->fillAmount = 0;
    EXPECT_FALSE(img->IsFilledAt({0.5f, 0.5f}));
    img->fillAmount = 1;
    // The last case's anticlockwise quarter sweep from the bottom edge is still set. This point
    // lies almost at its end, so a sweep that stopped a little short of full would miss it.
    EXPECT_TRUE(img->IsFilledAt({0.01f, 0.99f}));
}

TEST_F(WidgetTest, NativeSizeAndPreferredSizeComeFromTheSprite) {
    // Starts at 10 x 10, so neither expected side can be right without SetNativeSize having
    // resized it.
    Image* img = Panel("Icon", root(), {0, 0}, {10, 10});
    auto sprite = engine::Sprites::FromTexture(engine::Texture::Create(64, 32, 0xFFFFFFFFu), {0.5f, 0.5f}, 200);
    img->sprite = sprite;
    img->SetNativeSize();
    // 200 texels per unit draw at half size on a canvas of 100 pixels per unit.
    EXPECT_NEAR(img->rectTransform()->rect().width, 32, 1e-4);
    EXPECT_NEAR(img->rectTransform()->rect().height, 16, 1e-4);
    EXPECT_NEAR(img->preferredWidth(), 32, 1e-4);
}

}  // namespace
