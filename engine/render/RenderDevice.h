#pragma once
// The SDL side of drawing: an SDL_Renderer (the window's, accelerated or SDL's own software one,
// or a software renderer on a surface of our own), the textures uploaded to it, and the replay of
// a draw list. Runs of triangles that share a texture and a clip go out as one SDL_RenderGeometry
// call. SDL's software renderer samples triangles without filtering, so there rectangles of a
// texture go through SDL_RenderCopy / SDL_RenderCopyEx, which it filters; the accelerated ones
// filter everything and get geometry throughout.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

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

    // How many textures are uploaded and how many geometry calls the last replay made.
    size_t uploadedTextures() const { return cache_.size(); }
    int lastGeometryCalls() const { return geometryCalls_; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;
        uint64_t revision = 0;
        uint64_t greyRevision = ~0ull;
        int width = 0, height = 0;
        bool target = false;
        Rgba8 mod{255, 255, 255, 255};  // the colour modulation set on `texture` / `grey`
        Rgba8 greyMod{255, 255, 255, 255};
    };

    RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
    static void Forget(void* device, uint64_t id);

    Uploaded* Upload(const Texture& texture, uint64_t revision);
    SDL_Texture* Pick(Uploaded& u, const Texture& texture, bool grey);
    SDL_Texture* Target(const Texture& texture);
    void SetModulation(Uploaded& u, bool grey, Rgba8 color);

    void ApplyClip(const DrawCommand& c);
    void Fill(const DrawCommand& c);
    void Clear(const DrawCommand& c);
    void Quad(const DrawCommand& c);
    bool CopyRectangle(const DrawCommand& c, Uploaded& u, SDL_Texture* texture, Rgba8 color);
    void Triangles(const DrawCommand& c, const DrawList& list);
    bool Resampled(const DrawCommand& c, const DrawList& list, Uploaded& u, SDL_Texture* texture);
    bool Supersampled(const DrawCommand& c, const DrawList& list);
    void Batch(SDL_Texture* texture, const SDL_Vertex* vertices, size_t vertexCount, const int* indices, size_t indexCount);
    void Flush();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, with the renderer, for offscreen devices
    bool software_ = false;
    std::unordered_map<uint64_t, Uploaded> cache_;
    std::vector<uint32_t> scratch_;
    SDL_Texture* scratchTexture_ = nullptr;  // software renderer: textured triangles resampled to their screen size
    int scratchW_ = 0, scratchH_ = 0;
    SDL_Texture* superTexture_ = nullptr;  // software renderer: smoothed shapes drawn four times larger
    int superW_ = 0, superH_ = 0;
    std::vector<SDL_Vertex> resampled_;

    // Replay state.
    bool clipKnown_ = false;
    bool clipOn_ = false;
    PixelBox clip_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    int geometryCalls_ = 0;
};

}  // namespace engine
