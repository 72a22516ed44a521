/*
 * Records drawing calls as commands in a list, which the render device replays later. Callers give
 * positions with y up; they are clipped, snapped or smoothed here and stored with y down. Upright
 * shapes become pixel boxes, other shapes triangles, and pictures textured quads or fans. An
 * offscreen painter replays its list when Finish is called or its pixels are read. A window
 * painter needs BeginFrame before the drawing and EndFrame after it, which skips the replay when
 * the picture is the one already shown.
 */
#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// The first whole pixel whose centre is at or beyond `v`, i.e. ceil(v - 0.5): the boundary that
// a shape's edge at `v` is drawn at. Kept within int range; NaN counts as far left, so a
// rectangle of NaNs is empty.
int Boundary(float v) {
    // An edge at 2.5 gives 2, as the centre of pixel 2 lies right on it; an edge at 2.6 gives 3.
    // Two shapes that share an edge get the same boundary, so they neither overlap nor leave a
    // gap.
    const float f = std::ceil(v - 0.5f);
    if (!(f >= -1e8f)) return -100000000;
    if (f > 1e8f) return 100000000;
    return static_cast<int>(f);
}

Rgba8 Bytes(Color c) {
    const uint32_t p = c.ToRgba8();
    return {static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

Rgba8 Multiply(uint32_t texel, Rgba8 t) {
    // Adding 127 rounds to the nearest value instead of down, and 255 times 255 stays 255.
    auto mul = [](uint32_t a, uint32_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {mul(texel >> 24, t.r), mul((texel >> 16) & 0xFF, t.g), mul((texel >> 8) & 0xFF, t.b), mul(texel & 0xFF, t.a)};
}

// The grey look of a colour: its luminance in every channel.
Rgba8 Grey(Rgba8 c) {
    // The weights add up to 256, so the shift by 8 keeps white at 255.
    const auto y = static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
    return {y, y, y, c.a};
}

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

SDL_Vertex Vertex(Vector2 p, Rgba8 c, float u = 0, float v = 0) {
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = {c.r, c.g, c.b, c.a};
    out.tex_coord = {u, v};
    return out;
}

// Bounds the fixed arrays in FillPolygon and FillDown; FillPolygon draws nothing for an outline
// with more points.
constexpr size_t kMaxPolygonPoints = 64;

}  // namespace

Painter::Painter(int width, int height) { Resize(width, height); }

// The viewport starts as an empty rectangle and is filled in by BeginFrame.
Painter::Painter(SDL_Renderer* renderer)
    : device_(std::make_unique<RenderDevice>(renderer)), offscreen_(false), viewport_(std::make_unique<SDL_Rect>()) {}

// Defaulted here, where RenderDevice is a complete type, as destroying a unique_ptr to it
// requires.
Painter::~Painter() = default;
Painter::Painter(Painter&&) noexcept = default;
Painter& Painter::operator=(Painter&&) noexcept = default;

void Painter::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    list_.Clear();
    clips_.clear();
    targets_.clear();
    pixelsFresh_ = false;
    // A window painter only drops what was recorded; it takes its size from each frame's viewport
    // in BeginFrame.
    if (!offscreen_) return;
    if (!device_ || width != width_ || height != height_) {
        device_ = RenderDevice::Offscreen(width, height);
    } else {
        // The device is kept when the size is unchanged, so the old picture has to be wiped by a
        // recorded clear.
        Clear(Color::clear());
    }
    width_ = width;
    height_ = height;
}

int Painter::lastGeometryCalls() const { return device_ ? device_->lastGeometryCalls() : 0; }

PixelBox Painter::ClipBox() const {
    const PixelBox whole{0, 0, width_, height_};
    if (clips_.empty()) return whole;
    const Rect& r = clips_.back();
    // The clip has y up and the box y down, so top and bottom change places: at height 100, a clip
    // from y 10 to 30 becomes rows 70 to 90.
    return PixelBox{Boundary(r.xMin()), height_ - Boundary(r.yMax()), Boundary(r.xMax()), height_ - Boundary(r.yMin())}
        .Intersect(whole);
}

DrawCommand Painter::Command(DrawCommand::Kind kind) const {
    DrawCommand c;
    c.kind = kind;
    if (!clips_.empty()) {
        c.clip = ClipBox();
        // A clip that spans the whole picture is marked as no clip at all.
        c.clipped = !(c.clip == PixelBox{0, 0, width_, height_});
    }
    return c;
}

void Painter::Push(const DrawCommand& c) {
    list_.commands.push_back(c);
    // Each new command makes the pixels read earlier out of date, so the next read fetches them
    // again.
    pixelsFresh_ = false;
}

void Painter::Clear(Color color) {
    // Built without Command(), so a clear carries no clip even while clips are pushed.
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.color = Bytes(color);
    Push(c);
}

Rect Painter::CurrentClip() const {
    if (clips_.empty()) return Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    return clips_.back();
}

void Painter::PushClip(const Rect& rect) {
    const Rect cur = CurrentClip();
    const float x0 = std::max(cur.xMin(), rect.xMin()), y0 = std::max(cur.yMin(), rect.yMin());
    const float x1 = std::min(cur.xMax(), rect.xMax()), y1 = std::min(cur.yMax(), rect.yMax());
    // Each entry is already cut by those below it, so the top one alone is the clip in force.
    // Rectangles that do not meet give an empty one: 20..30 pushed on 0..10 becomes 20..20, not an
    // inverted range.
    clips_.push_back(Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1)));
}

void Painter::PopClip() {
    // A pop without a matching push does nothing.
    if (!clips_.empty()) clips_.pop_back();
}

void Painter::FillRect(const Rect& rect, Color color) {
    const Rgba8 c = Bytes(color);
    if (c.a == 0) return;
    // Edges go to whole pixels whether or not smoothing is on. The box is stored already cut to
    // the clip.
    const PixelBox box = PixelBox{Boundary(rect.xMin()), height_ - Boundary(rect.yMax()), Boundary(rect.xMax()),
                                  height_ - Boundary(rect.yMin())}
                             .Intersect(ClipBox());
    if (box.empty()) return;
    DrawCommand cmd = Command(DrawCommand::Kind::Fill);
    cmd.box = box;
    cmd.color = c;
    Push(cmd);
}

void Painter::FillQuad(const Quad& quad, Color color) { FillPolygon(std::span<const Vector2>(quad.p, 4), color); }

void Painter::FillPolygon(std::span<const Vector2> points, Color color) {
    const Rgba8 c = Bytes(color);
    if (c.a == 0 || points.size() < 3 || points.size() > kMaxPolygonPoints) return;
    if (points.size() == 4) {
        const Vector2* p = points.data();
        // Four corners that form an upright rectangle take the cheaper box path. `upright` means
        // the first side runs vertically, `turned` that it runs horizontally. The comparison is
        // exact, so a slightly tilted quad is still drawn as a polygon.
        const bool upright = p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y;
        const bool turned = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
        if (upright || turned) {
            const float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
            const float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
            if (!antiAlias_) FillRect(Rect::MinMax(x0, y0, x1, y1), color);
            else FillCovered(x0, static_cast<float>(height_) - y1, x1, static_cast<float>(height_) - y0, c);
            return;
        }
    }
    Vector2 down[kMaxPolygonPoints];
    size_t n = 0;
    for (const Vector2& p : points) {
        // One corner that is not finite drops the whole shape.
        if (!Finite(p)) return;
        const Vector2 d = Down(p);
        if (n > 0 && (d - down[n - 1]).sqrMagnitude() < 1e-12f) continue;  // repeated corners add nothing
        down[n++] = d;
    }
    // The last corner may repeat the first, as in an outline that closes itself; that edge would
    // have no length.
    if (n > 1 && (down[0] - down[n - 1]).sqrMagnitude() < 1e-12f) --n;
    if (n < 3) return;
    FillDown(down, n, c);
}

// An upright box, y down, smoothed: the pixels it covers whole in its colour, those it covers in
// part (its edges, when they do not fall between pixels) by how much of them it covers.
void Painter::FillCovered(float x0, float y0, float x1, float y1, Rgba8 color) {
    // The comparisons are negated so that NaN fails them too, and the sum catches infinities.
    if (!(x1 > x0) || !(y1 > y0) || !std::isfinite(x0 + x1 + y0 + y1)) return;
    const PixelBox clip = ClipBox();
    const float fx0 = std::floor(x0), fy0 = std::floor(y0), cx1 = std::ceil(x1), cy1 = std::ceil(y1);
    // Boxes wholly outside the clip leave here, before their coordinates are turned into ints.
    if (fx0 >= static_cast<float>(clip.x1) || cx1 <= static_cast<float>(clip.x0) || fy0 >= static_cast<float>(clip.y1) ||
        cy1 <= static_cast<float>(clip.y0))
        return;
    // Columns (and rows) in three bands: the part-covered first, the whole ones, the part-covered last.
    struct Band {
        int from, to;
        float cover;
    };
    auto bands = [](float lo, float hi, Band out[3]) {
        const int a = static_cast<int>(std::floor(lo)), b = static_cast<int>(std::ceil(hi));
        // Both edges fall in one pixel, so its cover is simply the width: 2.25 to 2.75 gives 0.5.
        if (b - a == 1) {
            out[0] = {a, b, hi - lo};
            out[1] = out[2] = {0, 0, 0};
            return;
        }
        // From 1.25 to 4.5 the bands are pixel 1 at 0.75, pixels 2 and 3 whole, and pixel 4 at
        // 0.5. When only two pixels are touched the middle band is empty and is skipped below.
        out[0] = {a, a + 1, static_cast<float>(a + 1) - lo};
        out[1] = {a + 1, b - 1, 1};
        out[2] = {b - 1, b, hi - static_cast<float>(b - 1)};
    };
    Band cols[3], rows[3];
    bands(x0, x1, cols);
    bands(y0, y1, rows);
    for (const Band& r : rows)
        for (const Band& c : cols) {
            // A corner pixel is part-covered both ways: 0.75 of a column and 0.5 of a row make
            // 0.375 of the colour's alpha.
            const float cover = r.cover * c.cover;
            const auto a = static_cast<uint8_t>(std::lround(static_cast<float>(color.a) * cover));
            const PixelBox box = PixelBox{c.from, r.from, c.to, r.to}.Intersect(clip);
            if (a == 0 || box.empty()) continue;
            DrawCommand cmd = Command(DrawCommand::Kind::Fill);
            cmd.box = box;
            cmd.color = {color.r, color.g, color.b, a};
            Push(cmd);
        }
}

// A convex outline, y down, as triangles: a fan, and with smoothing a fringe around it that fades
// from the colour half a pixel inside each edge to nothing half a pixel outside.
void Painter::FillDown(const Vector2* p, size_t n, Rgba8 color) {
    // Twice the signed area, by the shoelace sum. Its size rejects outlines that are flat, and its
    // sign tells which way the corners wind.
    float area2 = 0;
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n];
        area2 += a.x * b.y - b.x * a.y;
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
    }
    if (!(std::fabs(area2) > 1e-6f)) return;  // also rejects NaN
    const PixelBox clip = ClipBox();
    // The extra pixel on each side leaves room for the fringe, which reaches past the outline.
    if (clip.empty() || maxX < static_cast<float>(clip.x0) - 1 || minX > static_cast<float>(clip.x1) + 1 ||
        maxY < static_cast<float>(clip.y0) - 1 || minY > static_cast<float>(clip.y1) + 1)
        return;

    DrawCommand cmd = Command(DrawCommand::Kind::Triangles);
    cmd.firstVertex = static_cast<uint32_t>(list_.vertices.size());
    cmd.firstIndex = static_cast<uint32_t>(list_.indices.size());
    auto& vs = list_.vertices;
    auto& is = list_.indices;
    if (!antiAlias_) {
        for (size_t i = 0; i < n; ++i) vs.push_back(Vertex(p[i], color));
        // Indices count from the command's own first vertex, not from the start of the shared
        // list.
        for (size_t i = 1; i + 1 < n; ++i) is.insert(is.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    } else {
        cmd.smooth = true;
        // Outward normals of the edges; which side is out follows the winding.
        const float side = area2 > 0 ? 1.0f : -1.0f;
        Vector2 normals[kMaxPolygonPoints];
        for (size_t i = 0; i < n; ++i) {
            const Vector2 d = p[(i + 1) % n] - p[i];
            const float len = d.magnitude();
            // For an edge running right along the top of a box, d = (1, 0) and the area sum is
            // positive, so the normal is (0, -1): up, and so out, with y down. An edge without
            // length gets a zero normal.
            normals[i] = len > 0 ? Vector2(d.y, -d.x) * (side / len) : Vector2();
        }
        const Rgba8 clear{color.r, color.g, color.b, 0};
        for (size_t i = 0; i < n; ++i) {
            // Half a pixel along the corner's mitre, kept short at sharp corners.
            Vector2 m = (normals[(i + n - 1) % n] + normals[i]) * 0.5f;
            const float d2 = m.sqrMagnitude();
            // Dividing by the squared length makes the offset reach the same distance from both
            // edges. At a right angle the mean normal is (-0.5, -0.5), its square 0.5, and the
            // result (-1, -1), halved below. The cap of 100 holds the final offset to 5 pixels at
            // most.
            if (d2 > 1e-6f) m = m * std::min(1.0f / d2, 100.0f);
            m = m * 0.5f;
            vs.push_back(Vertex(p[i] - m, color));  // 2i: inner
            vs.push_back(Vertex(p[i] + m, clear));  // 2i + 1: outer
        }
        // The inner corners, which have the even indices, carry the solid fan.
        for (size_t i = 1; i + 1 < n; ++i)
            is.insert(is.end(), {0, static_cast<int>(2 * i), static_cast<int>(2 * i + 2)});
        for (size_t i = 0; i < n; ++i) {
            const int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
            // Two triangles for each edge join the inner corners to the outer ones; the alpha
            // running from full to 0 across them is the smoothing.
            is.insert(is.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    cmd.vertexCount = static_cast<uint32_t>(vs.size()) - cmd.firstVertex;
    cmd.indexCount = static_cast<uint32_t>(is.size()) - cmd.firstIndex;
    Push(cmd);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 d = to - from;
    const float len = d.magnitude();
    // Written so that a NaN width or length is rejected as well; a line without length has no
    // direction to build from.
    if (!(width > 0) || !(len >= 1e-6f)) return;
    // Lines thinner than a pixel are a pixel wide and fainter, as much ink as they would have.
    if (width < 1) {
        color.a *= width;
        width = 1;
    }
    // Half the width, at right angles to the line: for d = (10, 0) and width 4 this is (0, 2). The
    // ends are cut square at the two points, with nothing added beyond them.
    const Vector2 n = Vector2(-d.y, d.x) * (width * 0.5f / len);
    const Vector2 pts[4] = {from - n, to - n, to + n, from + n};
    FillPolygon(pts, color);
}

void Painter::DrawTexture(const Texture& texture, const Rect& source, const Quad& dest, Color tint, PaintMode mode) {
    const int tw = texture.width, th = texture.height;
    if (tw <= 0 || th <= 0) return;
    texture.EnsurePixels();
    // A render target is exempt from this check; any other texture with fewer texels than its size
    // calls for is not drawn.
    if (!texture.renderTarget && texture.pixels.size() < static_cast<size_t>(tw) * static_cast<size_t>(th)) return;
    for (const Vector2& corner : dest.p)
        if (!Finite(corner)) return;
    // Only the source is cut to the texture. The destination keeps its size, so the remaining part
    // is stretched over all of it.
    const float sx0 = std::clamp(source.xMin(), 0.0f, static_cast<float>(tw));
    const float sx1 = std::clamp(source.xMax(), 0.0f, static_cast<float>(tw));
    const float sy0 = std::clamp(source.yMin(), 0.0f, static_cast<float>(th));
    const float sy1 = std::clamp(source.yMax(), 0.0f, static_cast<float>(th));
    if (!(sx1 > sx0) || !(sy1 > sy0)) return;
    Rgba8 color = Bytes(tint);
    if (color.a == 0) return;
    const bool grey = mode == PaintMode::Grayscale;

    Quad q = dest;
    // Allows for rounding in computed corners, so a nearly upright quad is still snapped to whole
    // pixels.
    const auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const Vector2* p = q.p;
    const bool upright = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[0].y, p[3].y) && same(p[1].y, p[2].y);
    const bool turned = same(p[0].y, p[1].y) && same(p[2].y, p[3].y) && same(p[0].x, p[3].x) && same(p[1].x, p[2].x);
    if (upright || turned) {
        // Whole pixels, by the rule boxes follow, so pictures sit crisp and pieces of a sliced
        // frame meet without seams.
        for (Vector2& corner : q.p) corner = {static_cast<float>(Boundary(corner.x)), static_cast<float>(Boundary(corner.y))};
        // Snapping can leave nothing: edges at 2.1 and 2.4 both land on 2.
        if (same(q.p[0].x, q.p[2].x) || same(q.p[0].y, q.p[2].y)) return;
    }

    // One colour throughout (the white square that panels are tinted from): a plain fill.
    if (const auto texel = texture.UniformTexel()) {
        Rgba8 c = Multiply(*texel, color);
        // Grey is applied after the tint here, as the final colour is already known.
        if (grey) c = Grey(c);
        if (c.a == 0) return;
        if (upright || turned) {
            const float x0 = std::min(q.p[0].x, q.p[2].x), x1 = std::max(q.p[0].x, q.p[2].x);
            const float y0 = std::min(q.p[0].y, q.p[2].y), y1 = std::max(q.p[0].y, q.p[2].y);
            FillRect(Rect::MinMax(x0, y0, x1, y1), Color::FromRgba8(c.r, c.g, c.b, c.a));
            return;
        }
        // A slanted quad goes to FillDown directly, since its corners are finite and the colour is
        // already in bytes.
        Vector2 down[4];
        for (int i = 0; i < 4; ++i) down[i] = Down(q.p[i]);
        FillDown(down, 4, c);
        return;
    }

    float minX = q.p[0].x, maxX = q.p[0].x, minY = q.p[0].y, maxY = q.p[0].y;
    for (const Vector2& corner : q.p) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    const PixelBox clip = ClipBox();
    const float h = static_cast<float>(height_);
    // Compares the quad's bounding box with the clip, so pictures wholly outside it add no
    // command. The clip has y down, hence the subtraction from the height.
    if (clip.empty() || maxX <= static_cast<float>(clip.x0) || minX >= static_cast<float>(clip.x1) ||
        h - minY <= static_cast<float>(clip.y0) || h - maxY >= static_cast<float>(clip.y1))
        return;

    DrawCommand cmd = Command(DrawCommand::Kind::Quad);
    // The command holds a plain pointer and does not own the texture. The id and revision are
    // noted as they are at the time of recording.
    cmd.texture = &texture;
    cmd.textureId = texture.id;
    cmd.textureRevision = texture.revision;
    cmd.grey = grey;
    cmd.color = grey ? Grey(color) : color;
    cmd.src[0] = sx0;
    // The source has y up and the command counts from the top: in a texture 64 high, the part from
    // y 0 to 16 starts at row 48.
    cmd.src[1] = static_cast<float>(th) - sy1;
    cmd.src[2] = sx1 - sx0;
    cmd.src[3] = sy1 - sy0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 d = Down(q.p[i]);
        cmd.quad[2 * i] = d.x;
        cmd.quad[2 * i + 1] = d.y;
    }
    Push(cmd);
}

void Painter::DrawTextureFan(const Texture& texture, std::span<const Vector2> points, std::span<const Vector2> texels,
                             Color tint, PaintMode mode) {
    // The shorter list decides how many corners are used.
    const size_t n = std::min(points.size(), texels.size());
    const int tw = texture.width, th = texture.height;
    if (n < 3 || tw <= 0 || th <= 0) return;
    texture.EnsurePixels();
    if (!texture.renderTarget && texture.pixels.size() < static_cast<size_t>(tw) * static_cast<size_t>(th)) return;
    for (size_t i = 0; i < n; ++i)
        if (!Finite(points[i]) || !Finite(texels[i])) return;
    Rgba8 color = Bytes(tint);
    const bool grey = mode == PaintMode::Grayscale;
    const auto texel = texture.UniformTexel();
    // A texture of one colour is multiplied into the tint, and the command then carries no
    // texture.
    if (texel) color = Multiply(*texel, color);
    if (grey) color = Grey(color);
    if (color.a == 0) return;

    DrawCommand cmd = Command(DrawCommand::Kind::Triangles);
    if (!texel) {
        cmd.texture = &texture;
        cmd.textureId = texture.id;
        cmd.textureRevision = texture.revision;
        cmd.grey = grey;
    }
    cmd.firstVertex = static_cast<uint32_t>(list_.vertices.size());
    cmd.firstIndex = static_cast<uint32_t>(list_.indices.size());
    for (size_t i = 0; i < n; ++i)
        list_.vertices.push_back(Vertex(Down(points[i]), color, texels[i].x / static_cast<float>(tw),
                                        1.0f - texels[i].y / static_cast<float>(th)));
    for (size_t i = 1; i + 1 < n; ++i) list_.indices.insert(list_.indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    cmd.vertexCount = static_cast<uint32_t>(n);
    cmd.indexCount = static_cast<uint32_t>(list_.indices.size()) - cmd.firstIndex;
    Push(cmd);
}

void Painter::DrawText(std::string_view utf8, Vector2 baselineLeft, int pixelSize, Color color, bool bold) {
    if (pixelSize <= 0 || utf8.empty()) return;
    Font& font = bold ? Font::Bold() : Font::Regular();
    const std::u32string text = DecodeUtf8(utf8);
    // Glyphs land on whole pixels so that they are copied texel for texel.
    float pen = baselineLeft.x;
    const float baseline = std::round(baselineLeft.y);
    char32_t prev = 0;
    for (const char32_t cp : text) {
        // Kerning needs a pair, so there is none before the first character.
        if (prev) pen += static_cast<float>(font.Kerning(prev, cp, pixelSize));
        const Glyph& g = font.GetGlyph(cp, pixelSize);
        if (g.inked()) {
            const float left = std::round(pen) + static_cast<float>(g.offsetX);
            // With the baseline at 50, an offset of 9 and a mask 12 high, the glyph fills y 47 to
            // 59; the 3 below the baseline are its descender.
            const float top = baseline + static_cast<float>(g.offsetY);
            const auto w = static_cast<float>(g.mask.width), h = static_cast<float>(g.mask.height);
            DrawTexture(*g.mask.page, g.SourceRect(), Quad::FromRect(Rect(left, top - h, w, h)), color);
        }
        // The pen keeps its fraction and only the drawn position is rounded, so rounding does not
        // add up along the line. Blanks move the pen too.
        pen += static_cast<float>(g.advance);
        prev = cp;
    }
}

float Painter::MeasureText(std::string_view utf8, int pixelSize, bool bold) const {
    if (pixelSize <= 0 || utf8.empty()) return 0;
    Font& font = bold ? Font::Bold() : Font::Regular();
    return font.MeasureWidth(DecodeUtf8(utf8), pixelSize);
}

void Painter::BeginTarget(const Texture& target) {
    // Saves the size and the clips of the current picture, so targets can be nested. Inside the
    // target y is turned by the target's own height, and no outer clip applies.
    targets_.push_back({width_, height_, clips_});
    width_ = target.width;
    height_ = target.height;
    clips_.clear();
    DrawCommand c;
    c.kind = DrawCommand::Kind::BeginTarget;
    c.texture = &target;
    c.textureId = target.id;
    Push(c);
}

void Painter::EndTarget() {
    // An end without a matching begin records nothing.
    if (targets_.empty()) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::EndTarget;
    Push(c);
    width_ = targets_.back().width;
    height_ = targets_.back().height;
    clips_ = std::move(targets_.back().clips);
    targets_.pop_back();
}

void Painter::Replay() const {
    if (list_.empty() || !device_) return;
    device_->Replay(list_, nullptr);
    // The list is emptied once drawn, so a second call does not draw the same commands twice.
    list_.Clear();
}

void Painter::Finish() {
    // A window painter draws in EndFrame instead.
    if (offscreen_) Replay();
}

const std::vector<uint32_t>& Painter::pixels() const {
    if (pixelsFresh_) return pixels_;
    // Only an offscreen painter draws what is pending first; a window painter reads back its
    // viewport as the renderer has it.
    if (offscreen_) Replay();
    if (!device_ || !device_->ReadPixels(offscreen_ ? nullptr : viewport_.get(), width_, height_, pixels_))
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    pixelsFresh_ = true;
    return pixels_;
}

uint32_t Painter::PixelAt(int x, int yFromTop) const {
    // Positions outside the picture read as 0, clear black.
    if (x < 0 || yFromTop < 0 || x >= width_ || yFromTop >= height_) return 0;
    return pixels()[static_cast<size_t>(yFromTop) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Painter::ColorAt(int x, int yFromTop) const {
    const uint32_t p = PixelAt(x, yFromTop);
    return Color::FromRgba8(static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                            static_cast<uint8_t>(p));
}

bool Painter::SavePng(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0) {
        Debug::LogError("cannot save an empty picture: " + path);
        return false;
    }
    const std::vector<uint32_t>& px = pixels();
    // SDL's RGBA8888 is a packed 0xRRGGBBAA word, the layout read back.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px.data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) {
        Debug::LogError(std::string("cannot save ") + path + ": " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Debug::LogError(std::string("cannot save ") + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void Painter::BeginFrame(const SDL_Rect& viewport) {
    if (offscreen_) return;
    *viewport_ = viewport;
    width_ = viewport.w;
    height_ = viewport.h;
    // Starts from an empty list and drops clips or targets that the last frame left open.
    list_.Clear();
    clips_.clear();
    targets_.clear();
    pixelsFresh_ = false;
}

bool Painter::EndFrame(bool force) {
    if (offscreen_ || !device_) return false;
    // Nothing is sent to the renderer when the frame matches the last one drawn, and false tells
    // the caller so. `force` draws it all the same.
    if (!force && list_.SamePicture(shown_)) {
        list_.Clear();
        return false;
    }
    SDL_Renderer* r = device_->renderer();
    // The bars beside a letterboxed picture, and everything under it, start black.
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    device_->Replay(list_, viewport_.get());
    // The list just drawn becomes the one the next frame is compared with; the older one is
    // emptied and used for recording.
    std::swap(list_, shown_);
    list_.Clear();
    return true;
}

}  // namespace engine
