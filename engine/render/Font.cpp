/*
 * Turns code points into glyph masks and metrics through SDL_ttf, and UTF-8 text into code points.
 * Each Font reads its file once, on first need, and opens one face per pixel size from those
 * bytes. Glyphs, kerning and atlases are cached by size until Reset closes the faces and drops
 * them all, after which the next request loads again. When no face can be opened, metrics fall
 * back to fractions of the pixel size so that layout still works.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// SDL_ttf is started once for the program; it needs no display.
bool EnsureTtf() {
    // The outcome is remembered, so a failed start is logged once and not tried again.
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Debug::LogError(std::string("the font renderer cannot start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

// The font is read from the assets folder of the run; a runtime reset (a new test, perhaps with
// another assets folder) reads it afresh.
void EnsureResetHook() {
    static const bool hooked = [] {
        Runtime::AddResetHook(&Font::Reset);
        return true;
    }();
    (void)hooked;
}

// Sizes are clamped to these bounds before they enter a cache key, so out-of-range requests share
// the entry of the nearest bound.
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

}  // namespace

struct Font::Impl {
    bool bold = false;
    bool loadTried = false;
    std::vector<unsigned char> fileBytes;  // SDL_ttf reads the face from here for every size
    // A null face is stored too, which keeps a failed size from being opened and logged again.
    std::map<int, TTF_Font*> faces;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::map<int, GlyphAtlas> atlases;
    std::unordered_map<uint64_t, int> kerning;

    ~Impl() { Close(); }

    // Faces go before fileBytes, since SDL_ttf still reads from that memory while a face is open.
    // Clearing the glyphs ends the life of any reference GetGlyph has handed out.
    void Close() {
        for (auto& [size, face] : faces)
            if (face) TTF_CloseFont(face);
        faces.clear();
        glyphs.clear();
        atlases.clear();
        kerning.clear();
        fileBytes.clear();
        loadTried = false;
    }

    // The face at this size, or nullptr when the font file cannot be used (logged once).
    TTF_Font* Face(int pixelSize) {
        pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
        auto it = faces.find(pixelSize);
        if (it != faces.end()) return it->second;
        if (!loadTried) {
            loadTried = true;
            EnsureResetHook();
            const std::string path = Resources::PathOf(bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf");
            std::ifstream in(path, std::ios::binary);
            if (in) fileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // Empty fileBytes is the mark of an unusable font: later sizes see it, skip opening
            // and store a null face without another message.
            if (fileBytes.empty()) Debug::LogError("the font file cannot be read: " + path);
            else if (!EnsureTtf()) fileBytes.clear();
        }
        TTF_Font* face = nullptr;
        if (!fileBytes.empty()) {
            // The stream only points into fileBytes, so that vector must not change while faces
            // are open. The argument 1 below hands the stream itself to SDL_ttf, which closes it.
            SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
            face = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
            if (!face) Debug::LogError(std::string("the font cannot be opened: ") + TTF_GetError());
        }
        faces[pixelSize] = face;
        return face;
    }

    // The size fills the upper 32 bits and the code point the lower 32, so two different pairs
    // cannot share a key.
    static uint64_t Key(char32_t cp, int pixelSize) { return (static_cast<uint64_t>(pixelSize) << 32) | cp; }

    // Measures the glyph, draws it in white, trims the picture to its ink and stores the alpha as
    // coverage in the atlas for this size. Every early return still yields a glyph that GetGlyph
    // caches, so a failure is not retried until a reset.
    Glyph Render(char32_t cp, int pixelSize) {
        Glyph g;
        TTF_Font* face = Face(pixelSize);
        if (!face) {
            g.advance = std::max(1, pixelSize / 2);  // keeps layouts moving without a font
            return g;
        }
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
        g.advance = advance;
        // Blanks need just their advance; returning here saves drawing them and searching for ink.
        if (cp == U' ' || cp == U'\t' || cp == 0xA0) return g;
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255});
        if (!rendered) return g;
        // In this format alpha is the top byte of each 32-bit pixel, which alphaAt relies on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!s) return g;
        SDL_LockSurface(s);
        auto alphaAt = [&](int x, int y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            return row[x] >> 24;
        };
        // Keep only the inked part: the rendered box is as tall as the whole line.
        int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            // Both bounds are inclusive: ink in columns 2 to 6 is 5 wide.
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            std::vector<uint8_t> coverage(static_cast<size_t>(w) * static_cast<size_t>(h));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    coverage[static_cast<size_t>(y - y0) * static_cast<size_t>(w) + static_cast<size_t>(x - x0)] =
                        static_cast<uint8_t>(alphaAt(x, y));
            auto atlas = atlases.try_emplace(pixelSize, TTF_FontLineSkip(face)).first;
            g.mask = atlas->second.Add(coverage, w, h);
            // The rendered box starts at the pen, or left of it for glyphs that overhang; its top
            // row is the font's ascent above the baseline.
            g.offsetX = std::min(0, minx) + x0;
            // With an ascent of 15 and the first ink on row 4, the mask's top lies 11 pixels above
            // the baseline.
            g.offsetY = TTF_FontAscent(face) - y0;
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        return g;
    }
};

Font::Font(bool bold) : impl_(std::make_unique<Impl>()) { impl_->bold = bold; }

Font::~Font() = default;

Font& Font::Regular() {
    static Font font(false);
    return font;
}

Font& Font::Bold() {
    static Font font(true);
    return font;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    const uint64_t key = Impl::Key(codePoint, pixelSize);
    auto it = impl_->glyphs.find(key);
    if (it != impl_->glyphs.end()) return it->second;
    // References into an unordered_map survive later insertions, so a returned glyph stays valid
    // until Reset.
    return impl_->glyphs.emplace(key, impl_->Render(codePoint, pixelSize)).first->second;
}

int Font::Ascent(int pixelSize) {
    TTF_Font* face = impl_->Face(pixelSize);
    // Without a face, size 20 gives an ascent of 16 here, and a descent of -4 and a line height of
    // 20 below. Descent is negative because it lies under the baseline.
    return face ? TTF_FontAscent(face) : pixelSize * 4 / 5;
}

int Font::Descent(int pixelSize) {
    TTF_Font* face = impl_->Face(pixelSize);
    return face ? TTF_FontDescent(face) : -(pixelSize / 5);
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* face = impl_->Face(pixelSize);
    return face ? TTF_FontLineSkip(face) : pixelSize;
}

int Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    // Code points up to 0x10FFFF fit in 21 bits, so right, left and size occupy separate bit
    // ranges and the XOR loses nothing.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 42) ^ (static_cast<uint64_t>(left) << 21) ^ right;
    auto it = impl_->kerning.find(key);
    if (it != impl_->kerning.end()) return it->second;
    TTF_Font* face = impl_->Face(pixelSize);
    const int k = face ? TTF_GetFontKerningSizeGlyphs32(face, left, right) : 0;
    impl_->kerning.emplace(key, k);
    return k;
}

// Adds up pen advances and the kerning between neighbours, not the inked widths: advances of 10
// and 9 with kerning -1 give 18. A prev of 0 means there is no left neighbour yet.
float Font::MeasureWidth(std::u32string_view text, int pixelSize) {
    int width = 0;
    char32_t prev = 0;
    for (const char32_t cp : text) {
        if (prev) width += Kerning(prev, cp, pixelSize);
        width += GetGlyph(cp, pixelSize).advance;
        prev = cp;
    }
    return static_cast<float>(width);
}

Rect Glyph::SourceRect() const {
    if (!mask.page) return Rect();
    // The mask counts y from the top of the page, the result from the bottom: on a page 256 high,
    // a mask 20 high at y = 10 starts at 256 - 10 - 20 = 226.
    return Rect(static_cast<float>(mask.x), static_cast<float>(mask.page->height - mask.y - mask.height),
                static_cast<float>(mask.width), static_cast<float>(mask.height));
}

void Font::Reset() {
    Regular().impl_->Close();
    Bold().impl_->Close();
}

// Decodes one sequence per round and puts U+FFFD in place of a broken one, so any input gives a
// result.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        // The lead byte sets the length and the first bits, and min is the smallest value that
        // needs this length. For C3 A9, cp starts as 3 and becomes (3 << 6) | 0x29 = 0xE9. A stray
        // continuation byte matches no case and leaves len at 0.
        if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
        // The length check comes before the loop, so a sequence cut off by the end of the text is
        // rejected without reading past it.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are as invalid as stray bytes.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        // For E2 82 41 the third byte is no continuation: E2 and 82 become one replacement, and 41
        // is then decoded by itself as the letter A.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            // Skip the continuation bytes of the broken sequence so it yields one replacement.
            while (i < n && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

}  // namespace engine
