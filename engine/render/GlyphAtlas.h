#pragma once
// Glyphs of one font at one pixel size, packed into shared pages so that a line of text is drawn
// from one texture (one batch) and each page is uploaded once. Pages are rows of shelves; a page
// grows downwards as glyphs arrive, and a new page starts when one is full.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Where a glyph's coverage sits in its page, texels from the page's top-left.
struct AtlasSlot {
    TexturePtr page;
    int x = 0, y = 0, width = 0, height = 0;
};

class GlyphAtlas {
public:
    // `lineHeight` sizes the shelves and the pages.
    explicit GlyphAtlas(int lineHeight);

    // Copies a coverage mask (one byte a texel, rows from the top) into a page.
    AtlasSlot Add(const std::vector<uint8_t>& coverage, int width, int height);

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };
    Page& NewPage(int firstHeight);
    bool Place(Page& page, int width, int height, int* x, int* y);

    int pageWidth_;
    int maxPageHeight_;
    std::vector<Page> pages_;
};

}  // namespace engine
