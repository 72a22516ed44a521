#pragma once
// Small builders shared by the scene builders: rect-transform objects, labels, panels and buttons.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui {

// A rect-transform object under `parent`, anchored at the fraction `anchor` of the parent, `size`
// large, `offset` from the anchor.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 offset = {0, 0});
// A root screen-space canvas scaled from a 1080 x 1920 portrait layout.
engine::Canvas* ScreenCanvas(engine::GameObject* object, int sortingOrder);
engine::Image* Panel(engine::RectTransform* rect, engine::Color color);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white());
// A coloured button with a centred caption; `onClick` runs on a click.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& caption,
                           engine::Color color, std::function<void()> onClick, int fontSize = 44);

}  // namespace game::ui
