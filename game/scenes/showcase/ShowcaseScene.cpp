/*
 * Builds a one-screen test of the UI toolkit entirely in code and registers the builder under the
 * scene name "EngineShowcase". The camera, event system and scaled canvas come first; the widgets
 * are then hung on the canvas's transform, with the scroll view last. Picture puts an image on a
 * rectangle and hands it back, so that a caller can go on to set its type or fill. A click travels
 * from the button's onClick through a captured pointer to ShowcaseButton, which changes the
 * caption, the face colour and the radial fill.
 */
#include "game/scenes/showcase/ShowcaseScene.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using ui::Label;
using ui::Rect;

// The layout is authored for a 540 x 960 portrait screen.
constexpr Vector2 kReference{540, 960};

// An empty sprite name skips the lookup. That case and a lookup that yields null both end with the
// white sprite, so the rectangle shows as a plain block of `color`. With a real sprite the colour
// acts as a tint, and white leaves the picture as drawn.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, Color color) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->sprite = sprite.empty() ? nullptr : engine::Sprites::Get(sprite);
    if (!img->sprite) img->sprite = engine::Sprites::White();
    img->color = color;
    return img;
}

// Counts clicks on the showcase button and shows them on its label and in its colour.
class ShowcaseButton : public engine::Component {
public:
    // These three references are set by BuildShowcase after the component is added. OnClick tests
    // each one before use, so an unset reference just leaves out its part of the reaction.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Image> radial;
    int clicks = 0;
    void OnClick() {
        ++clicks;
        if (label) label->text = "Clicked " + std::to_string(clicks);
        // Odd clicks give green and even clicks give blue. The blue is the same value
        // BuildShowcase gives the face, so the second click restores the starting look.
        if (face) face->color = clicks % 2 == 1 ? Color::FromRgba8(60, 170, 90) : Color::FromRgba8(70, 110, 200);
        // Steps by one eighth and wraps. From the starting 0.625 the clicks give 0.75, 0.875, 1.0
        // and then 0.125. Eighths are exact in binary floating point, so the sum lands on 1.0
        // precisely and the comparison needs no tolerance.
        if (radial) radial->fillAmount = radial->fillAmount >= 1.0f ? 0.125f : radial->fillAmount + 0.125f;
    }
};

// Nests three rectangles: the view carries the ScrollRect, the viewport clips, and the content
// grows with its rows and is what moves. Row positions come from the layout group, so the rows are
// created with a zero position.
void BuildScrollView(engine::Transform* canvas) {
    RectTransform* view = Rect("ScrollView", canvas, {0.5f, 0}, {480, 380}, {0, 220});
    Picture(view, "", Color::FromRgba8(30, 34, 40));
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;

    RectTransform* viewport = Rect("Viewport", view, {0, 0}, {0, 0}, {0, 0});
    viewport->Stretch();
    // Insets the stretched viewport by 8 units on each side, so the 480 x 380 view leaves a window
    // of 464 x 364.
    viewport->setOffsetMin({8, 8});
    viewport->setOffsetMax({-8, -8});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    Picture(viewport, "", Color::FromRgba8(40, 44, 52));

    RectTransform* content = Rect("Content", viewport, {0, 1}, {0, 0}, {0, 0});
    // Anchored along the viewport's top edge with a pivot at its own top, the content takes the
    // viewport's width and grows downwards, so row 1 starts at the top.
    content->SetAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {6, 6, 6, 6};
    layout->spacing = 4;
    // Without this the group could share spare height among the rows instead of keeping each at
    // its preferred 40.
    layout->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    // Sets the content's height from its rows: 30 x 40, plus 29 gaps of 4, plus 12 of padding,
    // makes 1328. Against a 364 window that leaves 964 units to scroll. Without the fitter the
    // height would stay at the zero set above.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    scroll->content = content;
    scroll->viewport = viewport;
    for (int i = 1; i <= 30; ++i) {
        // Pads the object name to two digits, "Row01" to "Row30", so names sort in row order; the
        // visible caption uses the plain number.
        const std::string id = (i < 10 ? "0" : "") + std::to_string(i);
        RectTransform* row = Rect("Row" + id, content, {0, 1}, {0, 40}, {0, 0});
        Picture(row, "", i % 2 ? Color::FromRgba8(58, 64, 76) : Color::FromRgba8(50, 56, 66));
        // The layout group and the fitter work from this preferred height, so a change here also
        // changes the scroll length.
        row->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(40);
        RectTransform* text = Rect("Text", row, {0, 0}, {0, 0}, {0, 0});
        text->Stretch();
        text->setOffsetMin({12, 0});
        Label(text, "Row " + std::to_string(i) + (i % 5 == 0 ? " <color=#FFCC33>*</color>" : ""), 22,
              TextAnchor::MiddleLeft, Color::FromRgba8(225, 228, 235));
    }
}

void BuildShowcase(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color::FromRgba8(18, 20, 24);

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // Created with a RectTransform because the children's anchors are resolved against the
    // canvas's rectangle.
    engine::GameObject* canvasObject = engine::GameObject::CreateWith<RectTransform>("ShowcaseCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    // Weighs width and height equally when the screen's shape differs from the reference. A 1080 x
    // 1920 screen has the ratio 2 both ways, so the layout is doubled.
    scaler->matchWidthOrHeight = 0.5f;
    engine::Transform* canvas = canvasObject->transform();

    // Created before the other widgets so that it is drawn behind them.
    RectTransform* background = Rect("Background", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    background->Stretch();
    Picture(background, "", Color::FromRgba8(24, 27, 32));

    Label(Rect("Title", canvas, {0.5f, 1}, {500, 60}, {0, -50}),
          "<b>Engine</b> <color=#FFCC33>showcase</color>", 40, TextAnchor::MiddleCenter, Color::white());
    Label(Rect("Subtitle", canvas, {0.5f, 1}, {500, 70}, {0, -110}),
          "Rich text: <b>bold</b>, <color=#66CCFF>colour</color>, <size=28>size</size><br>and a second line", 20,
          TextAnchor::MiddleCenter, Color::FromRgba8(200, 204, 212));

    // Pictures from the sprite folders, and a plain tinted one.
    Picture(Rect("Panel", canvas, {0.5f, 1}, {150, 110}, {-170, -230}), "ui/panel", Color::white())->type =
        engine::Image::Type::Sliced;
    // The coin keeps its own proportions inside the 80 x 80 box.
    Picture(Rect("Coin", canvas, {0.5f, 1}, {80, 80}, {0, -230}), "ui/coin", Color::white())->preserveAspect = true;
    Picture(Rect("Tinted", canvas, {0.5f, 1}, {110, 110}, {170, -230}), "", Color::FromRgba8(200, 80, 70));

    // The radial fill.
    engine::Image* radial = Picture(Rect("Radial", canvas, {0.5f, 1}, {120, 120}, {-150, -400}), "ui/button_round",
                                    Color::FromRgba8(250, 190, 60));
    // The fill method, origin and amount take effect only with the Filled type. The amount 0.625
    // is five eighths of a turn, or 225 degrees measured from the top.
    radial->type = engine::Image::Type::Filled;
    radial->fillMethod = engine::Image::FillMethod::Radial360;
    radial->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
    radial->fillAmount = 0.625f;
    Label(Rect("RadialLabel", canvas, {0.5f, 1}, {160, 30}, {-150, -480}), "Radial 360", 18, TextAnchor::MiddleCenter,
          Color::FromRgba8(200, 204, 212));

    // The button: each click changes its caption and colour.
    RectTransform* buttonRect = Rect("Button", canvas, {0.5f, 1}, {200, 70}, {110, -400});
    engine::Image* face = Picture(buttonRect, "", Color::FromRgba8(70, 110, 200));
    auto* button = buttonRect->gameObject()->AddComponent<engine::Button>();
    RectTransform* labelRect = Rect("Label", buttonRect, {0.5f, 0.5f}, {0, 0}, {0, 0});
    labelRect->Stretch();
    engine::Text* label = Label(labelRect, "Press me", 26, TextAnchor::MiddleCenter, Color::white());
    auto* behaviour = buttonRect->gameObject()->AddComponent<ShowcaseButton>();
    behaviour->label = label;
    behaviour->face = face;
    behaviour->radial = radial;
    // The listener holds a plain pointer. The button and the behaviour sit on the same game
    // object, so they are destroyed together.
    button->onClick.AddListener([behaviour] { behaviour->OnClick(); });

    BuildScrollView(canvas);
}

}  // namespace

void RegisterShowcaseScene() { engine::SceneManager::RegisterBuilder("EngineShowcase", &BuildShowcase); }

}  // namespace game
