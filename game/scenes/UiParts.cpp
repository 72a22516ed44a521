#include "game/scenes/UiParts.h"

#include "engine/ui/CanvasScaler.h"

namespace game::ui {

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 offset) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchors(anchor, anchor);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(offset);
    return rect;
}

engine::Canvas* ScreenCanvas(engine::GameObject* object, int sortingOrder) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

engine::Image* Panel(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize, engine::TextAnchor alignment,
                    engine::Color color) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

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

}  // namespace game::ui
