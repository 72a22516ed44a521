/*
 * Places the glyphs of a text in a rectangle, in pixels. Layout first flattens the styled spans
 * into one list of items with their advances, then gathers the items into lines by greedy
 * wrapping, and finally aligns the lines that are kept and emits a pen position for each glyph.
 * FinishLine must run on each line before it is stored, because the vertical placement relies on
 * the width, ascent, descent and height it sets. Nothing is kept between calls beyond what the
 * fonts themselves hold.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {

namespace TextGenerator {

namespace {

// One code point with its resolved style. The size and the advance are already in screen pixels,
// so wrapping and placement need no further scaling.
struct Item {
    char32_t cp;
    int px;
    bool bold;
    bool hasColor;
    Color color;
    int advance;
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    int ascent = 0;
    int descent = 0;
    float height = 0;
};

Font& FontFor(bool bold) { return bold ? Font::Bold() : Font::Regular(); }

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Width of items [from, to) including kerning between neighbours of one style.
float Measure(const std::vector<Item>& items, size_t from, size_t to) {
    float w = 0;
    for (size_t i = from; i < to; ++i) {
        w += static_cast<float>(items[i].advance);
        if (i + 1 < to && items[i + 1].px == items[i].px && items[i + 1].bold == items[i].bold)
            w += static_cast<float>(FontFor(items[i].bold).Kerning(items[i].cp, items[i + 1].cp, items[i].px));
    }
    return w;
}

void FinishLine(Line& line, float lineSpacing, int basePx, bool baseBold) {
    // Trailing blanks take no room.
    while (!line.items.empty() && IsSpace(line.items.back().cp)) line.items.pop_back();
    line.width = Measure(line.items, 0, line.items.size());
    int maxPx = 0;
    bool anyBold = false;
    for (const Item& it : line.items) {
        // The largest item decides the font whose line height is used; among items of equal size
        // the first one wins.
        if (it.px > maxPx) {
            maxPx = it.px;
            anyBold = it.bold;
        }
    }
    // A line with nothing left on it, such as an empty one between two breaks, takes the base size
    // and style so that it still has height.
    if (maxPx == 0) {
        maxPx = basePx;
        anyBold = baseBold;
    }
    Font& f = FontFor(anyBold);
    line.ascent = f.Ascent(maxPx);
    line.descent = f.Descent(maxPx);
    for (const Item& it : line.items) {
        // Ascent takes the maximum and descent the minimum, since descent is negative below the
        // baseline. A mixed line thus covers the full reach of both fonts.
        line.ascent = std::max(line.ascent, FontFor(it.bold).Ascent(it.px));
        line.descent = std::min(line.descent, FontFor(it.bold).Descent(it.px));
    }
    line.height = static_cast<float>(f.LineHeight(maxPx)) * lineSpacing;
}

}  // namespace

// Rounds to whole pixels and never goes below 1: size 14 at 1.5 pixels per unit gives 21, and size
// 0.3 at 1 gives 1 rather than 0.
int PixelSize(float size, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

TextLayoutResult Layout(const std::string& text, const TextSettings& s) {
    TextLayoutResult result;
    const int basePx = PixelSize(s.fontSize, s.pixelsPerUnit);
    std::vector<RichTextSpan> spans;
    if (s.richText) spans = RichText::Parse(text, s.fontSize, s.bold);
    else spans.push_back({DecodeUtf8(text), s.bold, std::nullopt, s.fontSize});

    // Items in order, '\n' kept as a hard break marker.
    std::vector<Item> items;
    for (const RichTextSpan& span : spans) {
        const int px = PixelSize(span.size, s.pixelsPerUnit);
        Font& f = FontFor(span.bold);
        for (char32_t cp : span.text) {
            // Dropping carriage returns makes a Windows line ending count as a single break.
            if (cp == U'\r') continue;
            const int adv = cp == U'\n' ? 0 : f.GetGlyph(cp, px).advance;
            items.push_back({cp, px, span.bold, span.color.has_value(), span.color.value_or(Color::white()), adv});
        }
    }

    // An infinite width switches wrapping off, leaving only the hard breaks.
    const float maxWidth = s.wrap ? s.width * s.pixelsPerUnit : INFINITY;
    std::vector<Line> lines;
    Line current;
    // Greedy word wrap: a line breaks at the last blank that keeps it within the width; a word
    // longer than a whole line breaks between characters.
    size_t i = 0;
    while (i < items.size()) {
        if (items[i].cp == U'\n') {
            FinishLine(current, s.lineSpacing, basePx, s.bold);
            lines.push_back(std::move(current));
            current = Line{};
            ++i;
            continue;
        }
        // The next word (with the blanks before it).
        size_t end = i;
        while (end < items.size() && IsSpace(items[end].cp)) ++end;
        while (end < items.size() && items[end].cp != U'\n' && !IsSpace(items[end].cp)) ++end;
        // The word is tried on a copy of the line, so the line stays intact if it does not fit.
        // Blanks at the end are left out of the measurement, as FinishLine removes them anyway.
        std::vector<Item> candidate = current.items;
        candidate.insert(candidate.end(), items.begin() + static_cast<long>(i), items.begin() + static_cast<long>(end));
        size_t trimmed = candidate.size();
        while (trimmed > 0 && IsSpace(candidate[trimmed - 1].cp)) --trimmed;
        if (Measure(candidate, 0, trimmed) <= maxWidth + 0.01f || std::isinf(maxWidth)) {
            current.items = std::move(candidate);
            i = end;
            continue;
        }
        // The word is not consumed here; the next pass tries it again on an empty line. With a
        // width of 100, a line of 60 and a blank plus word of 65, the line ends at 60 and the word
        // starts the next one.
        if (!current.items.empty()) {
            // Wrap before this word; its leading blanks are dropped.
            FinishLine(current, s.lineSpacing, basePx, s.bold);
            lines.push_back(std::move(current));
            current = Line{};
            while (i < end && IsSpace(items[i].cp)) ++i;
            continue;
        }
        // A word alone wider than the line: as many characters as fit (at least one).
        size_t take = i;
        while (take < end && IsSpace(items[take].cp)) ++take;
        std::vector<Item> piece;
        for (size_t k = take; k < end; ++k) {
            piece.push_back(items[k]);
            // The size check lets the first character through even if it is too wide; without it
            // nothing would be taken and the loop would never advance. At width 50 with characters
            // of 20 and no kerning, two are taken, and the rest of the word is handled in the next
            // pass.
            if (piece.size() > 1 && Measure(piece, 0, piece.size()) > maxWidth + 0.01f) {
                piece.pop_back();
                break;
            }
        }
        current.items = piece;
        i = take + piece.size();
        FinishLine(current, s.lineSpacing, basePx, s.bold);
        lines.push_back(std::move(current));
        current = Line{};
    }
    // The last line is stored even when empty, so an empty text has one line and a text ending in
    // a break has an empty line after it. The placement below can therefore count on at least one
    // line.
    FinishLine(current, s.lineSpacing, basePx, s.bold);
    lines.push_back(std::move(current));

    // Vertical placement: lines stack from the top; lines past the bottom are dropped when
    // truncating (the first line always stays).
    const float rectH = s.height * s.pixelsPerUnit;
    const float rectW = s.width * s.pixelsPerUnit;
    float total = 0;
    size_t kept = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        // With a rect 50 high and lines of 20, two lines make 40 and a third would make 60, so it
        // is dropped when truncating. Without truncation it is kept, and only the fits flag
        // records the overflow.
        const float next = total + lines[k].height;
        if (s.truncateVertically && k > 0 && next > rectH + 0.5f) {
            result.fits = false;
            break;
        }
        if (next > rectH + 0.5f) result.fits = false;
        total = next;
        kept = k + 1;
    }
    float widest = 0;
    for (size_t k = 0; k < lines.size(); ++k) widest = std::max(widest, lines[k].width);
    float fullHeight = 0;
    for (const Line& l : lines) fullHeight += l.height;
    // Both sizes cover the dropped lines too, which lets best fit in Text see that a size is too
    // large even though the result was truncated. Only lineCount is limited to the kept lines.
    result.width = widest;
    result.height = fullHeight;
    result.lineCount = static_cast<int>(kept);

    const float vFrac = VerticalFractionFromTop(s.alignment);
    const float hFrac = HorizontalFraction(s.alignment);
    // Uses the height of the kept lines only. A rect of 100 with 40 of text starts at 0, 30 or 60
    // for upper, middle and lower; text taller than the rect gives a negative start unless it is
    // aligned to the top.
    float y = std::round((rectH - total) * vFrac);
    for (size_t k = 0; k < kept; ++k) {
        const Line& line = lines[k];
        // The glyphs sit in the middle of the spacing, as the font's own line gap does.
        const float gap = line.height - static_cast<float>(line.ascent - line.descent);
        const float baseline = y + std::round(gap * 0.5f) + static_cast<float>(line.ascent);
        float x = std::round((rectW - line.width) * hFrac);
        for (size_t n = 0; n < line.items.size(); ++n) {
            const Item& it = line.items[n];
            result.glyphs.push_back({it.cp, it.px, it.bold, it.hasColor, it.color, x, baseline});
            // The pen moves by the same advances and kerning that Measure summed. If the two rules
            // drifted apart, centred and right-aligned lines would be misplaced.
            x += static_cast<float>(it.advance);
            if (n + 1 < line.items.size() && line.items[n + 1].px == it.px && line.items[n + 1].bold == it.bold)
                x += static_cast<float>(FontFor(it.bold).Kerning(it.cp, line.items[n + 1].cp, it.px));
        }
        y += line.height;
    }
    return result;
}

}  // namespace TextGenerator

}  // namespace engine
