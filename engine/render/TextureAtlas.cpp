/*
 * Packs small images into shared square textures and hands out boxes inside them. Reserve looks
 * first among the boxes given back through Release, then for shelf space on the existing pages,
 * and makes a new page last; Write then uploads texels into a reserved box. Shelf space is not
 * taken back, so a released box is reused as a box. The pages live until the destructor, so the
 * renderer must outlive the atlas.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr int kGutter = 1;
constexpr int kWhiteSide = 4;

}  // namespace

// Pages keep their default side of 2048 unless the renderer reports a smaller limit: limits of
// 1024 by 4096 give pages of 1024. A failed query or a limit of zero leaves the default.
TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        pageSize_ = std::min({pageSize_, info.max_texture_width, info.max_texture_height});
}

TextureAtlas::~TextureAtlas() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

TextureAtlas::Page* TextureAtlas::NewPage() {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!t) {
        Debug::LogError(std::string("cannot make a texture page for drawing: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Stored before the patch is placed, so the destructor already owns the texture. The pointer
    // returned below holds until pages_ grows again.
    pages_.push_back(Page{t, {}, 0, {}});
    Page& page = pages_.back();
    // The white patch comes first; its centre is white whatever the filtering.
    int x = 0, y = 0;
    Place(page, kWhiteSide + 2 * kGutter, kWhiteSide + 2 * kGutter, &x, &y);
    const std::vector<uint32_t> white((kWhiteSide + 2 * kGutter) * (kWhiteSide + 2 * kGutter), 0xFFFFFFFFu);
    const SDL_Rect r{x, y, kWhiteSide + 2 * kGutter, kWhiteSide + 2 * kGutter};
    SDL_UpdateTexture(t, &r, white.data(), r.w * 4);
    const auto size = static_cast<float>(pageSize_);
    // For a patch at (0, 0), 6 texels wide, on a page of 2048 this is 3 / 2048 on both axes.
    page.white = {(static_cast<float>(x) + static_cast<float>(r.w) * 0.5f) / size, (static_cast<float>(y) + static_cast<float>(r.h) * 0.5f) / size};
    return &page;
}

// Takes the lowest shelf that is tall enough and has width left: for h = 9, a shelf of 10 wins
// over one of 20. If none fits, it opens a new shelf exactly h tall after the last one. On false,
// x and y are left untouched.
bool TextureAtlas::Place(Page& page, int w, int h, int* x, int* y) {
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (s.height >= h && s.used + w <= pageSize_ && (!best || s.height < best->height)) best = &s;
    if (!best) {
        if (page.usedHeight + h > pageSize_ || w > pageSize_) return false;
        page.shelves.push_back({page.usedHeight, h, 0});
        page.usedHeight += h;
        best = &page.shelves.back();
    }
    *x = best->used;
    *y = best->y;
    best->used += w;
    return true;
}

bool TextureAtlas::Reserve(int width, int height, Region* out) {
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) return false;
    // A region given back that fits, the snuggest.
    auto fit = free_.end();
    for (auto it = free_.begin(); it != free_.end(); ++it)
        if (it->width >= width && it->height >= height &&
            (fit == free_.end() || it->width * it->height < fit->width * fit->height))
            fit = it;
    // The box goes out at its old size, so `out` may be wider or taller than what was asked for.
    if (fit != free_.end()) {
        *out = *fit;
        free_.erase(fit);
        return true;
    }
    // The gutter uses shelf space but is left out of the region: a 16 by 16 request takes 18 by
    // 18, and the region starts one texel in.
    const int w = width + 2 * kGutter, h = height + 2 * kGutter;
    int x = 0, y = 0;
    Page* page = nullptr;
    for (Page& p : pages_)
        if (Place(p, w, h, &x, &y)) {
            page = &p;
            break;
        }
    if (!page) {
        page = NewPage();
        if (!page || !Place(*page, w, h, &x, &y)) return false;
    }
    *out = Region{page->texture, x + kGutter, y + kGutter, width, height};
    return true;
}

// Release a region once: a second entry in free_ would give the same texels to two owners.
void TextureAtlas::Release(const Region& region) {
    if (region.page) free_.push_back(region);
}

void TextureAtlas::Write(const Region& region, const uint32_t* argb, int width, int height) {
    width = std::min(width, region.width);
    height = std::min(height, region.height);
    if (!region.page || width <= 0 || height <= 0) return;
    const int w = width + 2 * kGutter, h = height + 2 * kGutter;
    scratch_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Clamping is what repeats the border texels: for a height of 3, the five rows written
        // read source rows 0, 0, 1, 2, 2.
        const int sy = std::clamp(y - kGutter, 0, height - 1);
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x - kGutter, 0, width - 1);
            scratch_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                argb[static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)];
        }
    }
    // Starts one texel before the region to cover the gutter. For an image smaller than its
    // region, the gutter lies right around the image.
    const SDL_Rect r{region.x - kGutter, region.y - kGutter, w, h};
    SDL_UpdateTexture(region.page, &r, scratch_.data(), w * 4);
}

// A texture that is not a page gets the first page's coordinate, and (0, 0) is returned while
// there are no pages.
SDL_FPoint TextureAtlas::White(SDL_Texture* page) const {
    for (const Page& p : pages_)
        if (p.texture == page) return p.white;
    return pages_.empty() ? SDL_FPoint{0, 0} : pages_.front().white;
}

bool TextureAtlas::Holds(const SDL_Texture* texture) const {
    for (const Page& p : pages_)
        if (p.texture == texture) return true;
    return false;
}

// Makes the first page on demand, so null means that its texture could not be created.
SDL_Texture* TextureAtlas::firstPage() {
    if (pages_.empty() && !NewPage()) return nullptr;
    return pages_.front().texture;
}

}  // namespace engine
