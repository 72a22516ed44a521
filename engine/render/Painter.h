#pragma once
// The software painter: draws into a pixel buffer with clipping and blending. The window shows
// its buffer; screenshots save it. Coordinates are screen pixels with the origin at the
// bottom-left and y up, as the UI and the cameras count them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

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
    Painter(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void Resize(int width, int height);

    void Clear(Color color);
    void FillRect(const Rect& rect, Color color);
    void FillQuad(const Quad& quad, Color color);
    void FillPolygon(std::span<const Vector2> points, Color color);  // convex
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);
    // Draws the `source` rectangle of the texture (texels, y from the texture's bottom) onto the
    // quad, multiplied by `tint`.
    void DrawTexture(const Texture& texture, const Rect& source, const Quad& dest, Color tint,
                     PaintMode mode = PaintMode::Normal);

    // One line of text with the bundled font, from the left end of its baseline; for overlays
    // and tools (the UI's texts do their own layout).
    void DrawText(std::string_view utf8, Vector2 baselineLeft, int pixelSize, Color color, bool bold = false);
    float MeasureText(std::string_view utf8, int pixelSize, bool bold = false) const;

    // Smooth edges for FillQuad, FillPolygon and DrawLine (on by default). FillRect and textures
    // keep hard pixel-centre edges, so boxes and images stay crisp and exact.
    void SetAntiAlias(bool on) { antiAlias_ = on; }
    bool antiAlias() const { return antiAlias_; }

    // Rectangular clipping, nested: each push intersects with the current clip.
    void PushClip(const Rect& rect);
    void PopClip();
    Rect CurrentClip() const;

    // The buffer, straight RGBA 0xRRGGBBAA, rows from the top of the screen.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint32_t PixelAt(int x, int yFromTop) const;
    Color ColorAt(int x, int yFromTop) const;
    bool SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    std::vector<Rect> clips_;
    bool antiAlias_ = true;
};

}  // namespace engine
