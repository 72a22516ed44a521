#pragma once
// Pixels in memory. Everything on screen, in the window and in screenshots, is drawn by the
// software painter from these.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Straight (not premultiplied) RGBA, 8 bits a channel, packed as 0xRRGGBBAA, rows top to bottom.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    static std::shared_ptr<Texture> Create(int width, int height, uint32_t fill = 0);
    // PNG or SVG through SDL_image; nullptr (and an error line) when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // An SVG rasterised at this size in pixels; a side of 0 follows the drawing's aspect ratio.
    static std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height);
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
