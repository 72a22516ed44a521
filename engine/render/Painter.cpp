#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/render/Font.h"

namespace engine {

// Pixel rules, the same for every shape so that neighbouring shapes neither overlap nor leave gaps:
// a pixel belongs to a shape when its centre does; a centre exactly on an edge belongs to the shape
// on the edge's right or upper side (left and bottom edges are inclusive, right and top ones are not).
// Rows are stored from the top of the screen, but every drawing call counts y from the bottom.
// Colours are blended premultiplied: a colour's channels times its alpha, in units of 1/65025.

namespace {

// The per-pixel helpers must melt into their loops; a call per pixel costs more than the work.
#define HOLDOUT_PIXEL_INLINE [[gnu::always_inline]] inline

constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return (r << 24) | (g << 16) | (b << 8) | a; }
constexpr uint32_t R8(uint32_t p) { return p >> 24; }
constexpr uint32_t G8(uint32_t p) { return (p >> 16) & 0xFF; }
constexpr uint32_t B8(uint32_t p) { return (p >> 8) & 0xFF; }
constexpr uint32_t A8(uint32_t p) { return p & 0xFF; }

// Rounded x / 255 for x up to 65535.
HOLDOUT_PIXEL_INLINE uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source-over of a premultiplied colour (channels 0..65025, alpha 0..255) onto a straight pixel.
HOLDOUT_PIXEL_INLINE void BlendPremul(uint32_t& dst, uint32_t pr, uint32_t pg, uint32_t pb, uint32_t pa) {
    if (pa == 0) return;
    // Rounding upstream may leave a channel a hair above its alpha; the clamps keep it in range.
    if (pa >= 255) {
        dst = Pack(std::min(Div255(pr), 255u), std::min(Div255(pg), 255u), std::min(Div255(pb), 255u), 255);
        return;
    }
    const uint32_t d = dst;
    const uint32_t da = A8(d);
    const uint32_t inv = 255 - pa;
    if (da == 255) {
        dst = Pack(std::min(Div255(pr + R8(d) * inv), 255u), std::min(Div255(pg + G8(d) * inv), 255u),
                   std::min(Div255(pb + B8(d) * inv), 255u), 255);
        return;
    }
    // A translucent destination (render textures, cleared to clear): the result stays straight.
    const uint32_t outA = pa * 255 + da * inv;  // alpha in units of 1/65025
    if (outA == 0) return;
    const uint32_t dw = da * inv;
    const uint32_t half = outA / 2;
    const uint32_t r = (pr * 255 + R8(d) * dw + half) / outA;
    const uint32_t g = (pg * 255 + G8(d) * dw + half) / outA;
    const uint32_t b = (pb * 255 + B8(d) * dw + half) / outA;
    dst = Pack(std::min(r, 255u), std::min(g, 255u), std::min(b, 255u), Div255(outA));
}

// A straight colour ready for blending.
struct Solid {
    uint32_t packed = 0;
    uint32_t pr = 0, pg = 0, pb = 0, pa = 0;
    uint32_t premul8 = 0;  // packed, each channel times alpha / 255
    explicit Solid(Color c) : Solid(c.ToRgba8()) {}
    explicit Solid(uint32_t rgba) {
        packed = rgba;
        pa = A8(packed);
        pr = R8(packed) * pa;
        pg = G8(packed) * pa;
        pb = B8(packed) * pa;
        premul8 = Pack(Div255(pr), Div255(pg), Div255(pb), pa);
    }
};

// Two channels at once in the spare bits of a word: a lane of 16 bits holds 255 * 255.
HOLDOUT_PIXEL_INLINE uint32_t ScaleLanes(uint32_t lanes, uint32_t factor) {
    uint32_t t = lanes * factor + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// A premultiplied colour over an opaque pixel.
HOLDOUT_PIXEL_INLINE uint32_t OverOpaque(uint32_t dst, uint32_t premul8, uint32_t inv) {
    const uint32_t rb = ScaleLanes((dst >> 8) & 0x00FF00FFu, inv);
    const uint32_t ga = ScaleLanes(dst & 0x00FF00FFu, inv);
    return ((rb << 8) | ga) + premul8;
}

void FillSpan(uint32_t* __restrict p, int n, const Solid& s) {
    if (n <= 0 || s.pa == 0) return;
    if (s.pa == 255) {
        std::fill(p, p + n, s.packed);
        return;
    }
    const uint32_t premul8 = s.premul8, inv = 255 - s.pa;
    for (int i = 0; i < n; ++i) {
        const uint32_t d = p[i];
        if (A8(d) == 255) p[i] = OverOpaque(d, premul8, inv);
        else BlendPremul(p[i], s.pr, s.pg, s.pb, s.pa);
    }
}

// Coverage 0..256 of an edge pixel.
HOLDOUT_PIXEL_INLINE void BlendCovered(uint32_t& dst, const Solid& s, uint32_t coverage) {
    if (coverage >= 256) {
        if (s.pa == 255) dst = s.packed;
        else BlendPremul(dst, s.pr, s.pg, s.pb, s.pa);
        return;
    }
    BlendPremul(dst, (s.pr * coverage) >> 8, (s.pg * coverage) >> 8, (s.pb * coverage) >> 8, (s.pa * coverage) >> 8);
}

// Pixels with bottom-up rows; the end coordinates are exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// First pixel whose centre is at or right of `v`, i.e. ceil(v - 0.5), kept within int range
// (NaN counts as far left, so a rectangle of NaNs is empty).
inline int FirstCentreAtOrAfter(float v) {
    const float f = std::ceil(v - 0.5f);
    if (!(f >= -1e8f)) return -100000000;
    if (f > 1e8f) return 100000000;
    return static_cast<int>(f);
}

PixelBox BoxOf(const Rect& r) {
    return {FirstCentreAtOrAfter(r.xMin()), FirstCentreAtOrAfter(r.yMin()), FirstCentreAtOrAfter(r.xMax()),
            FirstCentreAtOrAfter(r.yMax())};
}

// A convex region as the intersection of half-planes a*x + b*y + c >= 0. The raw coefficients
// come straight from the corner coordinates, so hard edges through whole or half pixels are
// decided exactly; the normalised ones give the distance inside the edge, for smoothing.
struct HalfPlane {
    float a = 0, b = 0, c = 0;
    float na = 0, nb = 0, nc = 0;
};

struct Convex {
    HalfPlane planes[16];
    int count = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// False for shapes without area or with too many corners.
bool BuildConvex(std::span<const Vector2> pts, Convex& out) {
    const size_t n = pts.size();
    if (n < 3 || n > 16) return false;
    float area2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = pts[i], q = pts[(i + 1) % n];
        area2 += p.x * q.y - q.x * p.y;
    }
    if (!(std::fabs(area2) > 1e-6f)) return false;  // also rejects NaN
    const float orient = area2 > 0 ? 1.0f : -1.0f;
    out.count = 0;
    out.minX = out.maxX = pts[0].x;
    out.minY = out.maxY = pts[0].y;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = pts[i], q = pts[(i + 1) % n];
        out.minX = std::min(out.minX, p.x);
        out.maxX = std::max(out.maxX, p.x);
        out.minY = std::min(out.minY, p.y);
        out.maxY = std::max(out.maxY, p.y);
        const float dx = q.x - p.x, dy = q.y - p.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-6f) continue;
        // Inside is left of each edge for a counter-clockwise outline.
        HalfPlane h;
        h.a = -dy * orient;
        h.b = dx * orient;
        h.c = -(h.a * p.x + h.b * p.y);
        h.na = h.a / len;
        h.nb = h.b / len;
        h.nc = -(h.na * p.x + h.nb * p.y);
        out.planes[out.count++] = h;
    }
    return out.count >= 3;
}

// Calls full(yb, x0, x1) for spans of fully covered pixels and, when anti-aliasing, edge(yb, x,
// coverage 1..255) for the pixels an edge passes through.
template <class Full, class Edge>
void Rasterize(const Convex& shape, const PixelBox& clip, bool antiAlias, Full&& full, Edge&& edge) {
    const float margin = antiAlias ? 1.0f : 0.0f;
    PixelBox rows{clip.x0, std::max(clip.y0, FirstCentreAtOrAfter(shape.minY - margin)), clip.x1,
                  std::min(clip.y1, FirstCentreAtOrAfter(shape.maxY + margin) + 1)};
    for (int yb = rows.y0; yb < rows.y1; ++yb) {
        const float yc = yb + 0.5f;
        if (!antiAlias) {
            int lo = clip.x0, hi = clip.x1;  // hi exclusive
            for (int i = 0; i < shape.count && lo < hi; ++i) {
                const HalfPlane& h = shape.planes[i];
                const float rest = h.b * yc + h.c;
                if (h.a == 0) {
                    // Horizontal edge: a centre on it belongs to the shape above it.
                    if (rest < 0 || (rest == 0 && h.b < 0)) hi = lo;
                    continue;
                }
                const float t = -rest / h.a;  // the edge's x on this row
                if (h.a > 0) lo = std::max(lo, FirstCentreAtOrAfter(t));
                else hi = std::min(hi, FirstCentreAtOrAfter(t));
            }
            if (lo < hi) full(yb, lo, hi);
            continue;
        }
        // Coverage is the distance of the pixel centre inside the nearest edge plus one half,
        // clamped: exact for edges on pixel boundaries and smooth for slanted ones.
        float outerLo = clip.x0 + 0.5f, outerHi = clip.x1 - 0.5f;
        float innerLo = outerLo, innerHi = outerHi;
        bool none = false;
        for (int i = 0; i < shape.count; ++i) {
            const HalfPlane& h = shape.planes[i];
            const float rest = h.nb * yc + h.nc;
            if (std::fabs(h.na) < 1e-7f) {
                if (rest <= -0.5f) none = true;
                if (rest < 0.5f) innerHi = innerLo - 1;
                continue;
            }
            const float tOuter = (-0.5f - rest) / h.na, tInner = (0.5f - rest) / h.na;
            if (h.na > 0) {
                outerLo = std::max(outerLo, tOuter);
                innerLo = std::max(innerLo, tInner);
            } else {
                outerHi = std::min(outerHi, tOuter);
                innerHi = std::min(innerHi, tInner);
            }
        }
        if (none || outerLo > outerHi) continue;
        const int x0 = std::max(clip.x0, static_cast<int>(std::floor(outerLo - 0.5f)));
        const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(outerHi - 0.5f)) + 1);
        int i0 = x1, i1 = x1;  // fully covered pixels
        if (innerLo <= innerHi) {
            i0 = std::clamp(static_cast<int>(std::ceil(innerLo - 0.5f)), x0, x1);
            i1 = std::clamp(static_cast<int>(std::floor(innerHi - 0.5f)) + 1, i0, x1);
        }
        auto coverageAt = [&](int x) {
            const float xc = x + 0.5f;
            float d = 1e9f;
            for (int i = 0; i < shape.count; ++i) {
                const HalfPlane& h = shape.planes[i];
                d = std::min(d, h.na * xc + h.nb * yc + h.nc);
            }
            return Mathf::Clamp01(d + 0.5f);
        };
        for (int x = x0; x < i0; ++x) {
            const int cov = static_cast<int>(coverageAt(x) * 256.0f + 0.5f);
            if (cov > 0) edge(yb, x, cov);
        }
        if (i0 < i1) full(yb, i0, i1);
        for (int x = i1; x < x1; ++x) {
            const int cov = static_cast<int>(coverageAt(x) * 256.0f + 0.5f);
            if (cov > 0) edge(yb, x, cov);
        }
    }
}

// A texel sampler over the source rectangle of a texture, with the tint and mode applied;
// yields premultiplied colours.
struct Sampler {
    const uint32_t* texels = nullptr;
    int texWidth = 0, texHeight = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // texel bounds, y from the texture's bottom, inclusive
    uint32_t ta = 255;                  // tint alpha, 0..255
    uint32_t tra = 65025, tga = 65025, tba = 65025;  // tint colour times its alpha, 0..65025
    bool plainTint = true;
    bool grayscale = false;
    std::optional<Solid> flat;  // the colour drawn when every texel of the source is the same

    const uint32_t* Row(int yUp) const { return texels + static_cast<size_t>(texHeight - 1 - yUp) * texWidth; }

    // Applies tint and mode to a premultiplied colour and blends it.
    HOLDOUT_PIXEL_INLINE void Put(uint32_t& dst, uint32_t pr, uint32_t pg, uint32_t pb, uint32_t pa) const {
        if (!plainTint) {
            // Colour is premultiplied, so the tint's alpha scales it as well.
            pr = (pr * tra + 32512) / 65025;
            pg = (pg * tga + 32512) / 65025;
            pb = (pb * tba + 32512) / 65025;
            pa = (pa * ta + 127) / 255;
        }
        if (grayscale) {
            const uint32_t y = (pr * 77 + pg * 150 + pb * 29) >> 8;
            pr = pg = pb = y;
        }
        BlendPremul(dst, pr, pg, pb, pa);
    }

    HOLDOUT_PIXEL_INLINE void PutTexel(uint32_t& dst, uint32_t t) const {
        const uint32_t a = A8(t);
        if (a == 0) return;
        if (plainTint && !grayscale) {
            if (a == 255) {
                dst = t;
                return;
            }
            if (A8(dst) == 255) {  // the usual case: a translucent texel over an opaque screen
                const uint32_t premul = (ScaleLanes((t >> 8) & 0x00FF00FFu, a) << 8) | ScaleLanes(t & 0x00FF0000u, a) | a;
                dst = OverOpaque(dst, premul, 255 - a);
                return;
            }
        }
        Put(dst, R8(t) * a, G8(t) * a, B8(t) * a, a);
    }

    // Bilinear between four texels; weights fx, fy are 0..128.
    HOLDOUT_PIXEL_INLINE void PutBilinear(uint32_t& dst, uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx,
                            uint32_t fy) const {
        if (t00 == t10 && t00 == t01 && t00 == t11) {
            PutTexel(dst, t00);
            return;
        }
        const uint32_t w00 = (128 - fx) * (128 - fy), w10 = fx * (128 - fy), w01 = (128 - fx) * fy, w11 = fx * fy;
        const uint32_t a00 = A8(t00) * w00, a10 = A8(t10) * w10, a01 = A8(t01) * w01, a11 = A8(t11) * w11;
        const uint32_t A = a00 + a10 + a01 + a11;  // alpha * 16384
        if (A < 16384) return;                      // under one step of alpha
        // Alpha rounds up, so no channel ends above it.
        const uint32_t R = R8(t00) * a00 + R8(t10) * a10 + R8(t01) * a01 + R8(t11) * a11;
        const uint32_t G = G8(t00) * a00 + G8(t10) * a10 + G8(t01) * a01 + G8(t11) * a11;
        const uint32_t B = B8(t00) * a00 + B8(t10) * a10 + B8(t01) * a01 + B8(t11) * a11;
        Put(dst, R >> 14, G >> 14, B >> 14, (A + 16383) >> 14);
    }

    // Bilinear sample at texel coordinates (y from the bottom); centres are at half texels.
    HOLDOUT_PIXEL_INLINE void PutAt(uint32_t& dst, float sx, float sy) const {
        const float fx = sx - 0.5f, fy = sy - 0.5f;
        const float flx = std::floor(fx), fly = std::floor(fy);
        int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
        const uint32_t wx = static_cast<uint32_t>((fx - flx) * 128.0f + 0.5f);
        const uint32_t wy = static_cast<uint32_t>((fy - fly) * 128.0f + 0.5f);
        int x1 = std::clamp(x0 + 1, minX, maxX), y1 = std::clamp(y0 + 1, minY, maxY);
        x0 = std::clamp(x0, minX, maxX);
        y0 = std::clamp(y0, minY, maxY);
        const uint32_t* r0 = Row(y0);
        const uint32_t* r1 = Row(y1);
        PutBilinear(dst, r0[x0], r0[x1], r1[x0], r1[x1], wx, wy);
    }
};

PixelBox ClipBox(const Rect& clip, int width, int height) {
    return BoxOf(clip).Intersect(PixelBox{0, 0, width, height});
}

// Affine map from pixel centres to texel coordinates: s = A x + B y + C, t = D x + E y + F.
struct Affine {
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

// The affine map sending three screen points to three texel points; false when degenerate.
bool SolveAffine(const Vector2 p[3], const Vector2 s[3], Affine& out) {
    const double x0 = p[0].x, y0 = p[0].y, x1 = p[1].x, y1 = p[1].y, x2 = p[2].x, y2 = p[2].y;
    const double det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (std::fabs(det) < 1e-9) return false;
    auto solve = [&](double v0, double v1, double v2, double& a, double& b, double& c) {
        a = ((v1 - v0) * (y2 - y0) - (v2 - v0) * (y1 - y0)) / det;
        b = ((x1 - x0) * (v2 - v0) - (x2 - x0) * (v1 - v0)) / det;
        c = v0 - a * x0 - b * y0;
    };
    solve(s[0].x, s[1].x, s[2].x, out.A, out.B, out.C);
    solve(s[0].y, s[1].y, s[2].y, out.D, out.E, out.F);
    return true;
}

// Draws within this of 1:1 copy texels exactly instead of interpolating.
constexpr double kUnitTol = 1e-4;

// Small sources of one colour throughout (the white square that panels and bars are tinted from)
// are drawn as fills, skipping the sampling.
constexpr int kFlatCheckTexels = 256;

std::optional<Solid> FlatColour(const Sampler& smp, uint32_t tint8) {
    const int w = smp.maxX - smp.minX + 1, h = smp.maxY - smp.minY + 1;
    if (w * h > kFlatCheckTexels) return std::nullopt;
    const uint32_t first = smp.Row(smp.minY)[smp.minX];
    for (int y = smp.minY; y <= smp.maxY; ++y) {
        const uint32_t* row = smp.Row(y);
        for (int x = smp.minX; x <= smp.maxX; ++x)
            if (row[x] != first) return std::nullopt;
    }
    auto mul = [](uint32_t a, uint32_t b) { return (a * b + 127) / 255; };
    uint32_t r = mul(R8(first), R8(tint8)), g = mul(G8(first), G8(tint8)), b = mul(B8(first), B8(tint8));
    const uint32_t a = mul(A8(first), A8(tint8));
    if (smp.grayscale) r = g = b = (r * 77 + g * 150 + b * 29) >> 8;
    return Solid(Pack(r, g, b, a));
}

// Unrotated draws: the texel column depends on the pixel column only and the row on the row, so
// both are worked out once per draw rather than per pixel.
void DrawAxisAligned(uint32_t* pixels, int width, int height, const Sampler& smp, const Affine& m, const Quad& dest,
                     const PixelBox& clip) {
    float x0 = dest.p[0].x, x1 = dest.p[0].x, y0 = dest.p[0].y, y1 = dest.p[0].y;
    for (const Vector2& q : dest.p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    const PixelBox box = BoxOf(Rect::MinMax(x0, y0, x1, y1)).Intersect(clip);
    if (box.empty()) return;
    if (smp.flat) {
        for (int yb = box.y0; yb < box.y1; ++yb)
            FillSpan(pixels + static_cast<size_t>(height - 1 - yb) * width + box.x0, box.x1 - box.x0, *smp.flat);
        return;
    }
    const int cols = box.x1 - box.x0;
    thread_local std::vector<int> colAStore, colBStore;
    thread_local std::vector<uint32_t> colWStore;
    colAStore.resize(static_cast<size_t>(cols));
    colBStore.resize(static_cast<size_t>(cols));
    colWStore.resize(static_cast<size_t>(cols));
    int* __restrict colA = colAStore.data();
    int* __restrict colB = colBStore.data();
    uint32_t* __restrict colW = colWStore.data();
    const bool nearest = std::fabs(std::fabs(m.A) - 1.0) < kUnitTol && std::fabs(std::fabs(m.E) - 1.0) < kUnitTol;
    if (nearest) {
        for (int i = 0; i < cols; ++i) {
            const double sx = m.A * (box.x0 + i + 0.5) + m.C;
            colA[i] = std::clamp(static_cast<int>(std::floor(sx)), smp.minX, smp.maxX);
        }
        for (int yb = box.y0; yb < box.y1; ++yb) {
            const double sy = m.E * (yb + 0.5) + m.F;
            const int iy = std::clamp(static_cast<int>(std::floor(sy)), smp.minY, smp.maxY);
            const uint32_t* __restrict src = smp.Row(iy);
            uint32_t* __restrict dst = pixels + static_cast<size_t>(height - 1 - yb) * width + box.x0;
            for (int i = 0; i < cols; ++i) smp.PutTexel(dst[i], src[colA[i]]);
        }
        return;
    }
    for (int i = 0; i < cols; ++i) {
        const double fx = m.A * (box.x0 + i + 0.5) + m.C - 0.5;
        const double fl = std::floor(fx);
        const int ix = static_cast<int>(fl);
        colA[i] = std::clamp(ix, smp.minX, smp.maxX);
        colB[i] = std::clamp(ix + 1, smp.minX, smp.maxX);
        colW[i] = static_cast<uint32_t>((fx - fl) * 128.0 + 0.5);
    }
    for (int yb = box.y0; yb < box.y1; ++yb) {
        const double fy = m.E * (yb + 0.5) + m.F - 0.5;
        const double fl = std::floor(fy);
        const int iy = static_cast<int>(fl);
        const uint32_t wy = static_cast<uint32_t>((fy - fl) * 128.0 + 0.5);
        const uint32_t* __restrict r0 = smp.Row(std::clamp(iy, smp.minY, smp.maxY));
        const uint32_t* __restrict r1 = smp.Row(std::clamp(iy + 1, smp.minY, smp.maxY));
        uint32_t* __restrict dst = pixels + static_cast<size_t>(height - 1 - yb) * width + box.x0;
        for (int i = 0; i < cols; ++i) {
            const int a = colA[i], b = colB[i];
            smp.PutBilinear(dst[i], r0[a], r0[b], r1[a], r1[b], colW[i], wy);
        }
    }
}

// Rotated, sheared or perspective-split draws: bilinear per pixel along each span.
void DrawMapped(uint32_t* pixels, int width, int height, const Sampler& smp, const Affine& m, const Convex& shape,
                const PixelBox& clip) {
    if (smp.flat) {
        Rasterize(
            shape, clip, false,
            [&](int yb, int x0, int x1) { FillSpan(pixels + static_cast<size_t>(height - 1 - yb) * width + x0, x1 - x0, *smp.flat); },
            [](int, int, int) {});
        return;
    }
    Rasterize(
        shape, clip, false,
        [&](int yb, int x0, int x1) {
            const double yc = yb + 0.5, xc = x0 + 0.5;
            double sx = m.A * xc + m.B * yc + m.C, sy = m.D * xc + m.E * yc + m.F;
            uint32_t* dst = pixels + static_cast<size_t>(height - 1 - yb) * width;
            for (int x = x0; x < x1; ++x) {
                smp.PutAt(dst[x], static_cast<float>(sx), static_cast<float>(sy));
                sx += m.A;
                sy += m.D;
            }
        },
        [](int, int, int) {});
}

}  // namespace

Painter::Painter(int width, int height) : width_(0), height_(0) { Resize(width, height); }

void Painter::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    clips_.clear();
}

// Clears the whole buffer, whatever the clip.
void Painter::Clear(Color color) { std::fill(pixels_.begin(), pixels_.end(), color.ToRgba8()); }

Rect Painter::CurrentClip() const {
    if (clips_.empty()) return Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    return clips_.back();
}

void Painter::PushClip(const Rect& rect) {
    const Rect cur = CurrentClip();
    const float x0 = std::max(cur.xMin(), rect.xMin()), y0 = std::max(cur.yMin(), rect.yMin());
    const float x1 = std::min(cur.xMax(), rect.xMax()), y1 = std::min(cur.yMax(), rect.yMax());
    clips_.push_back(Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1)));
}

void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Painter::FillRect(const Rect& rect, Color color) {
    const Solid s(color);
    if (s.pa == 0) return;
    const PixelBox box = BoxOf(rect).Intersect(ClipBox(CurrentClip(), width_, height_));
    if (box.empty()) return;
    for (int yb = box.y0; yb < box.y1; ++yb) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(height_ - 1 - yb) * width_;
        FillSpan(row + box.x0, box.x1 - box.x0, s);
    }
}

void Painter::FillQuad(const Quad& quad, Color color) { FillPolygon(std::span<const Vector2>(quad.p, 4), color); }

void Painter::FillPolygon(std::span<const Vector2> points, Color color) {
    const Solid s(color);
    Convex shape;
    if (s.pa == 0 || !BuildConvex(points, shape)) return;
    const PixelBox clip = ClipBox(CurrentClip(), width_, height_);
    if (clip.empty()) return;
    uint32_t* base = pixels_.data();
    const int w = width_, h = height_;
    Rasterize(
        shape, clip, antiAlias_,
        [&](int yb, int x0, int x1) { FillSpan(base + static_cast<size_t>(h - 1 - yb) * w + x0, x1 - x0, s); },
        [&](int yb, int x, int cov) {
            BlendCovered(base[static_cast<size_t>(h - 1 - yb) * w + x], s, static_cast<uint32_t>(cov));
        });
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 d = to - from;
    const float len = d.magnitude();
    if (!(width > 0) || len < 1e-6f) return;
    const Vector2 n = Vector2(-d.y, d.x) * (width * 0.5f / len);
    const Vector2 pts[4] = {from - n, to - n, to + n, from + n};
    FillPolygon(pts, color);
}

void Painter::DrawTexture(const Texture& texture, const Rect& source, const Quad& dest, Color tint, PaintMode mode) {
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < static_cast<size_t>(texture.width) * texture.height)
        return;
    if (!(source.width > 0) || !(source.height > 0)) return;
    for (const Vector2& corner : dest.p)
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
    Sampler smp;
    smp.texels = texture.pixels.data();
    smp.texWidth = texture.width;
    smp.texHeight = texture.height;
    smp.minX = std::clamp(static_cast<int>(std::floor(source.xMin())), 0, texture.width - 1);
    smp.maxX = std::clamp(static_cast<int>(std::ceil(source.xMax())) - 1, smp.minX, texture.width - 1);
    smp.minY = std::clamp(static_cast<int>(std::floor(source.yMin())), 0, texture.height - 1);
    smp.maxY = std::clamp(static_cast<int>(std::ceil(source.yMax())) - 1, smp.minY, texture.height - 1);
    const uint32_t tint8 = tint.ToRgba8();
    smp.ta = A8(tint8);
    if (smp.ta == 0) return;
    smp.tra = R8(tint8) * smp.ta;
    smp.tga = G8(tint8) * smp.ta;
    smp.tba = B8(tint8) * smp.ta;
    smp.plainTint = tint8 == 0xFFFFFFFFu;
    smp.grayscale = mode == PaintMode::Grayscale;
    smp.flat = FlatColour(smp, tint8);

    const PixelBox clip = ClipBox(CurrentClip(), width_, height_);
    if (clip.empty()) return;

    // Texel coordinates of the quad's corners, in the quad's corner order.
    const Vector2 st[4] = {{source.xMin(), source.yMin()},
                           {source.xMin(), source.yMax()},
                           {source.xMax(), source.yMax()},
                           {source.xMax(), source.yMin()}};
    const Vector2* p = dest.p;
    const Vector2 gap = p[0] + p[2] - p[1] - p[3];
    const float extent = std::max({std::fabs(p[2].x - p[0].x), std::fabs(p[2].y - p[0].y), std::fabs(p[1].x - p[3].x),
                                   std::fabs(p[1].y - p[3].y), 1.0f});
    const bool parallelogram = std::fabs(gap.x) + std::fabs(gap.y) <= 1e-4f * extent;

    if (parallelogram) {
        const Vector2 tri[3] = {p[0], p[1], p[3]};
        const Vector2 sTri[3] = {st[0], st[1], st[3]};
        Affine m;
        if (!SolveAffine(tri, sTri, m)) return;
        const double scaleTol = 1e-5;
        const bool axisAligned = std::fabs(m.B) < scaleTol && std::fabs(m.D) < scaleTol;
        if (axisAligned) {
            DrawAxisAligned(pixels_.data(), width_, height_, smp, m, dest, clip);
            return;
        }
        Convex shape;
        if (!BuildConvex(std::span<const Vector2>(p, 4), shape)) return;
        DrawMapped(pixels_.data(), width_, height_, smp, m, shape, clip);
        return;
    }
    // Any other quad is two triangles, each mapped affinely, split along the bottom-left to
    // top-right diagonal as a graphics card would.
    const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& t : tris) {
        const Vector2 tri[3] = {p[t[0]], p[t[1]], p[t[2]]};
        const Vector2 sTri[3] = {st[t[0]], st[t[1]], st[t[2]]};
        Affine m;
        Convex shape;
        if (!SolveAffine(tri, sTri, m) || !BuildConvex(tri, shape)) continue;
        DrawMapped(pixels_.data(), width_, height_, smp, m, shape, clip);
    }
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
        if (prev) pen += static_cast<float>(font.Kerning(prev, cp, pixelSize));
        const Glyph& g = font.GetGlyph(cp, pixelSize);
        if (g.mask && g.mask->width > 0 && g.mask->height > 0) {
            const float left = std::round(pen) + static_cast<float>(g.offsetX);
            const float top = baseline + static_cast<float>(g.offsetY);
            const Rect place(left, top - static_cast<float>(g.mask->height), static_cast<float>(g.mask->width),
                             static_cast<float>(g.mask->height));
            DrawTexture(*g.mask, Rect(0, 0, static_cast<float>(g.mask->width), static_cast<float>(g.mask->height)),
                        Quad::FromRect(place), color);
        }
        pen += static_cast<float>(g.advance);
        prev = cp;
    }
}

float Painter::MeasureText(std::string_view utf8, int pixelSize, bool bold) const {
    if (pixelSize <= 0 || utf8.empty()) return 0;
    Font& font = bold ? Font::Bold() : Font::Regular();
    return font.MeasureWidth(DecodeUtf8(utf8), pixelSize);
}

uint32_t Painter::PixelAt(int x, int yFromTop) const {
    if (x < 0 || yFromTop < 0 || x >= width_ || yFromTop >= height_) return 0;
    return pixels_[static_cast<size_t>(yFromTop) * width_ + x];
}

Color Painter::ColorAt(int x, int yFromTop) const {
    const uint32_t p = PixelAt(x, yFromTop);
    return Color::FromRgba8(static_cast<uint8_t>(R8(p)), static_cast<uint8_t>(G8(p)), static_cast<uint8_t>(B8(p)),
                            static_cast<uint8_t>(A8(p)));
}

bool Painter::SavePng(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0) {
        Debug::LogError("cannot save an empty picture: " + path);
        return false;
    }
    // SDL's RGBA8888 is a packed 0xRRGGBBAA word, the buffer's own layout.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_, height_, 32,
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

}  // namespace engine

#undef HOLDOUT_PIXEL_INLINE
