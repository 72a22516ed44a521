#pragma once
// What the UI, the world renderers and the overlays draw with. A painter records their calls as a
// draw list and hands it to SDL's renderer: the window's own (the GPU when the machine has one),
// or SDL's software renderer on a picture in memory for headless frames, screenshots and tests.
// Coordinates are pixels of the target with the origin at the bottom-left and y up, as the UI and
// the cameras count them.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class RenderDevice;

// Corners of a drawn rectangle, in order bottom-left, top-left, top-right, bottom-right.
struct Quad {
    Vector2 p[4];
    static Quad FromRect(const Rect& r) {
        return {{{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}}};
    }
};

enum class PaintMode { Normal, Grayscale };

class Painter {
public:
    // A picture in memory of this size, clear to begin with, drawn by SDL's software renderer.
    Painter(int width, int height);
    // The frames of a window, drawn with its renderer (see BeginFrame).
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(Painter&&) noexcept;
    Painter& operator=(Painter&&) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    // A picture in memory starts again, clear, at this size.
    void Resize(int width, int height);

    void Clear(Color color);
    // Upright rectangles cover the pixels whose centres they hold (a centre on the left or bottom
    // edge is in, on the right or top one out), so neighbouring boxes neither overlap nor leave gaps.
    void FillRect(const Rect& rect, Color color);
    void FillQuad(const Quad& quad, Color color);
    void FillPolygon(std::span<const Vector2> points, Color color);  // convex
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);
    // Draws the `source` rectangle of the texture (texels, y from the texture's bottom) onto the
    // quad, multiplied by `tint`. Upright quads are placed on whole pixels.
    void DrawTexture(const Texture& texture, const Rect& source, const Quad& dest, Color tint,
                     PaintMode mode = PaintMode::Normal);
    // A fan of triangles around points[0] (a shape that every ray from that point leaves once, as
    // a radial fill's is), each point showing the texel given for it (y from the texture's bottom).
    void DrawTextureFan(const Texture& texture, std::span<const Vector2> points, std::span<const Vector2> texels,
                        Color tint, PaintMode mode = PaintMode::Normal);

    // One line of text with the bundled font, from the left end of its baseline; for overlays
    // and tools (the UI's texts do their own layout).
    void DrawText(std::string_view utf8, Vector2 baselineLeft, int pixelSize, Color color, bool bold = false);
    float MeasureText(std::string_view utf8, int pixelSize, bool bold = false) const;

    // Smooth edges for FillQuad, FillPolygon and DrawLine (on by default), from a fringe a pixel
    // wide that fades out. FillRect and textures keep hard pixel edges, so boxes stay exact.
    void SetAntiAlias(bool on) { antiAlias_ = on; }
    bool antiAlias() const { return antiAlias_; }

    // Rectangular clipping, nested: each push intersects with the current clip.
    void PushClip(const Rect& rect);
    void PopClip();
    Rect CurrentClip() const;

    // The calls between these draw into a camera's render texture instead (not nested).
    void BeginTarget(const Texture& target);
    void EndTarget();

    // A picture in memory: draws what was recorded. Reading the picture does it too.
    void Finish();
    // The picture, straight RGBA 0xRRGGBBAA, rows from the top of the screen.
    const std::vector<uint32_t>& pixels() const;
    uint32_t PixelAt(int x, int yFromTop) const;
    Color ColorAt(int x, int yFromTop) const;
    bool SavePng(const std::string& path) const;

    // A window's frame: the recording starts afresh at the viewport's size ...
    void BeginFrame(const SDL_Rect& viewport);
    // ... and is drawn, unless it is the picture already shown and nothing asks for it; true when
    // it drew (the window then presents it).
    bool EndFrame(bool force);
    const DrawList& recorded() const { return list_; }
    int lastGeometryCalls() const;

private:
    PixelBox ClipBox() const;
    DrawCommand Command(DrawCommand::Kind kind) const;
    void Push(const DrawCommand& c);
    Vector2 Down(Vector2 p) const { return {p.x, static_cast<float>(height_) - p.y}; }
    void FillDown(const Vector2* points, size_t count, Rgba8 color);
    void FillCovered(float x0, float y0, float x1, float y1, Rgba8 color);
    void Replay() const;

    struct Saved {
        int width = 0, height = 0;
        std::vector<Rect> clips;
    };

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<RenderDevice> device_;
    bool offscreen_ = true;
    std::vector<Rect> clips_;
    std::vector<Saved> targets_;
    bool antiAlias_ = true;
    mutable DrawList list_;
    DrawList shown_;  // a window's last drawn frame
    std::unique_ptr<SDL_Rect> viewport_;
    mutable std::vector<uint32_t> pixels_;
    mutable bool pixelsFresh_ = false;
};

}  // namespace engine
