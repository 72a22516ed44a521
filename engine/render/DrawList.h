#pragma once
// What a painter was asked to draw, in order, ready for the renderer: fills, textured quads,
// triangles and passes into render textures. Positions are pixels of the target with y down, as
// SDL counts them. Two lists compare equal when they draw the same picture from the same texture
// contents, which is how a window tells that a frame needs no drawing.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

struct Texture;

// Whole pixels of a target, y down; the end coordinates are exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelBox Intersect(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct DrawCommand {
    enum class Kind : uint8_t {
        Clear,        // the whole target, whatever the clip
        Fill,         // a box in one colour
        Quad,         // a picture of a texture on four corners
        Triangles,    // coloured (and maybe textured) triangles
        BeginTarget,  // the next commands draw into `texture` (a render texture) ...
        EndTarget,    // ... until this one
    };
    Kind kind = Kind::Fill;
    bool clipped = false;  // `clip` applies
    bool grey = false;     // the texture's grey variant, with the colour's luminance
    bool smooth = false;   // Triangles: a shape with a fringe a pixel wide that fades its edges
    PixelBox clip;
    PixelBox box;          // Fill
    Rgba8 color;           // Clear, Fill, Quad
    const Texture* texture = nullptr;  // Quad, Triangles (may be none), BeginTarget
    uint64_t textureId = 0;
    uint64_t textureRevision = 0;
    float src[4] = {0, 0, 0, 0};   // Quad: x, y (from the texture's top), width, height in texels
    float quad[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // Quad: x, y of the picture's bottom-left, top-left, top-right, bottom-right
    uint32_t firstVertex = 0, vertexCount = 0;  // Triangles
    uint32_t firstIndex = 0, indexCount = 0;
    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;  // texture coordinates 0..1 across the texture
    std::vector<int> indices;          // into the triangles' own vertices

    void Clear();
    bool empty() const { return commands.empty(); }
    bool SamePicture(const DrawList& other) const;
};

}  // namespace engine
