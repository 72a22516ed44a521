#pragma once
// Large textures of an accelerated renderer that small textures share: sprites, their grey
// copies and the glyph pages of each font size. Draws from any of them go to the GPU in one
// batch, where a texture each would cost a draw call each. Every page also holds a white patch,
// so plain fills join the same batches.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class TextureAtlas {
public:
    // Where a texture's texels sit: the page, and their box in it.
    struct Region {
        SDL_Texture* page = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Textures larger than this on a side get a texture of their own.
    static constexpr int MaxSide = 1024;

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Room for `width` x `height` texels (with a gutter around them); false when too large.
    bool Reserve(int width, int height, Region* out);
    // The region may be given out again (its texture is gone).
    void Release(const Region& region);
    // Writes ARGB texels (rows of `width`) into the top-left of the region; the gutter repeats
    // their edges, so filtering at the border never reads a neighbour.
    void Write(const Region& region, const uint32_t* argb, int width, int height);
    // The texture coordinate of a white texel of the page.
    SDL_FPoint White(SDL_Texture* page) const;
    SDL_Texture* firstPage();
    bool Holds(const SDL_Texture* texture) const;
    int pageSize() const { return pageSize_; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
        SDL_FPoint white{0, 0};
    };
    bool Place(Page& page, int w, int h, int* x, int* y);
    Page* NewPage();

    SDL_Renderer* renderer_;
    int pageSize_ = 2048;
    std::vector<Page> pages_;
    std::vector<Region> free_;
    std::vector<uint32_t> scratch_;
};

}  // namespace engine
