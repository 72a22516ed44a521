#pragma once
// Lays text out with the bundled font: rich-text runs, word wrapping, line spacing and
// alignment. Everything is measured in pixels at the size the text is drawn on screen, so the
// window and headless runs place every glyph identically.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextSettings {
    float fontSize = 14;          // in canvas units
    bool bold = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;             // wrap at the rect's width
    bool truncateVertically = true;  // drop lines that do not fit the rect's height
    float lineSpacing = 1;
    float pixelsPerUnit = 1;      // screen pixels per canvas unit
    float width = 0, height = 0;  // the rect, in canvas units
    bool operator==(const TextSettings&) const = default;
};

struct LaidOutGlyph {
    char32_t codePoint = 0;
    int pixelSize = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    float x = 0;        // pen position, pixels from the rect's left edge
    float baseline = 0; // pixels below the rect's top edge (positive down)
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    int lineCount = 0;
    float width = 0;   // widest line, pixels
    float height = 0;  // all lines, pixels
    bool fits = true;  // every line fitted the rect's height
};

namespace TextGenerator {
TextLayoutResult Layout(const std::string& text, const TextSettings& settings);
// Pixel size a canvas size is drawn at.
int PixelSize(float size, float pixelsPerUnit);
}  // namespace TextGenerator

}  // namespace engine
