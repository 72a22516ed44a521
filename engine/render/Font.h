#pragma once
// The bundled font (DejaVu Sans, regular and bold) rasterised by SDL_ttf at the pixel size it is
// shown, the same in the window and in headless runs, so text is measured and laid out
// identically in both. The glyphs of each size share the pages of one glyph atlas.
#include <memory>
#include <string_view>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
    AtlasSlot mask;    // white RGB, coverage in alpha; no page for blanks
    int advance = 0;   // pixels to the next pen position
    int offsetX = 0;   // from the pen to the mask's left edge
    int offsetY = 0;   // from the baseline up to the mask's top edge

    bool inked() const { return mask.page && mask.width > 0 && mask.height > 0; }
    // The mask's rectangle in its page, y counted from the page's bottom, as Painter takes it.
    Rect SourceRect() const;
};

class Font {
public:
    static Font& Regular();
    static Font& Bold();

    // Glyphs are cached per code point and pixel size.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    int Ascent(int pixelSize);
    int Descent(int pixelSize);     // negative: below the baseline
    int LineHeight(int pixelSize);  // baseline to baseline
    int Kerning(char32_t left, char32_t right, int pixelSize);
    // Width of a single line of text in pixels (sum of advances and kerning).
    float MeasureWidth(std::u32string_view text, int pixelSize);

    static void Reset();

    struct Impl;
    explicit Font(bool bold);
    ~Font();

private:
    std::unique_ptr<Impl> impl_;
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
