// Textures from files, sprites by name and from sheets, and what a missing or broken one does.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgGradients.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::Sprites;
using engine::Texture;
using engine::Vector2;

// Checks how picture files become textures and how textures become sprites, by looking at sizes,
// rectangles, exact pixels and the errors logged on the way. Colours are packed with red in the
// highest byte and alpha in the lowest, so a test can compare a texel with a constant or shift out
// one channel. Failures are judged through the shared debug log: the loader returns null and the
// tests count the error entries that name the file or sprite. Sprite lookups also depend on the
// current assets path and on a cache, so a test that changes the path must finish loading its own
// inputs first.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Counts log entries, not occurrences: a message that holds the text twice still counts once. The
// match is a plain substring, so a short text can also match messages about other files.
size_t ErrorsMentioning(const std::string& text) {
    size_t n = 0;
    for (const auto& e : engine::Debug::Entries())
        if (e.type == engine::LogType::Error && e.text.find(text) != std::string::npos) ++n;
    return n;
}

// Counts errors whatever they say, so a test that ends by expecting 0 also fails on errors it did
// not foresee.
size_t Errors() {
    size_t n = 0;
    for (const auto& e : engine::Debug::Entries())
        if (e.type == engine::LogType::Error) ++n;
    return n;
}

// The path is resolved at the moment of the call, against the assets path then in force.
std::string TestAsset(const std::string& name) { return engine::Resources::PathOf("sprites/test/" + name); }

class TextureLoad : public testing_support::EngineTest {};

TEST_F(TextureLoad, PngAndSvgKeepTheirColoursAndOrientation) {
    const auto png = Texture::Load(TestAsset("quadrants.png"));
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 4);
    ASSERT_EQ(png->height, 4);
    EXPECT_EQ(png->At(0, 0), kRed);  // row 0 is the image's top
    EXPECT_EQ(png->At(3, 0), kGreen);
    EXPECT_EQ(png->At(0, 3), kBlue);
    EXPECT_EQ(png->At(3, 3), kWhite);

    const auto alpha = Texture::Load(TestAsset("alpha.png"));
    ASSERT_TRUE(alpha);
    // White at alpha 0x80 keeps its full colour channels; premultiplied it would read 0x80808080.
    EXPECT_EQ(alpha->At(0, 0), 0xFFFFFF80u);  // straight, not premultiplied
    // Only the alpha is compared, since the colour under a fully transparent texel cannot be seen.
    EXPECT_EQ(alpha->At(1, 0) & 0xFF, 0u);

    const auto svg = Texture::Load(TestAsset("quadrants.svg"));
    ASSERT_TRUE(svg);
    ASSERT_EQ(svg->width, 8);
    ASSERT_EQ(svg->height, 8);
    // Each sample lies well inside its 4x4 quarter of the 8x8 drawing, so smoothing along the
    // quarter borders cannot reach it.
    EXPECT_EQ(svg->At(1, 1), kRed);
    EXPECT_EQ(svg->At(6, 1), kGreen);
    EXPECT_EQ(svg->At(1, 6), kBlue);
    EXPECT_EQ(svg->At(6, 6), kWhite);

    // A height of 0 is worked out from the drawing's proportions: 8x8 at width 32 gives 32x32.
    // Texel (30, 2) then falls in the top right quarter.
    const auto sized = Texture::LoadSvg(TestAsset("quadrants.svg"), 32, 0);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->width, 32);
    EXPECT_EQ(sized->height, 32);
    EXPECT_EQ(sized->At(30, 2), kGreen);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TextureLoad, SvgGradientsSpanTheirShapeInEitherUnits) {
    // Fractions of the shape's box are the default units; the rasteriser alone would paint such a
    // gradient in its last colour.
    testing_support::TempDir dir;
    // The shape is ten times as tall as it is wide, and the gradient runs from red at the top to
    // blue at the bottom.
    const std::string box =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="100"><defs>)"
        R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff0000"/>)"
        R"(<stop offset="1" stop-color="#0000ff"/></linearGradient></defs>)"
        R"svg(<rect width="10" height="100" fill="url(#g)"/></svg>)svg";
    std::string user = box;
    user.replace(user.find(R"(x1="0" y1="0" x2="0" y2="1")"), 26, R"(gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="100")");
    std::ofstream(dir.File("box.svg")) << box;
    std::ofstream(dir.File("user.svg")) << user;
    for (const char* name : {"box.svg", "user.svg"}) {
        // Both ways of loading are tried, at the drawing's own size and at the same size asked for
        // outright, so both have to treat gradients alike.
        for (const auto& t : {Texture::Load(dir.File(name)), Texture::LoadSvg(dir.File(name), 10, 100)}) {
            ASSERT_TRUE(t) << name;
            // The rows sit just inside the ends. The centre of row 2 is 2.5% of the way down,
            // where red should be near 249 and blue near 6, so the limits of 200 and 40 leave
            // ample slack for rasterising.
            const uint32_t top = t->At(5, 2), bottom = t->At(5, 97);
            EXPECT_GT(top >> 24, 200u) << name;            // red at the top
            EXPECT_LT((top >> 8) & 0xFF, 40u) << name;
            EXPECT_GT((bottom >> 8) & 0xFF, 200u) << name;  // blue at the bottom
            EXPECT_LT(bottom >> 24, 40u) << name;
        }
    }
    // Bare fractions become percentages (.25 gives 25%, 0.6 gives 60%), a value that already is a
    // percentage stays as it is, and either kind of quote is kept.
    EXPECT_EQ(engine::SvgWithBoxGradientsAsPercentages(R"(<radialGradient id="l" cx="0.5" cy='.25' r="0.6" fx="50%">)"),
              R"(<radialGradient id="l" cx="50%" cy='25%' r="60%" fx="50%">)");
}

// An SVG's size is known when it is loaded and its pixels are made when first drawn: for every
// drawing the game ships, at its own size and at a width asked for, the size told first is the size
// SDL_image rasterises the whole drawing at.
TEST_F(TextureLoad, EveryShippedSvgIsSizedBeforeItIsRasterisedAsItIsRasterised) {
    // Counted so that the test cannot pass by finding no drawings: with an empty folder the loop
    // would check nothing.
    int drawings = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::PathOf("sprites"))) {
        if (entry.path().extension() != ".svg") continue;
        const std::string path = entry.path().string();
        // Its own size, a width, a height, both, and sizes that do not divide evenly.
        for (const auto& [width, height] : {std::pair{0, 0}, {48, 0}, {0, 40}, {50, 30}, {37, 0}, {0, 23}}) {
            const auto lazy = Texture::LoadSvg(path, width, height);
            ASSERT_TRUE(lazy) << path;
            SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
            // This call leaves the stream open, so it is closed by hand, and the surface it
            // returns belongs to the caller and is freed below. The stream is closed before the
            // assertion, which would otherwise leave the test with it open.
            SDL_Surface* whole = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
            ASSERT_NE(whole, nullptr) << path;
            EXPECT_EQ(lazy->width, whole->w) << path << " at " << width << " x " << height;
            EXPECT_EQ(lazy->height, whole->h) << path << " at " << width << " x " << height;
            SDL_FreeSurface(whole);
            // Of the six sizes only {48, 0} has width 48, so each drawing is rasterised through
            // the texture just once.
            if (width != 48) continue;  // a small one is rasterised as well, to see its pixels come
            lazy->EnsurePixels();
            EXPECT_EQ(lazy->pixels.size(), static_cast<size_t>(lazy->width) * static_cast<size_t>(lazy->height)) << path;
        }
        ++drawings;
    }
    EXPECT_GT(drawings, 100);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TextureLoad, UnreadableFilesGiveNothingAndSayWhy) {
    testing_support::TempDir dir;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the file is loaded.
    std::ofstream(dir.File("junk.png")) << "not a picture";
    EXPECT_EQ(Texture::Load(dir.File("missing.png")), nullptr);
    EXPECT_EQ(Texture::Load(dir.File("junk.png")), nullptr);
    EXPECT_EQ(ErrorsMentioning("missing.png"), 1u);
    EXPECT_EQ(ErrorsMentioning("junk.png"), 1u);
}

TEST_F(TextureLoad, SavedPngReadsBackTheSamePixels) {
    engine::Painter p(5, 3);
    p.Clear(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));  // alpha survives the round trip
    // Red covers the lower two of the three rows, so the picture differs from its own upside-down
    // copy and a flip in saving or loading would show in the comparison below.
    p.FillRect(Rect(1, 0, 2, 2), engine::Color::red());
    testing_support::TempDir dir;
    ASSERT_TRUE(p.SavePng(dir.File("frame.png")));
    const auto back = Texture::Load(dir.File("frame.png"));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 5);
    ASSERT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, p.pixels());
    EXPECT_FALSE(p.SavePng(dir.File("no/such/folder/frame.png")));
    // Both paths contain this name, so a count of one also proves that the successful save and
    // load logged no error about it.
    EXPECT_EQ(ErrorsMentioning("frame.png"), 1u);
}

class SpriteLookup : public testing_support::EngineTest {
protected:
    // Runs even when an assertion ends a test early, so an assets path set by one test does not
    // carry over to the next.
    void TearDown() override {
        engine::Resources::SetAssetsPath("");
        EngineTest::TearDown();
    }
};

TEST_F(SpriteLookup, SingleFilesWithTheirSettings) {
    const auto q = Sprites::Get("test/quadrants");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->name, "test/quadrants");
    EXPECT_EQ(q->rect, Rect(0, 0, 4, 4));
    EXPECT_EQ(q->pivot, Vector2(0, 1));
    EXPECT_EQ(q->pixelsPerUnit, 4);
    // The world size is the rectangle divided by the pixels per unit: 4 / 4 = 1 each way.
    EXPECT_EQ(q->worldSize(), Vector2(1, 1));
    EXPECT_TRUE(q->hasBorder());
    EXPECT_EQ(Sprites::Get("test/quadrants"), q);  // cached

    // An SVG rasterised at the size its side file asks for, with default settings otherwise.
    const auto big = Sprites::Get("test/big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->size(), Vector2(30, 60));
    EXPECT_EQ(big->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(big->pixelsPerUnit, 100);
    EXPECT_FALSE(big->hasBorder());
    EXPECT_EQ(big->texture->At(15, 30), 0xFF8000FFu);

    // The shipped interface art loads.
    for (const char* name : {"ui/panel", "ui/button", "ui/button_round", "ui/frame", "ui/bar_background", "ui/bar_fill",
                             "ui/close", "ui/arrow", "ui/check", "ui/coin", "ui/gem", "ui/lock", "ui/star"})
        EXPECT_TRUE(Sprites::Get(name)) << name;
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SpriteLookup, SheetEntriesByBothNames) {
    const auto a = Sprites::GetFromSheet("test/sheet", "a");
    const auto b = Sprites::GetFromSheet("test/sheet", "b");
    const auto c = Sprites::Get("test/sheet/c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->texture, b->texture);  // one image for the sheet
    // Rectangles are given from the image's top-left and kept from its bottom-left.
    EXPECT_EQ(a->rect, Rect(0, 0, 2, 4));
    // The kept y is the image height minus the given y minus the entry's height. In an image 4
    // high, an entry 2 high given at y 0 is kept at 2, and one given at y 2 is kept at 0.
    EXPECT_EQ(b->rect, Rect(2, 2, 4, 2));
    EXPECT_EQ(c->rect, Rect(2, 0, 4, 2));
    EXPECT_EQ(a->pivot, Vector2(0.5f, 0));
    EXPECT_EQ(c->pixelsPerUnit, 2);
    EXPECT_EQ(c->borderLeft, 1);
    EXPECT_EQ(c->borderRight, 1);
    // Sheet and entry name, or both joined by a slash, lead to the same cached sprite.
    EXPECT_EQ(Sprites::GetFromSheet("test/sheet", "c"), c);

    // Drawn 1:1, each shows its own part of the image.
    engine::Painter p(4, 2);
    p.DrawTexture(*b->texture, b->rect, engine::Quad::FromRect(Rect(0, 0, 4, 1)), engine::Color::white());
    p.DrawTexture(*c->texture, c->rect, engine::Quad::FromRect(Rect(0, 1, 4, 1)), engine::Color::white());
    // PixelAt counts rows from the top while the quads count from the bottom, so b, drawn at y 0,
    // is read in row 1 and c, drawn at y 1, in row 0.
    EXPECT_EQ(p.PixelAt(2, 1), kGreen);
    EXPECT_EQ(p.PixelAt(2, 0), kBlue);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SpriteLookup, MissingSpritesGiveNullAndOneErrorLineEach) {
    const std::string names[] = {"test/nothing", "nosuchfolder/thing", "test/sheet/zzz", "test/nosheet/a"};
    for (const auto& name : names) {
        EXPECT_EQ(Sprites::Get(name), nullptr) << name;
        // Asked twice on purpose: the failure has to be remembered, or the second lookup would log
        // a second error.
        EXPECT_EQ(Sprites::Get(name), nullptr) << name;
        EXPECT_EQ(ErrorsMentioning(name), 1u) << name;
    }
    EXPECT_EQ(Sprites::GetFromSheet("test/sheet", "missing"), nullptr);
    EXPECT_EQ(Sprites::GetFromSheet("test/sheet", "missing"), nullptr);
    // The count of one also relies on the messages for the four names above not using this word.
    EXPECT_EQ(ErrorsMentioning("missing"), 1u);
    // Four names from the loop and one sheet entry, with nothing else logged.
    EXPECT_EQ(Errors(), 5u);
}

TEST_F(SpriteLookup, BrokenFilesAreReportedWithTheirName) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/sprites");
    auto write = [&](const std::string& rel, const std::string& text) { std::ofstream(assets.path() + "/sprites/" + rel) << text; };
    // A good image under each broken description.
    const auto png = Texture::Load(TestAsset("quadrants.png"));
    engine::Painter four(4, 4);
    four.DrawTexture(*png, Rect(0, 0, 4, 4), engine::Quad::FromRect(Rect(0, 0, 4, 4)), engine::Color::white());
    for (const char* base : {"bad", "outside", "nolist"}) ASSERT_TRUE(four.SavePng(assets.path() + "/sprites/" + base + ".png"));
    write("bad.sheet.json", "{ \"sprites\": [ {\"name\": ");
    // Reaches past the right edge: x 2 plus width 4 is 6, but the image is 4 wide.
    write("outside.sheet.json", R"({"sprites": [{"name": "wide", "x": 2, "y": 0, "w": 4, "h": 4}]})");
    // Valid JSON, but without the "sprites" list that the other two descriptions have or begin.
    write("nolist.sheet.json", R"({"frames": []})");
    write("odd.png", "garbage");
    engine::Resources::SetAssetsPath(assets.path());

    EXPECT_EQ(Sprites::GetFromSheet("bad", "x"), nullptr);
    EXPECT_GE(ErrorsMentioning("bad.sheet.json"), 1u);
    EXPECT_EQ(Sprites::GetFromSheet("outside", "wide"), nullptr);
    EXPECT_EQ(ErrorsMentioning("outside.sheet.json"), 1u);
    EXPECT_EQ(Sprites::Get("nolist/x"), nullptr);
    EXPECT_GE(ErrorsMentioning("nolist.sheet.json"), 1u);
    EXPECT_EQ(Sprites::Get("odd"), nullptr);
    EXPECT_EQ(ErrorsMentioning("odd.png"), 1u);
    // The plain image beside a broken sheet still loads on its own.
    EXPECT_TRUE(Sprites::Get("bad"));
}

TEST_F(SpriteLookup, MadeAtRunTime) {
    auto tex = Texture::Create(6, 3, kBlue);
    const auto s = Sprites::FromTexture(tex, {0, 0}, 3);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->texture, tex);
    EXPECT_EQ(s->rect, Rect(0, 0, 6, 3));
    // 6 x 3 pixels at 3 pixels per unit make 2 x 1 units.
    EXPECT_EQ(s->worldSize(), Vector2(2, 1));
    EXPECT_EQ(Sprites::FromTexture(nullptr), nullptr);

    const auto white = Sprites::White();
    ASSERT_TRUE(white);
    EXPECT_EQ(white, Sprites::White());
    EXPECT_GT(white->rect.width, 0);
    // Opaque white leaves a tint unchanged when multiplied, so every texel has to be exactly that.
    for (uint32_t px : white->texture->pixels) EXPECT_EQ(px, kWhite);
}

TEST_F(SpriteLookup, ResetForgetsTheCache) {
    const auto first = Sprites::Get("test/quadrants");
    engine::Runtime::Reset();
    const auto second = Sprites::Get("test/quadrants");
    ASSERT_TRUE(first && second);
    // Both sprites describe the same file, so they are told apart by identity, not content:
    // unequal means the second lookup built a new one.
    EXPECT_NE(first, second);
}

}  // namespace
