#pragma once
// The builders every scene shares, so that every screen has one look: warm framed windows with a
// drop shadow and a title ribbon, raised buttons with a pressed state, inset item wells, counters
// with their icon, and labels with a drop shadow. Sizes are units of the 1080 x 1920 portrait
// layout.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui {

// The palette.
namespace colors {
inline constexpr engine::Color Cream = engine::Color::FromRgba8(248, 236, 212);
inline constexpr engine::Color Parchment = engine::Color::FromRgba8(226, 204, 168);
inline constexpr engine::Color Ink = engine::Color::FromRgba8(36, 20, 11);
inline constexpr engine::Color Amber = engine::Color::FromRgba8(255, 190, 80);
inline constexpr engine::Color Teal = engine::Color::FromRgba8(91, 224, 208);
inline constexpr engine::Color Danger = engine::Color::FromRgba8(232, 87, 74);
inline constexpr engine::Color Healthy = engine::Color::FromRgba8(124, 207, 76);
inline constexpr engine::Color Dim = engine::Color::FromRgba8(8, 4, 2, 170);
}  // namespace colors

// Font sizes.
namespace type {
inline constexpr int Title = 60;
inline constexpr int Heading = 50;
inline constexpr int Body = 38;
inline constexpr int Button = 44;
inline constexpr int Number = 46;
inline constexpr int Small = 30;
}  // namespace type

enum class ButtonStyle { Action, Premium, Neutral, Danger };

// A rect-transform object under `parent`, anchored at the fraction `anchor` of the parent, `size`
// large, `offset` from the anchor.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 offset = {0, 0});
// A rect that fills its parent less the insets (left, bottom, right, top).
engine::RectTransform* Fill(const std::string& name, engine::Transform* parent, float left = 0, float bottom = 0,
                            float right = 0, float top = 0);
// A root screen-space canvas scaled from a 1080 x 1920 portrait layout.
engine::Canvas* ScreenCanvas(engine::GameObject* object, int sortingOrder);
engine::Image* Panel(engine::RectTransform* rect, engine::Color color);
// A picture from assets/sprites ("ui/coin"); nine-sliced when `sliced`.
engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite, bool sliced = false,
                       engine::Color color = engine::Color::white());
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white());
// A label with a dark drop shadow, bold when asked; the returned label is the one to write.
engine::Text* ShadowLabel(engine::RectTransform* rect, const std::string& text, int fontSize,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                          engine::Color color = colors::Cream, bool bold = false);
// The drop shadow of a label made by ShadowLabel, or null.
engine::Text* ShadowOf(const engine::Text* label);
// The label (and its shadow) takes the largest size from its own down to `minSize` at which its
// whole text fits its rect, wrapping as it does: messages whose length the panel cannot know.
void BestFit(engine::Text* label, int minSize);
// A coloured button with a centred caption; `onClick` runs on a click.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset, const std::string& caption,
                           engine::Color color, std::function<void()> onClick, int fontSize = 44);
// A raised rounded button that sinks when pressed, with an optional icon before its caption.
engine::Button* RaisedButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 offset, const std::string& caption,
                             ButtonStyle style, std::function<void()> onClick, const std::string& icon = "");
// The caption label of a raised button.
engine::Text* ButtonCaption(const engine::Button* button);
// A framed window with its drop shadow; returns the window's rect (its content goes inside it).
engine::RectTransform* Window(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 offset = {0, 0});
// A title ribbon across the top edge of a window; returns its title label.
engine::Text* TitleRibbon(engine::RectTransform* window, const std::string& title, float width = 620);
// A darker inset area inside a window.
engine::RectTransform* Well(const std::string& name, engine::Transform* parent, float left, float bottom, float right,
                            float top);
// A counter pill with its icon and a bold number; returns the number's label.
engine::Text* Counter(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size,
                      engine::Vector2 offset, const std::string& icon, engine::Color numberColor);
// A full-screen dark layer that also stops touches from reaching what lies under it.
engine::Image* DimBackground(engine::Transform* parent);
// A vertical scroll list over `view`: a masked viewport and a content that stacks its children
// from the top and grows with them. The scroll rect goes on `view`; returns the content.
engine::RectTransform* ScrollList(engine::RectTransform* view, engine::RectOffset padding, float spacing);
// One tab of a tab bar, standing on the bar's base line at `x`, with the looks of the three tab
// states, its caption and, when given, an icon before it.
engine::Button* TabButton(engine::Transform* bar, const std::string& name, const std::string& caption,
                          engine::Vector2 size, float x, const std::string& icon = "");
// The round close button on a window's top right corner.
engine::Button* CloseButton(engine::Transform* window, std::function<void()> onClick);
// The round back arrow on a window's top left corner.
engine::Button* BackArrowButton(engine::Transform* window, std::function<void()> onClick);

}  // namespace game::ui
