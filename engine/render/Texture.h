#pragma once
// Pixels in memory: sprites, glyph atlases, the pictures of radial fills. The painter uploads each
// to the renderer once and keeps it there until the texture changes or is gone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Straight (not premultiplied) RGBA, 8 bits a channel, packed as 0xRRGGBBAA, rows top to bottom.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // An SVG's pixels are made when first read (see EnsurePixels); anything reading them calls
    // EnsurePixels first.
    mutable std::vector<uint32_t> pixels;
    // Tells uploaded copies apart: unique for the run, and bumped by MarkChanged.
    const uint64_t id;
    uint64_t revision = 0;
    // A camera draws into it: its picture lives in the renderer only, and `pixels` stays empty.
    bool renderTarget = false;
    // Rows it may grow to (a glyph page), so its uploaded copy keeps room for them.
    int capacityHeight = 0;

    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint32_t At(int x, int y) const {
        EnsurePixels();
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    // Rasterises a picture whose size was known before its pixels (an SVG loaded but not yet
    // drawn), so start-up does not pay for pictures that are not on screen.
    void EnsurePixels() const {
        if (!pendingSvg_.empty()) Rasterise();
    }
    // After changing pixels or size in place, so the uploaded copy is refreshed.
    void MarkChanged() { ++revision; }
    // The one texel every texel equals, or nothing; worked out once per revision. Such textures
    // (the white square that panels are tinted from) are drawn as plain fills.
    std::optional<uint32_t> UniformTexel() const;

    static std::shared_ptr<Texture> Create(int width, int height, uint32_t fill = 0);
    // PNG or SVG through SDL_image; nullptr (and an error line) when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // An SVG rasterised at this size in pixels; a side of 0 follows the drawing's aspect ratio.
    // Its size is known at once; its pixels are made when first read.
    static std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height);

    // Renderers that keep uploaded copies hear of every texture that goes away.
    using ForgetHook = void (*)(void* listener, uint64_t id);
    static void AddForgetListener(void* listener, ForgetHook hook);
    static void RemoveForgetListener(void* listener);

private:
    void Rasterise() const;
    // The SVG still to rasterise, and the size asked for it.
    mutable std::string pendingSvg_;
    int pendingWidth_ = 0, pendingHeight_ = 0;
    mutable uint64_t uniformRevision_ = ~0ull;
    mutable std::optional<uint32_t> uniform_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
