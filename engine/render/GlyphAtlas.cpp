#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {

namespace {

// A clear texel between glyphs, so a glyph drawn between whole pixels never picks up its neighbour.
constexpr int kGap = 1;

int PowerOfTwoAtLeast(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int lineHeight) {
    // A few dozen glyphs a row: one page holds the letters of a size that a game shows.
    pageWidth_ = std::clamp(PowerOfTwoAtLeast(std::max(1, lineHeight) * 8), 256, 2048);
    maxPageHeight_ = pageWidth_;
}

GlyphAtlas::Page& GlyphAtlas::NewPage(int firstHeight) {
    Page page;
    auto texture = Texture::Create(pageWidth_, std::min(maxPageHeight_, PowerOfTwoAtLeast(firstHeight + kGap)), 0x00FFFFFFu);
    texture->name = "glyph atlas";
    texture->capacityHeight = maxPageHeight_;
    page.texture = std::move(texture);
    pages_.push_back(std::move(page));
    return pages_.back();
}

bool GlyphAtlas::Place(Page& page, int width, int height, int* x, int* y) {
    // The first shelf with room and the least height to spare.
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (s.height >= height && s.used + width + kGap <= pageWidth_ && (!best || s.height < best->height)) best = &s;
    if (!best) {
        const int top = page.usedHeight + kGap;
        if (top + height > maxPageHeight_ || width + 2 * kGap > pageWidth_) return false;
        page.shelves.push_back({top, height, kGap});
        page.usedHeight = top + height;
        best = &page.shelves.back();
        // Rows are added below the ones in use, so what is placed keeps its place.
        Texture& t = *page.texture;
        if (page.usedHeight + kGap > t.height) {
            t.height = std::min(maxPageHeight_, PowerOfTwoAtLeast(page.usedHeight + kGap));
            t.pixels.resize(static_cast<size_t>(t.width) * static_cast<size_t>(t.height), 0x00FFFFFFu);
        }
    }
    *x = best->used;
    *y = best->y;
    best->used += width + kGap;
    return true;
}

AtlasSlot GlyphAtlas::Add(const std::vector<uint8_t>& coverage, int width, int height) {
    AtlasSlot slot;
    if (width <= 0 || height <= 0 || coverage.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return slot;
    int x = 0, y = 0;
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (!page || !Place(*page, width, height, &x, &y)) {
        page = &NewPage(height);
        if (!Place(*page, width, height, &x, &y)) return slot;  // larger than any page
    }
    Texture& t = *page->texture;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            t.pixels[static_cast<size_t>(y + row) * static_cast<size_t>(t.width) + static_cast<size_t>(x + col)] =
                0xFFFFFF00u | coverage[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)];
    t.MarkChanged();
    slot.page = page->texture;
    slot.x = x;
    slot.y = y;
    slot.width = width;
    slot.height = height;
    return slot;
}

}  // namespace engine
