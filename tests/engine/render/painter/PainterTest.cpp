// The painter, drawn by SDL's software renderer as headless runs and screenshots are: which
// pixels each shape covers, how colours blend, clipping, texture mapping and text.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Painter;
using engine::Quad;
using engine::Rect;
using engine::Texture;
using engine::Vector2;

constexpr uint32_t kBlack = 0x000000FF;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Pixels counted from the bottom-left, as drawing calls count them.
uint32_t At(const Painter& p, int x, int yFromBottom) { return p.PixelAt(x, p.height() - 1 - yFromBottom); }

std::set<std::pair<int, int>> PixelsNot(const Painter& p, uint32_t background) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (At(p, x, y) != background) out.insert({x, y});
    return out;
}

std::set<std::pair<int, int>> Box(int x0, int y0, int x1, int y1) {  // inclusive
    std::set<std::pair<int, int>> out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.insert({x, y});
    return out;
}

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// A texture whose every texel is distinct and none black: red = column * 40, green = row from the
// top * 40.
std::shared_ptr<Texture> Gradient(int w, int h) {
    auto t = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->pixels[static_cast<size_t>(y) * w + x] = (static_cast<uint32_t>(x * 40) << 24) | (static_cast<uint32_t>(y * 40) << 16) | 0x80FF;
    return t;
}

TEST(PainterFill, RectCoversPixelsWhoseCentresItHolds) {
    struct Case {
        Rect rect;
        std::set<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {Rect(2, 1, 3, 2), Box(2, 1, 4, 2)},            // whole pixels, origin at the bottom-left
        {Rect(1.4f, 1.6f, 2.0f, 1.0f), Box(1, 2, 2, 2)},  // centres 1.5, 2.5 inside; row 2 only
        {Rect(2.5f, 3.5f, 1.0f, 1.0f), Box(2, 3, 2, 3)},  // centre on the left/bottom edge belongs
        {Rect(-5, -5, 7, 6), Box(0, 0, 1, 0)},            // cut by the buffer
        {Rect(3, 3, 0.4f, 5), {}},                         // thinner than a pixel, no centre inside
    };
    for (const Case& c : cases) {
        Painter p(8, 6);
        p.Clear(Color::black());
        p.FillRect(c.rect, Color::red());
        EXPECT_EQ(PixelsNot(p, kBlack), c.expected) << c.rect.x << "," << c.rect.y;
        for (const auto& [x, y] : c.expected) EXPECT_EQ(At(p, x, y), kRed);
    }
}

TEST(PainterFill, RowsAreStoredFromTheTop) {
    Painter p(3, 4);
    p.Clear(Color::black());
    p.FillRect(Rect(0, 0, 3, 1), Color::green());
    EXPECT_EQ(p.PixelAt(1, 3), kGreen);
    EXPECT_EQ(p.PixelAt(1, 0), kBlack);
    EXPECT_EQ(p.pixels()[3 * 3 + 1], kGreen);
    EXPECT_EQ(p.PixelAt(-1, 0), 0u);  // outside reads as nothing
    EXPECT_EQ(p.ColorAt(0, 3), Color::green());
}

TEST(PainterBlend, SourceOverStraightAlpha) {
    struct Case {
        Color under;
        Color over;
        int r, g, b, a;  // -1: not checked
    };
    const Case cases[] = {
        {Color::blue(), Color(1, 0, 0, 0.5f), 128, 0, 127, 255},
        {Color::white(), Color(0, 0, 0, 0), 255, 255, 255, 255},          // invisible
        {Color::white(), Color(0.2f, 0.4f, 0.6f, 1), 51, 102, 153, 255},  // opaque replaces
        // Over a see-through picture (a render texture) the alphas add up as source-over's do.
        {Color::clear(), Color(1, 0, 0, 0.5f), -1, -1, -1, 128},
        {Color(0, 0, 1, 0.5f), Color(1, 0, 0, 0.5f), -1, -1, -1, 191},
    };
    for (const Case& c : cases) {
        Painter p(2, 2);
        p.Clear(c.under);
        p.FillRect(Rect(0, 0, 2, 2), c.over);
        const uint32_t px = At(p, 1, 1);
        const int expected[4] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i) {
            if (expected[i] < 0) continue;
            EXPECT_NEAR(Channel(px, 24 - 8 * i), expected[i], 1) << i;
        }
    }
}

TEST(PainterClip, NestedClipsIntersectAndPopRestores) {
    Painter p(10, 10);
    p.Clear(Color::black());
    p.PushClip(Rect(2, 2, 6, 6));
    p.PushClip(Rect(4, 0, 10, 5));  // leaves x 4..7, y 2..4
    EXPECT_EQ(p.CurrentClip(), Rect(4, 2, 4, 3));
    p.FillRect(Rect(0, 0, 10, 10), Color::red());
    EXPECT_EQ(PixelsNot(p, kBlack), Box(4, 2, 7, 4));
    p.PopClip();
    p.FillQuad(Quad::FromRect(Rect(0, 0, 10, 10)), Color::green());
    EXPECT_EQ(PixelsNot(p, kBlack), Box(2, 2, 7, 7));
    p.PopClip();
    p.PopClip();  // one too many is harmless
    EXPECT_EQ(p.CurrentClip(), Rect(0, 0, 10, 10));

    // Every primitive honours the clip, textures and lines included.
    Painter q(10, 10);
    q.Clear(Color::black());
    q.PushClip(Rect(3, 3, 2, 2));
    auto tex = Texture::Create(10, 10, kWhite);
    q.DrawTexture(*tex, Rect(0, 0, 10, 10), Quad::FromRect(Rect(0, 0, 10, 10)), Color::white());
    q.DrawLine({0, 0}, {10, 10}, 3, Color::red());
    const Quad rotated{{{5, -2}, {-2, 5}, {5, 12}, {12, 5}}};
    q.DrawTexture(*tex, Rect(0, 0, 10, 10), rotated, Color::blue());
    for (const auto& [x, y] : PixelsNot(q, kBlack)) {
        EXPECT_GE(x, 3);
        EXPECT_LE(x, 4);
        EXPECT_GE(y, 3);
        EXPECT_LE(y, 4);
    }
}

TEST(PainterShapes, AdjacentShapesNeitherOverlapNorLeaveGaps) {
    // Two triangles sharing a slanted edge, drawn translucent without smoothing: each pixel of the
    // square is painted exactly once, so all come out alike.
    Painter p(16, 16);
    p.SetAntiAlias(false);
    p.Clear(Color::black());
    const Vector2 a[3] = {{0, 0}, {0, 16}, {16, 16}};
    const Vector2 b[3] = {{0, 0}, {16, 16}, {16, 0}};
    p.FillPolygon(a, Color(1, 1, 1, 0.5f));
    p.FillPolygon(b, Color(1, 1, 1, 0.5f));
    const int first = Channel(At(p, 0, 0), 24);
    EXPECT_NEAR(first, 128, 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(Channel(At(p, x, y), 24), first) << x << "," << y;
}

TEST(PainterShapes, PolygonCoverageWithAndWithoutSmoothing) {
    const Vector2 tri[3] = {{1, 1}, {15, 1}, {1, 15}};  // right angle at the bottom-left
    Painter hard(16, 16);
    hard.SetAntiAlias(false);
    hard.Clear(Color::black());
    hard.FillPolygon(tri, Color::white());
    Painter soft(16, 16);
    soft.Clear(Color::black());
    soft.FillPolygon(tri, Color::white());
    // Without smoothing a pixel is in when its centre is: x + y + 1 < 16, strictly inside.
    int hardCount = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 1 && y >= 1 && (x + 0.5f) + (y + 0.5f) < 16;
            EXPECT_EQ(At(hard, x, y), inside ? kWhite : kBlack) << x << "," << y;
            hardCount += inside ? 1 : 0;
        }
    // Smoothing keeps the inside solid and the straight edges on pixel boundaries (nearly) hard,
    // and puts partial grey on the slanted edge.
    EXPECT_EQ(At(soft, 3, 3), kWhite);
    EXPECT_LE(Channel(At(soft, 0, 5), 24), 20);
    EXPECT_LE(Channel(At(soft, 5, 0), 24), 20);
    EXPECT_GE(Channel(At(soft, 1, 5), 24), 225);
    const int onEdge = Channel(At(soft, 7, 8), 24);  // the centre lies on the slanted edge
    EXPECT_GT(onEdge, 90);
    EXPECT_LT(onEdge, 170);
    EXPECT_LE(Channel(At(soft, 9, 9), 24), 20);
    // As much ink as the triangle's area, within a few pixels' worth.
    double ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ink += Channel(At(soft, x, y), 24) / 255.0;
    EXPECT_NEAR(ink, 14.0 * 14.0 / 2, 6.0);
    EXPECT_NEAR(ink, static_cast<double>(hardCount), 16.0);
}

TEST(PainterShapes, LinesHaveTheirWidthAndDegenerateShapesDrawNothing) {
    Painter p(10, 10);
    p.Clear(Color::black());
    p.DrawLine({1, 4}, {7, 4}, 2, Color::red());
    EXPECT_EQ(PixelsNot(p, kBlack), Box(1, 3, 6, 4));
    p.Clear(Color::black());
    p.DrawLine({5, 1}, {5, 8}, 1, Color::red());  // centred on a pixel boundary: two half columns
    EXPECT_NEAR(Channel(At(p, 4, 4), 24), 128, 1);
    EXPECT_NEAR(Channel(At(p, 5, 4), 24), 128, 1);
    EXPECT_EQ(At(p, 6, 4), kBlack);

    Painter q(10, 10);
    q.Clear(Color::black());
    q.DrawLine({3, 3}, {3, 3}, 4, Color::red());
    q.DrawLine({1, 1}, {8, 8}, 0, Color::red());
    const Vector2 flat[3] = {{0, 0}, {5, 5}, {9, 9}};
    q.FillPolygon(flat, Color::red());
    q.FillPolygon(std::span<const Vector2>(flat, 2), Color::red());
    // Broken coordinates (a division by zero upstream) draw nothing rather than anything.
    const float nan = std::nanf("");
    q.FillRect(Rect(nan, 0, 5, 5), Color::red());
    q.FillRect(Rect(0, 0, nan, nan), Color::red());
    const Vector2 broken[3] = {{0, 0}, {nan, 5}, {9, 0}};
    q.FillPolygon(broken, Color::red());
    auto tex = Texture::Create(2, 2, kWhite);
    q.DrawTexture(*tex, Rect(0, 0, 2, 2), Quad{{{0, 0}, {0, nan}, {9, 9}, {9, 0}}}, Color::white());
    q.DrawTexture(*tex, Rect(0, 0, 2, 2), Quad::FromRect(Rect(1, 1, nan, 4)), Color::white());
    EXPECT_TRUE(PixelsNot(q, kBlack).empty());
}

TEST(PainterTexture, OneToOneCopiesExactTexels) {
    const auto tex = Gradient(4, 3);
    Painter p(10, 10);
    p.Clear(Color::black());
    p.DrawTexture(*tex, Rect(0, 0, 4, 3), Quad::FromRect(Rect(2, 1, 4, 3)), Color::white());
    for (int ty = 0; ty < 3; ++ty)
        for (int tx = 0; tx < 4; ++tx)  // the texture's top row lands on the quad's top row
            EXPECT_EQ(At(p, 2 + tx, 1 + (2 - ty)), tex->At(tx, ty)) << tx << "," << ty;
    EXPECT_EQ(PixelsNot(p, kBlack).size(), 12u);

    // A part of a texture, y counted from its bottom, as sprite sheets give it.
    Painter q(4, 4);
    q.Clear(Color::black());
    q.DrawTexture(*tex, Rect(1, 0, 2, 1), Quad::FromRect(Rect(0, 0, 2, 1)), Color::white());
    EXPECT_EQ(At(q, 0, 0), tex->At(1, 2));
    EXPECT_EQ(At(q, 1, 0), tex->At(2, 2));
    EXPECT_EQ(PixelsNot(q, kBlack).size(), 2u);
}

TEST(PainterTexture, MirroredAndQuarterTurnedQuadsMapCornersToCorners) {
    const auto tex = Gradient(3, 2);
    const Rect src(0, 0, 3, 2);
    // Horizontal mirror: the quad's bottom-left corner is on the right.
    Painter p(6, 6);
    p.Clear(Color::black());
    const Rect r(1, 1, 3, 2);
    p.DrawTexture(*tex, src, Quad{{{r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}}},
                  Color::white());
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 3; ++tx) EXPECT_EQ(At(p, 1 + (2 - tx), 1 + (1 - ty)), tex->At(tx, ty));

    // A quarter turn counter-clockwise: the texture's bottom edge runs up the quad's right side.
    const auto wide = Gradient(4, 2);
    Painter q(6, 6);
    q.Clear(Color::black());
    q.DrawTexture(*wide, Rect(0, 0, 4, 2), Quad{{{3, 0}, {1, 0}, {1, 4}, {3, 4}}}, Color::white());
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 4; ++tx)
            for (int shift : {24, 16, 8}) {  // within the rounding of a filtered turn
                EXPECT_NEAR(Channel(At(q, 1 + ty, tx), shift), Channel(wide->At(tx, ty), shift), 2) << tx << "," << ty;
            }
}

TEST(PainterTexture, ScaledDrawsInterpolateWithinTheSourceOnly) {
    // A 2x2 source inside a texture framed by bright green, drawn 4x larger.
    auto tex = Texture::Create(4, 4, kGreen);
    tex->pixels[1 * 4 + 1] = kRed;
    tex->pixels[1 * 4 + 2] = kBlue;
    tex->pixels[2 * 4 + 1] = kBlack;
    tex->pixels[2 * 4 + 2] = kWhite;
    Painter p(8, 8);
    p.Clear(Color::black());
    p.DrawTexture(*tex, Rect(1, 1, 2, 2), Quad::FromRect(Rect(0, 0, 8, 8)), Color::white());
    EXPECT_EQ(At(p, 0, 7), kRed);  // corners keep their texel's colour
    EXPECT_EQ(At(p, 7, 7), kBlue);
    EXPECT_EQ(At(p, 0, 0), kBlack);
    EXPECT_EQ(At(p, 7, 0), kWhite);
    const uint32_t mid = At(p, 4, 7);  // between red and blue on the top row
    EXPECT_GT(Channel(mid, 24), 60);
    EXPECT_GT(Channel(mid, 8), 60);
    for (int y = 0; y < 8; ++y)  // the green frame never shows
        for (int x = 0; x < 8; ++x) EXPECT_FALSE(Channel(At(p, x, y), 16) > Channel(At(p, x, y), 24)) << x << "," << y;

    // Transparent texels do not darken their neighbours when interpolated.
    auto edge = Texture::Create(2, 1, 0);
    edge->pixels[0] = kWhite;
    Painter q(8, 2);
    q.Clear(Color::white());
    q.DrawTexture(*edge, Rect(0, 0, 2, 1), Quad::FromRect(Rect(0, 0, 8, 2)), Color::white());
    for (int x = 0; x < 8; ++x)  // within a step or two of rounding
        for (int shift : {24, 16, 8, 0}) EXPECT_GE(Channel(At(q, x, 0), shift), 252) << x;
}

TEST(PainterTexture, RotatedQuadLandsWhereItShould) {
    // A solid texture turned 45 degrees about the centre of the buffer: a diamond.
    auto tex = Texture::Create(4, 4, kRed);
    Painter p(20, 20);
    p.Clear(Color::black());
    const Quad diamond{{{10, 2}, {2, 10}, {10, 18}, {18, 10}}};
    p.DrawTexture(*tex, Rect(0, 0, 4, 4), diamond, Color::white());
    EXPECT_EQ(At(p, 10, 10), kRed);
    EXPECT_EQ(At(p, 4, 10), kRed);
    EXPECT_EQ(At(p, 10, 16), kRed);
    EXPECT_EQ(At(p, 3, 3), kBlack);
    EXPECT_EQ(At(p, 16, 16), kBlack);
    double ink = 0;  // the diamond's area
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ink += Channel(At(p, x, y), 24) / 255.0;
    EXPECT_NEAR(ink, 128.0, 6.0);

    // A trapezoid, translucent: every pixel painted once, the slanted sides smoothed.
    Painter q(16, 16);
    q.Clear(Color::black());
    const Quad trapezoid{{{0, 0}, {4, 16}, {12, 16}, {16, 0}}};
    q.DrawTexture(*tex, Rect(0, 0, 4, 4), trapezoid, Color(1, 1, 1, 0.5f));
    for (const auto& [x, y] : PixelsNot(q, kBlack)) EXPECT_LE(Channel(At(q, x, y), 24), 129) << x << "," << y;
    EXPECT_NEAR(Channel(At(q, 8, 8), 24), 128, 1);
    EXPECT_NEAR(Channel(At(q, 2, 4), 24), 128, 1);
    EXPECT_EQ(At(q, 0, 12), kBlack);
}

TEST(PainterTexture, TintAndGrayscale) {
    auto tex = Texture::Create(2, 2, 0xFF8000FF);  // orange
    Painter p(2, 1);
    p.Clear(Color::black());
    p.DrawTexture(*tex, Rect(0, 0, 1, 1), Quad::FromRect(Rect(0, 0, 1, 1)), Color(0.5f, 1, 1, 1));
    EXPECT_NEAR(Channel(At(p, 0, 0), 24), 128, 1);
    EXPECT_NEAR(Channel(At(p, 0, 0), 16), 128, 1);
    EXPECT_EQ(Channel(At(p, 0, 0), 8), 0);
    p.DrawTexture(*tex, Rect(0, 0, 1, 1), Quad::FromRect(Rect(1, 0, 1, 1)), Color::white(), engine::PaintMode::Grayscale);
    const uint32_t g = At(p, 1, 0);
    EXPECT_EQ(Channel(g, 24), Channel(g, 16));
    EXPECT_EQ(Channel(g, 16), Channel(g, 8));
    EXPECT_NEAR(Channel(g, 24), 0.299 * 255 + 0.587 * 128, 3);

    // A picture of many colours turns grey texel by texel (its grey copy), keeping its alpha.
    auto two = Texture::Create(2, 1);
    two->pixels[0] = 0xFF8000FF;
    two->pixels[1] = 0x2060E080;
    Painter r(2, 1);
    r.Clear(Color::black());
    r.DrawTexture(*two, Rect(0, 0, 2, 1), Quad::FromRect(Rect(0, 0, 2, 1)), Color::white(), engine::PaintMode::Grayscale);
    for (int x = 0; x < 2; ++x) {
        const uint32_t px = At(r, x, 0);
        EXPECT_EQ(Channel(px, 24), Channel(px, 16)) << x;
        EXPECT_EQ(Channel(px, 16), Channel(px, 8)) << x;
    }
    EXPECT_NEAR(Channel(At(r, 0, 0), 24), 0.299 * 255 + 0.587 * 128, 3);
    EXPECT_NEAR(Channel(At(r, 1, 0), 24), (0.299 * 32 + 0.587 * 96 + 0.114 * 224) * 128 / 255, 3);  // half see-through

    // The tint's alpha fades the texture.
    Painter q(1, 1);
    q.Clear(Color::black());
    q.DrawTexture(*tex, Rect(0, 0, 2, 2), Quad::FromRect(Rect(0, 0, 1, 1)), Color(1, 1, 1, 0.25f));
    EXPECT_NEAR(Channel(At(q, 0, 0), 24), 64, 1);
}

class PainterText : public testing_support::EngineTest {
protected:
    void TearDown() override {
        engine::Resources::SetAssetsPath("");
        EngineTest::TearDown();
    }
};

TEST_F(PainterText, DrawsTheColourInsideTheMeasuredBox) {
    Painter p(200, 60);
    p.Clear(Color::black());
    const Vector2 baseline{10, 20};
    const float width = p.MeasureText("Holdout 42", 24);
    ASSERT_GT(width, 60);
    p.DrawText("Holdout 42", baseline, 24, Color::yellow());
    const uint32_t yellow = Color::yellow().ToRgba8();
    int solid = 0;
    engine::Font& font = engine::Font::Regular();
    for (const auto& [x, y] : PixelsNot(p, kBlack)) {
        EXPECT_GE(x, baseline.x - 1);
        EXPECT_LE(x, baseline.x + width + 1);
        EXPECT_GE(y, baseline.y + font.Descent(24) - 1);
        EXPECT_LE(y, baseline.y + font.Ascent(24) + 1);
        if (At(p, x, y) == yellow) ++solid;
    }
    EXPECT_GT(solid, 50);
    // Wider text for more letters, bold wider than regular, nothing for nothing.
    EXPECT_GT(p.MeasureText("Holdout 420", 24), width);
    EXPECT_GT(p.MeasureText("Holdout 42", 24, true), width);
    EXPECT_EQ(p.MeasureText("", 24), 0);
    EXPECT_NEAR(p.MeasureText("Holdout 42", 48), 2 * width, 6);
}

TEST_F(PainterText, MissingFontIsReportedOnceAndTheNextRunFindsItAgain) {
    testing_support::TempDir emptyAssets;
    engine::Resources::SetAssetsPath(emptyAssets.path());
    Painter p(100, 40);
    p.Clear(Color::black());
    p.DrawText("abc", {5, 20}, 20, Color::white());
    EXPECT_TRUE(PixelsNot(p, kBlack).empty());
    EXPECT_GT(p.MeasureText("abc", 20), 0);  // layouts still move on
    size_t errors = 0;
    for (const auto& e : engine::Debug::Entries()) errors += e.type == engine::LogType::Error ? 1 : 0;
    EXPECT_EQ(errors, 1u);

    engine::Resources::SetAssetsPath("");
    engine::Runtime::Reset();
    p.DrawText("abc", {5, 20}, 20, Color::white());
    EXPECT_FALSE(PixelsNot(p, kBlack).empty());
}

TEST(Utf8, DecodesAndReplacesBrokenBytes) {
    using engine::DecodeUtf8;
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), std::u32string(U"A\u00E9\u20AC\U0001F600"));
    EXPECT_EQ(DecodeUtf8("a\xFF" "b"), std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), std::u32string(U"\uFFFD"));        // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD"));        // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), std::u32string(U"\uFFFDx"));  // a surrogate
}

}  // namespace
