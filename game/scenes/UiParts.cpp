/*
 * Builds UI pieces out of engine objects and hands back the part a screen needs later: a rect, a
 * button or a label. Rect creates each object, and Fill, built on Rect, stretches one over its
 * parent; Panel, Picture and Label then put a graphic on it, and the larger builders combine
 * these. Order of creation matters, because a later sibling is drawn over an earlier one. The
 * objects live in the scene tree, and this code keeps no state of its own, so ShadowOf and
 * ButtonCaption find their labels again by searching that tree.
 */
#include "game/scenes/UiParts.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/CanvasAdjuster.h"
#include "game/frame/TabButtonController.h"
#include "game/scenes/TextShadow.h"

namespace game::ui {

namespace {

// A label's shadow lies 3 units right of it and 4 below, since y grows upward.
constexpr engine::Vector2 kShadowOffset{3, -4};
constexpr float kButtonLip = 14;  // the raised part below a button's face

// The names are part of sprite paths: RaisedButton turns Premium into "ui/button_teal" and
// "ui/button_teal_pressed". A new style therefore needs a case here and both pictures.
const char* StyleName(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Action: return "amber";
    case ButtonStyle::Premium: return "teal";
    case ButtonStyle::Neutral: return "slate";
    case ButtonStyle::Danger: return "red";
    }
    // Reached only by a value outside the enumerators, which then looks like Action.
    return "amber";
}

// An empty name or a sprite that cannot be found gives the plain white sprite, so an image still
// shows as a block in its colour.
engine::SpritePtr SpriteOrWhite(const std::string& name) {
    engine::SpritePtr sprite = name.empty() ? nullptr : engine::Sprites::Get(name);
    return sprite ? sprite : engine::Sprites::White();
}

}  // namespace

// Both anchors sit on one point, which makes the size delta the real size and the position a plain
// distance from that point. Creating the object with a RectTransform from the start is what makes
// the cast below valid.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 offset) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchors(anchor, anchor);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(offset);
    return rect;
}

engine::RectTransform* Fill(const std::string& name, engine::Transform* parent, float left, float bottom, float right,
                            float top) {
    // The anchors, size and position given here are only placeholders: Stretch and the two offsets
    // below replace them.
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, {0, 0});
    rect->Stretch();
    rect->setOffsetMin({left, bottom});
    // The upper offset is measured from the parent's top right corner, so insets are negated: a
    // right inset of 16 becomes -16. A negative inset makes the rect reach beyond its parent,
    // which Window uses for its shadow.
    rect->setOffsetMax({-right, -top});
    return rect;
}

engine::Canvas* ScreenCanvas(engine::GameObject* object, int sortingOrder) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // The layout keeps its height on wide screens; on tall ones the adjuster makes it keep its
    // width instead, growing at the top and bottom.
    scaler->matchWidthOrHeight = 1;
    object->AddComponent<CanvasAdjuster>();
    return canvas;
}

engine::Image* Panel(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite, bool sliced, engine::Color color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteOrWhite(sprite);
    image->color = color;
    image->type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    // A sliced picture must stretch to its rect, and an empty name stands for a plain block that
    // should fill it, so neither keeps its proportions.
    image->preserveAspect = !sliced && !sprite.empty();
    return image;
}

engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize, engine::TextAnchor alignment,
                    engine::Color color) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Text takes no touches, so a label lying over a button does not get in the way of its face.
    label->raycastTarget = false;
    return label;
}

// The rect must already have its final place, because the shadow copies it once here. TextShadow
// later carries over text, font size, style, alignment and visibility, but not position, size or
// colour, so a label that is moved afterwards has to have its shadow moved too.
engine::Text* ShadowLabel(engine::RectTransform* rect, const std::string& text, int fontSize,
                          engine::TextAnchor alignment, engine::Color color, bool bold) {
    // The shadow is drawn first: a sibling just before the label.
    engine::RectTransform* shadowRect = Rect(rect->gameObject()->name() + "Shadow", rect->parent(), rect->anchorMin(),
                                             rect->sizeDelta(), rect->anchoredPosition() + kShadowOffset);
    // Rect put both anchors on anchorMin, which is wrong for a stretched label such as one made
    // with Fill. The real anchors and pivot are copied first, then size and position are set
    // again, as their meaning depends on them.
    shadowRect->SetAnchors(rect->anchorMin(), rect->anchorMax());
    shadowRect->setPivot(rect->pivot());
    shadowRect->setSizeDelta(rect->sizeDelta());
    shadowRect->setAnchoredPosition(rect->anchoredPosition() + kShadowOffset);
    // The new shadow is the last child until this moves it to the label's index, pushing the label
    // one up: a label at 2 of 0 to 2 gets its shadow at 2 and ends at 3.
    shadowRect->SetSiblingIndex(rect->GetSiblingIndex());
    engine::Text* shadow = Label(shadowRect, text, fontSize, alignment, colors::Ink.WithAlpha(0.85f));
    engine::Text* label = Label(rect, text, fontSize, alignment, color);
    if (bold) {
        label->fontStyle = engine::FontStyle::Bold;
        shadow->fontStyle = engine::FontStyle::Bold;
    }
    auto* follow = shadowRect->gameObject()->AddComponent<TextShadow>();
    follow->source = label;
    follow->shadow = shadow;
    return label;
}

// Searches the label's siblings for a TextShadow whose source is this label, so the match does not
// depend on names. A null label, a label without a parent or one made by plain Label gives null.
engine::Text* ShadowOf(const engine::Text* label) {
    engine::Transform* parent = label ? label->transform()->parent() : nullptr;
    if (!parent) return nullptr;
    for (engine::Transform* sibling : parent->children())
        if (auto* shadow = sibling->gameObject()->GetComponent<TextShadow>(); shadow && shadow->source.get() == label)
            return shadow->shadow.get();
    return nullptr;
}

// The shadow needs the same settings because TextShadow does not copy them. Set the font size
// before this call, since it becomes the upper limit: a label of 38 with a minimum of 24 may take
// any size from 24 to 38. A null label is skipped, as is a missing shadow.
void BestFit(engine::Text* label, int minSize) {
    for (engine::Text* text : {label, ShadowOf(label)}) {
        if (!text) continue;
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = minSize;
        text->resizeTextMaxSize = text->fontSize;
    }
}

// The caption is a plain Label in a child named "Text", without a shadow, so ButtonCaption, which
// looks for "Caption", returns null for this button. An empty onClick adds no listener.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& caption,
                           engine::Color color, std::function<void()> onClick, int fontSize) {
    engine::RectTransform* rect = Rect(name, parent, anchor, size, offset);
    engine::Image* background = Panel(rect, color);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = background;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    engine::RectTransform* text = Rect("Text", rect, {0.5f, 0.5f}, size);
    Label(text, caption, fontSize, engine::TextAnchor::MiddleCenter, engine::Color::white());
    return button;
}

engine::Button* RaisedButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 offset, const std::string& caption,
                             ButtonStyle style, std::function<void()> onClick, const std::string& icon) {
    const std::string sprite = std::string("ui/button_") + StyleName(style);
    engine::RectTransform* rect = Rect(name, parent, anchor, size, offset);
    engine::Image* face = Picture(rect, sprite, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // Pressing swaps the whole face sprite instead of tinting it, so the pressed picture itself
    // has to show the button sunk.
    button->transition = engine::Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite = engine::Sprites::Get(sprite + "_pressed");
    if (onClick) button->onClick.AddListener(std::move(onClick));
    float captionLeft = 16;
    if (!icon.empty()) {
        // The icon is sized to the face above the lip. For a button 120 high, side is 120 - 14 -
        // 22 = 84; the icon is centred at x 70, covering 28 to 112, and raised by 7, half the lip.
        // The caption then starts at 36 + 84 = 120, leaving a gap of 8.
        const float side = size.y - kButtonLip - 22;
        engine::RectTransform* iconRect = Rect("Icon", rect, {0, 0.5f}, {side, side}, {28 + side / 2, kButtonLip / 2});
        Picture(iconRect, icon);
        captionLeft = 36 + side;
    }
    // The bottom inset keeps the caption centred on the face and off the lip. The child name
    // "Caption" is what ButtonCaption searches for.
    ShadowLabel(Fill("Caption", rect, captionLeft, kButtonLip, 16, 0), caption, type::Button,
                engine::TextAnchor::MiddleCenter, engine::Color::white(), true);
    return button;
}

// Finds the child by its name, so it also works for a TabButton. Null comes back for a null button
// or one without that child. Write text to this label only; its shadow follows.
engine::Text* ButtonCaption(const engine::Button* button) {
    if (!button) return nullptr;
    engine::Transform* caption = button->transform()->Find("Caption");
    return caption ? caption->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::RectTransform* Window(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 offset) {
    engine::RectTransform* holder = Rect(name, parent, anchor, size, offset);
    // Negative insets let the shadow stick out 34 units on each side, 52 below and 22 above, so a
    // window of 800 x 1000 casts one of 868 x 1074. It is made before the frame, which therefore
    // covers its middle.
    Picture(Fill("Shadow", holder, -34, -52, -34, -22), "ui/shadow", true);
    Picture(Fill("Frame", holder), "ui/window", true);
    return holder;
}

engine::Text* TitleRibbon(engine::RectTransform* window, const std::string& title, float width) {
    // Centred 18 units above the window's top edge, the ribbon's 112 units of height reach from 38
    // below the edge to 74 above it. Leave that room free at the top of the content.
    engine::RectTransform* ribbon = Rect("Ribbon", window, {0.5f, 1}, {width, 112}, {0, 18});
    Picture(ribbon, "ui/ribbon", true);
    return ShadowLabel(Fill("Title", ribbon, 70, 26, 70, 8), title, type::Title, engine::TextAnchor::MiddleCenter,
                       engine::Color::white(), true);
}

engine::RectTransform* Well(const std::string& name, engine::Transform* parent, float left, float bottom, float right,
                            float top) {
    engine::RectTransform* well = Fill(name, parent, left, bottom, right, top);
    Picture(well, "ui/slot", true);
    return well;
}

engine::Text* Counter(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size,
                      engine::Vector2 offset, const std::string& icon, engine::Color numberColor) {
    engine::RectTransform* pill = Rect(name, parent, anchor, size, offset);
    Picture(pill, "ui/pill", true);
    // The icon is a little taller than the pill and hangs over its left end. With a height of 60,
    // side is 69 and the icon covers about -10 to 59, while the number's area starts at 62.
    const float side = size.y * 1.15f;
    Picture(Rect("Icon", pill, {0, 0.5f}, {side, side}, {side * 0.35f, 0}), icon);
    return ShadowLabel(Fill("Value", pill, side * 0.9f, 4, 24, 0), "0", type::Number, engine::TextAnchor::MiddleCenter,
                       numberColor, true);
}

// Siblings added after this layer are drawn above it, so create it before the window it belongs
// to.
engine::Image* DimBackground(engine::Transform* parent) {
    engine::Image* dim = Panel(Fill("Dim", parent), colors::Dim);
    dim->raycastTarget = true;
    return dim;
}

engine::RectTransform* ScrollList(engine::RectTransform* view, engine::RectOffset padding, float spacing) {
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    engine::RectTransform* viewport = Fill("Viewport", view, 10, 14, 10, 14);
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // An image with no colour is invisible but still takes touches, so a drag can start in the
    // gaps between items as well.
    Panel(viewport, engine::Color{0, 0, 0, 0})->raycastTarget = true;
    engine::RectTransform* content = Rect("Content", viewport, {0, 1}, {0, 0});
    // The content spans the viewport's width and hangs from its top edge. The size is set to zero
    // again after the anchors change, so the width equals the viewport's, while the fitter below
    // sets the height from the stacked children.
    content->SetAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = padding;
    layout->spacing = spacing;
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = viewport;
    return content;
}

engine::Button* TabButton(engine::Transform* bar, const std::string& name, const std::string& caption,
                          engine::Vector2 size, float x, const std::string& icon) {
    engine::RectTransform* rect = Rect(name, bar, {0.5f, 0}, size, {x, 0});
    // With the pivot at the bottom centre the tab stands on the bar's base line whatever its
    // height. The position is set again because it is measured to the pivot.
    rect->setPivot({0.5f, 0});
    rect->setAnchoredPosition({x, 0});
    engine::Image* face = Picture(rect, "ui/tab_inactive_right", true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The button changes no look of its own, so it does not compete with the controller for the
    // face image. The tab starts with the inactive right sprite.
    button->transition = engine::Selectable::Transition::None;
    auto* look = rect->gameObject()->AddComponent<TabButtonController>();
    look->_buttonImage = face;
    look->_activeSprite = engine::Sprites::Get("ui/tab_active");
    look->_inactiveLeftSprite = engine::Sprites::Get("ui/tab_inactive_left");
    look->_inactiveRightSprite = engine::Sprites::Get("ui/tab_inactive_right");
    float captionLeft = 16;
    if (!icon.empty()) {
        // The icon covers x 34 to 106, so the caption starts at 110.
        Picture(Rect("Icon", rect, {0, 0.5f}, {72, 72}, {70, 4}), icon)->raycastTarget = false;
        captionLeft = 110;
    }
    // Without an icon both side insets are 16, which centres the caption on the tab; with one they
    // are 110 and 20.
    ShadowLabel(Fill("Caption", rect, captionLeft, 10, captionLeft == 16 ? 16 : 20, 10), caption, type::Body,
                engine::TextAnchor::MiddleCenter, colors::Cream, true);
    return button;
}

engine::Button* CloseButton(engine::Transform* window, std::function<void()> onClick) {
    engine::RectTransform* rect = Rect("CloseButton", window, {1, 1}, {104, 104}, {-34, -34});
    engine::Image* face = Picture(rect, "ui/button_round");
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The handler is added without a check for an empty one, which TextButton and RaisedButton
    // make.
    button->onClick.AddListener(std::move(onClick));
    Picture(Rect("Icon", rect, {0.5f, 0.5f}, {56, 56}, {0, 4}), "ui/close")->raycastTarget = false;
    return button;
}

engine::Button* BackArrowButton(engine::Transform* window, std::function<void()> onClick) {
    engine::RectTransform* rect = Rect("BackArrow", window, {0, 1}, {104, 104}, {34, -34});
    engine::Image* face = Picture(rect, "ui/button_round");
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    engine::RectTransform* icon = Rect("Icon", rect, {0.5f, 0.5f}, {60, 60}, {-2, 4});
    icon->setLocalEulerAngles({0, 0, 180});  // the arrow picture points right
    Picture(icon, "ui/arrow")->raycastTarget = false;
    return button;
}

}  // namespace game::ui
