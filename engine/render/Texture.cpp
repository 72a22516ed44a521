#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/render/SvgGradients.h"

namespace engine {

namespace {

std::atomic<uint64_t> nextId{1};

// Never destroyed: textures held by other statics are freed after every ordinary static is gone.
std::vector<std::pair<void*, Texture::ForgetHook>>& Listeners() {
    static auto* listeners = new std::vector<std::pair<void*, Texture::ForgetHook>>();
    return *listeners;
}

}  // namespace

Texture::Texture() : id(nextId++) {}

Texture::~Texture() {
    for (const auto& [listener, hook] : Listeners()) hook(listener, id);
}

void Texture::AddForgetListener(void* listener, ForgetHook hook) { Listeners().emplace_back(listener, hook); }

void Texture::RemoveForgetListener(void* listener) {
    std::erase_if(Listeners(), [listener](const auto& l) { return l.first == listener; });
}

std::optional<uint32_t> Texture::UniformTexel() const {
    EnsurePixels();
    if (uniformRevision_ == revision) return uniform_;
    uniformRevision_ = revision;
    uniform_.reset();
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (renderTarget || n == 0 || pixels.size() < n) return uniform_;
    const uint32_t first = pixels[0];
    if (std::all_of(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(n), [first](uint32_t p) { return p == first; }))
        uniform_ = first;
    return uniform_;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, uint32_t fill) {
    auto t = std::make_shared<Texture>();
    t->width = std::max(0, width);
    t->height = std::max(0, height);
    t->pixels.assign(static_cast<size_t>(t->width) * static_cast<size_t>(t->height), fill);
    return t;
}

namespace {

// Copies any surface into the straight RGBA layout of Texture.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& name) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!s) return nullptr;
    auto t = Texture::Create(s->w, s->h);
    t->name = name;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(t->pixels.data() + static_cast<size_t>(y) * t->width, static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(t->width) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return t;
}

// Takes ownership of a decoded surface; logs why when there is none or it cannot be converted.
std::shared_ptr<Texture> Adopt(SDL_Surface* loaded, const std::string& path) {
    if (!loaded) {
        Debug::LogError("cannot load the image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto t = FromSurface(loaded, path);
    SDL_FreeSurface(loaded);
    if (!t) Debug::LogError("cannot convert the image " + path + ": " + SDL_GetError());
    return t;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0) return LoadSvg(path, 0, 0);
    return Adopt(IMG_Load(path.c_str()), path);
}

namespace {

SDL_Surface* RasteriseSvg(const std::string& text, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    return loaded;
}

// The drawing's root element alone ("<svg ...></svg>"), or nothing when it cannot be told apart.
std::string RootElementOnly(const std::string& text) {
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return {};
    char quote = 0;
    for (size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return text[i - 1] == '/' ? text.substr(0, i + 1) : text.substr(0, i + 1) + "</svg>";
        }
    }
    return {};
}

// A plain length in pixels ("128", "12.5px"), as the root's width and height are written.
std::optional<float> PlainLength(const std::string& root, const char* attribute) {
    const std::string key = std::string(" ") + attribute + "=";
    const size_t at = root.find(key);
    if (at == std::string::npos || at + key.size() >= root.size()) return std::nullopt;
    const char quote = root[at + key.size()];
    if (quote != '"' && quote != '\'') return std::nullopt;
    const size_t begin = at + key.size() + 1, end = root.find(quote, begin);
    if (end == std::string::npos) return std::nullopt;
    std::string value = root.substr(begin, end - begin);
    if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* stop = nullptr;
    const float v = std::strtof(value.c_str(), &stop);
    if (stop != value.c_str() + value.size() || !(v > 0)) return std::nullopt;
    return v;
}

// The size SDL_image rasterises the drawing at, from a root given in plain pixels: its own size,
// or scaled to the width or height asked (to fit both when both are), keeping its shape.
std::optional<std::pair<int, int>> SizeFromRoot(const std::string& root, int width, int height) {
    const auto w = PlainLength(root, "width"), h = PlainLength(root, "height");
    if (!w || !h) return std::nullopt;
    // Both sides follow one scale, each rounded up as SDL_image rounds it (so a side asked for can
    // come out a pixel larger).
    float scale = 1;
    if (width > 0 && height > 0) scale = std::min(static_cast<float>(width) / *w, static_cast<float>(height) / *h);
    else if (width > 0) scale = static_cast<float>(width) / *w;
    else if (height > 0) scale = static_cast<float>(height) / *h;
    return std::pair{static_cast<int>(std::ceil(*w * scale)), static_cast<int>(std::ceil(*h * scale))};
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadSvg(const std::string& path, int width, int height) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogError("cannot load the image " + path + ": cannot open the file");
        return nullptr;
    }
    std::string text = SvgWithBoxGradientsAsPercentages(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    // The size comes from the root element: read from its width and height when they are plain
    // pixels, else from rasterising the root alone (an empty picture of the drawing's size, as
    // SDL_image sizes it from the root's width, height and view box). The drawing itself waits
    // until it is first drawn.
    const std::string root = RootElementOnly(text);
    std::optional<std::pair<int, int>> size = root.empty() ? std::nullopt : SizeFromRoot(root, width, height);
    if (!size && !root.empty()) {
        if (SDL_Surface* probe = RasteriseSvg(root, width, height)) {
            size = std::pair{probe->w, probe->h};
            SDL_FreeSurface(probe);
        }
    }
    if (size) {
        auto t = std::make_shared<Texture>();
        t->name = path;
        t->width = size->first;
        t->height = size->second;
        if (t->width > 0 && t->height > 0) {
            t->pendingSvg_ = std::move(text);
            t->pendingWidth_ = width;
            t->pendingHeight_ = height;
            return t;
        }
    }
    // A drawing sized by its content alone is rasterised now.
    return Adopt(RasteriseSvg(text, width, height), path);
}

void Texture::Rasterise() const {
    const std::string text = std::move(pendingSvg_);
    pendingSvg_.clear();
    SDL_Surface* loaded = RasteriseSvg(text, pendingWidth_, pendingHeight_);
    const std::shared_ptr<Texture> made = loaded ? FromSurface(loaded, name) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!made || made->width != width || made->height != height) {
        Debug::LogError("cannot rasterise the image " + name + ": " + (made ? "its size changed" : IMG_GetError()));
        pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        return;
    }
    pixels = std::move(made->pixels);
}

}  // namespace engine
