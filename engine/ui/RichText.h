#pragma once
// The rich-text tags texts understand: <b>…</b>, <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name>…</color>, <size=N>…</size> and the line break <br>. A tag that is not one of
// these, or that is malformed, or a closing tag with nothing open, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichTextSpan {
    std::u32string text;          // '\n' marks a line break
    bool bold = false;
    std::optional<Color> color;   // unset: the text's own colour
    float size = 0;               // in the text's units
    bool operator==(const RichTextSpan&) const = default;
};

namespace RichText {
// Splits the text into runs of one style. Adjacent runs of equal style are merged.
std::vector<RichTextSpan> Parse(std::string_view utf8, float baseSize, bool baseBold);
// The text as shown: tags removed, <br> as a line break.
std::string StripTags(std::string_view utf8);
// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name ("red", "white", "orange"...).
std::optional<Color> ParseColor(std::string_view value);
}  // namespace RichText

}  // namespace engine
