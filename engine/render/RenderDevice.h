#pragma once
// The SDL side of drawing: an SDL_Renderer (the window's, accelerated or SDL's own software one,
// or a software renderer on a surface of our own), the textures uploaded to it, and the replay of
// a draw list.
//
// Accelerated renderers filter everything and get triangles throughout: small textures share the
// pages of a texture atlas, fills use its white patch, and runs of draws on one page and under one
// clip go out as a single SDL_RenderGeometry call. SDL's software renderer samples triangles
// without filtering and puts their corners on whole pixels, so there rectangles of a texture go
// through SDL_RenderCopy / SDL_RenderCopyEx (which it filters), boxes through SDL_RenderFillRect,
// and the rest by way of scratch textures (see Resampled and Supersampled).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

struct Texture;

class RenderDevice {
public:
    // SDL's software renderer on a surface owned by the device (headless frames, screenshots).
    static std::unique_ptr<RenderDevice> Offscreen(int width, int height);
    // Draws with a renderer that someone else owns and outlives the device (the window's).
    explicit RenderDevice(SDL_Renderer* renderer);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }

    // Draws the list into the renderer's output, the list's (0, 0) at the viewport's corner
    // (nullptr: the whole output).
    void Replay(const DrawList& list, const SDL_Rect* viewport);
    // The picture in the viewport as 0xRRGGBBAA words, rows from the top.
    bool ReadPixels(const SDL_Rect* viewport, int width, int height, std::vector<uint32_t>& out);
    // Uploaded textures are lost (a reset graphics device); they are uploaded again when drawn.
    void ForgetTextures();

    // The draw calls the last replay made.
    int lastGeometryCalls() const { return geometryCalls_; }

private:
    // Where an uploaded copy's texels are: a texture of its own, or a region of an atlas page.
    struct Place {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0;                // the copy's (0, 0) in `texture`
        int textureW = 0, textureH = 0;  // `texture`'s size
        bool atlas = false;
        TextureAtlas::Region region;
        Rgba8 mod{255, 255, 255, 255};   // the colour modulation set on an own texture
        uint64_t revision = ~0ull;       // of the texels it holds
        int width = 0, height = 0;       // of the texels it holds
    };
    struct Uploaded {
        Place normal, grey;
        bool target = false;
    };

    RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
    static void Forget(void* device, uint64_t id);
    void Drop(Place& place);

    Place* Upload(const Texture& texture, bool grey);
    bool Store(Place& place, const Texture& texture);
    Place* Target(const Texture& texture);
    SDL_Texture* FillPage();
    void SetModulation(Place& place, Rgba8 color);
    SDL_FPoint Uv(const Place& place, float x, float y) const;

    void ApplyClip(const DrawCommand& c);
    void Fill(const DrawCommand& c);
    void Clear(const DrawCommand& c);
    void Quad(const DrawCommand& c);
    bool CopyRectangle(const DrawCommand& c, Place& place, Rgba8 color);
    void Triangles(const DrawCommand& c, const DrawList& list);
    bool Resampled(const DrawCommand& c, const DrawList& list, const Place& place);
    bool Supersampled(const DrawCommand& c, const DrawList& list);
    SDL_Texture* BeginScratch(SDL_Texture*& texture, int& w, int& h, int needW, int needH, SDL_Texture** previous);
    void Batch(SDL_Texture* texture, const SDL_Vertex* vertices, size_t vertexCount, const int* indices, size_t indexCount);
    void Flush();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, with the renderer, for offscreen devices
    bool software_ = false;
    std::unique_ptr<TextureAtlas> atlas_;  // accelerated renderers
    std::unordered_map<uint64_t, Uploaded> cache_;
    std::vector<uint32_t> argb_;

    // Software renderer: textured triangles resampled to their screen size, smoothed shapes
    // drawn four times larger.
    SDL_Texture* resampleTexture_ = nullptr;
    int resampleW_ = 0, resampleH_ = 0;
    SDL_Texture* superTexture_ = nullptr;
    int superW_ = 0, superH_ = 0;
    std::vector<SDL_Vertex> moved_;

    // Replay state.
    bool clipKnown_ = false;
    bool clipOn_ = false;
    PixelBox clip_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOnAtlas_ = false;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    int geometryCalls_ = 0;
};

}  // namespace engine
