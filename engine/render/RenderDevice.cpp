#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Texture uploads are ARGB8888, the layout SDL's software blitters are fastest with and GPUs
// take without conversion.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

uint32_t ToArgb(uint32_t rgba) { return (rgba >> 8) | (rgba << 24); }

// Texels that are not there at all take the colour of their neighbours that are, so filtering
// between the two fades the colour out instead of darkening it towards black.
void BleedIntoClear(std::vector<uint32_t>& argb, int w, int h) {
    std::vector<uint32_t> out = argb;
    bool changed = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (argb[i] >> 24) continue;
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const uint32_t p = argb[static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)];
                if (!(p >> 24)) continue;
                r += (p >> 16) & 0xFF;
                g += (p >> 8) & 0xFF;
                b += p & 0xFF;
                ++n;
            }
            if (n == 0) continue;
            out[i] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
            changed = true;
        }
    if (changed) argb.swap(out);
}

uint32_t GreyArgb(uint32_t rgba) {
    const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    const uint32_t y = (r * 77 + g * 150 + b * 29) >> 8;
    return (a << 24) | (y << 16) | (y << 8) | y;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int access, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, kFormat, access, w, h);
    if (!t) {
        Debug::LogError(std::string("cannot make a texture for drawing: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Vertex Vertex(float x, float y, Rgba8 c, float u, float v) {
    SDL_Vertex out;
    out.position = {x, y};
    out.color = {c.r, c.g, c.b, c.a};
    out.tex_coord = {u, v};
    return out;
}

constexpr Rgba8 kWhite{255, 255, 255, 255};

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::Offscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, kFormat);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Debug::LogError(std::string("cannot start the software renderer: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, surface));
}

RenderDevice::RenderDevice(SDL_Renderer* renderer) : RenderDevice(renderer, nullptr) {}

RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.name && std::string(info.name) == "software");
    if (!software_) atlas_ = std::make_unique<TextureAtlas>(renderer_);
    Texture::AddForgetListener(this, &RenderDevice::Forget);
}

RenderDevice::~RenderDevice() {
    Texture::RemoveForgetListener(this);
    ForgetTextures();
    atlas_.reset();
    if (resampleTexture_) SDL_DestroyTexture(resampleTexture_);
    if (superTexture_) SDL_DestroyTexture(superTexture_);
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

// --- uploaded textures ---------------------------------------------------------------------------

void RenderDevice::Drop(Place& place) {
    if (place.texture && place.texture == batchTexture_) Flush();
    if (place.atlas) {
        if (atlas_) atlas_->Release(place.region);
    } else if (place.texture) {
        SDL_DestroyTexture(place.texture);
    }
    place = Place{};
}

void RenderDevice::Forget(void* device, uint64_t id) {
    auto* self = static_cast<RenderDevice*>(device);
    auto it = self->cache_.find(id);
    if (it == self->cache_.end()) return;
    self->Drop(it->second.normal);
    self->Drop(it->second.grey);
    self->cache_.erase(it);
}

void RenderDevice::ForgetTextures() {
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    for (auto& [id, u] : cache_) {
        Drop(u.normal);
        Drop(u.grey);
    }
    cache_.clear();
    if (atlas_) atlas_ = std::make_unique<TextureAtlas>(renderer_);
}

RenderDevice::Place* RenderDevice::Upload(const Texture& texture, bool grey) {
    if (texture.renderTarget) return Target(texture);
    Uploaded& u = cache_[texture.id];
    Place& p = grey ? u.grey : u.normal;
    if (p.texture && p.revision == texture.revision && p.width == texture.width && p.height == texture.height) return &p;
    const size_t n = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height);
    texture.EnsurePixels();
    if (n == 0 || texture.pixels.size() < n) return nullptr;
    argb_.resize(n);
    std::transform(texture.pixels.begin(), texture.pixels.begin() + static_cast<std::ptrdiff_t>(n), argb_.begin(),
                   grey ? GreyArgb : ToArgb);
    BleedIntoClear(argb_, texture.width, texture.height);
    if (!Store(p, texture)) return nullptr;
    p.revision = texture.revision;
    p.width = texture.width;
    p.height = texture.height;
    return &p;
}

// Puts argb_ where the copy lives: a region of an atlas page, kept for a texture that grows
// (a glyph page) as large as it may become, or a texture of its own.
bool RenderDevice::Store(Place& p, const Texture& texture) {
    const int w = texture.width, h = texture.height;
    if (atlas_) {
        const int capacity = std::max(h, texture.capacityHeight);
        if (!(p.atlas && p.region.width >= w && p.region.height >= h)) {
            Drop(p);
            TextureAtlas::Region r;
            if (atlas_->Reserve(w, capacity, &r)) {
                p.atlas = true;
                p.region = r;
                p.texture = r.page;
                p.x = r.x;
                p.y = r.y;
                p.textureW = p.textureH = atlas_->pageSize();
            }
        }
        if (p.atlas) {
            atlas_->Write(p.region, argb_.data(), w, h);
            return true;
        }
    }
    if (!p.texture || p.atlas || p.textureW != w || p.textureH != h) {
        Drop(p);
        p.texture = MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!p.texture) return false;
        p.textureW = w;
        p.textureH = h;
    }
    SDL_UpdateTexture(p.texture, nullptr, argb_.data(), w * 4);
    return true;
}

RenderDevice::Place* RenderDevice::Target(const Texture& t) {
    Uploaded& u = cache_[t.id];
    u.target = true;
    Place& p = u.normal;
    const int w = std::max(1, t.width), h = std::max(1, t.height);
    if (p.texture && p.textureW == w && p.textureH == h) return &p;
    Drop(p);
    p.texture = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!p.texture) return nullptr;
    p.textureW = p.width = w;
    p.textureH = p.height = h;
    // Nothing drawn yet is see-through.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, p.texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    clipKnown_ = false;
    return &p;
}

void RenderDevice::SetModulation(Place& p, Rgba8 color) {
    if (p.atlas || p.mod == color) return;
    // A texture's modulation is read when its commands run, so what is batched goes out first.
    if (p.texture == batchTexture_) Flush();
    SDL_SetTextureColorMod(p.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(p.texture, color.a);
    p.mod = color;
}

SDL_FPoint RenderDevice::Uv(const Place& p, float x, float y) const {
    return {(static_cast<float>(p.x) + x) / static_cast<float>(p.textureW), (static_cast<float>(p.y) + y) / static_cast<float>(p.textureH)};
}

// --- replay --------------------------------------------------------------------------------------

void RenderDevice::Replay(const DrawList& list, const SDL_Rect* viewport) {
    geometryCalls_ = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, viewport);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clipKnown_ = false;
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
        case DrawCommand::Kind::Clear: Clear(c); break;
        case DrawCommand::Kind::Fill: Fill(c); break;
        case DrawCommand::Kind::Quad: Quad(c); break;
        case DrawCommand::Kind::Triangles: Triangles(c, list); break;
        case DrawCommand::Kind::BeginTarget:
            Flush();
            if (const Place* t = c.texture ? Target(*c.texture) : nullptr) SDL_SetRenderTarget(renderer_, t->texture);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            clipKnown_ = false;
            break;
        case DrawCommand::Kind::EndTarget:
            Flush();
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderSetViewport(renderer_, viewport);
            clipKnown_ = false;
            break;
        }
    }
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipKnown_ = false;
    SDL_RenderFlush(renderer_);
}

bool RenderDevice::ReadPixels(const SDL_Rect* viewport, int width, int height, std::vector<uint32_t>& out) {
    out.assign(static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)), 0);
    if (out.empty()) return true;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, viewport);
    // SDL's RGBA8888 is a packed 0xRRGGBBAA word.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(), width * 4) != 0) {
        Debug::LogError(std::string("cannot read the drawn picture: ") + SDL_GetError());
        return false;
    }
    return true;
}

void RenderDevice::ApplyClip(const DrawCommand& c) {
    if (clipKnown_ && clipOn_ == c.clipped && (!c.clipped || clip_ == c.clip)) return;
    Flush();
    clipKnown_ = true;
    clipOn_ = c.clipped;
    clip_ = c.clip;
    if (!c.clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{c.clip.x0, c.clip.y0, std::max(0, c.clip.x1 - c.clip.x0), std::max(0, c.clip.y1 - c.clip.y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void RenderDevice::Clear(const DrawCommand& c) {
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipKnown_ = false;
    // A fill that replaces rather than blends: the colour, alpha included, becomes the picture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderDevice::Fill(const DrawCommand& c) {
    ApplyClip(c);
    if (software_) {
        Flush();
        const SDL_Rect r{c.box.x0, c.box.y0, c.box.x1 - c.box.x0, c.box.y1 - c.box.y0};
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    const auto x0 = static_cast<float>(c.box.x0), y0 = static_cast<float>(c.box.y0);
    const auto x1 = static_cast<float>(c.box.x1), y1 = static_cast<float>(c.box.y1);
    SDL_Texture* page = FillPage();
    const SDL_FPoint w = page ? atlas_->White(page) : SDL_FPoint{0, 0};
    const SDL_Vertex v[4] = {Vertex(x0, y1, c.color, w.x, w.y), Vertex(x0, y0, c.color, w.x, w.y),
                             Vertex(x1, y0, c.color, w.x, w.y), Vertex(x1, y1, c.color, w.x, w.y)};
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    Batch(page, v, 4, quad, 6);
}

// Plain colour on an accelerated renderer comes from the white patch of the page being batched,
// so fills between pictures do not break the batch.
SDL_Texture* RenderDevice::FillPage() {
    if (!atlas_) return nullptr;
    if (batchTexture_ && batchOnAtlas_) return batchTexture_;
    return atlas_->firstPage();
}

void RenderDevice::Quad(const DrawCommand& c) {
    ApplyClip(c);
    Place* p = Upload(*c.texture, c.grey);
    if (!p || !p->texture) return;
    if (software_ && CopyRectangle(c, *p, c.color)) return;
    SetModulation(*p, kWhite);
    const float sx0 = c.src[0], sx1 = c.src[0] + c.src[2], sy0 = c.src[1], sy1 = c.src[1] + c.src[3];
    const SDL_FPoint bl = Uv(*p, sx0, sy1), tl = Uv(*p, sx0, sy0), tr = Uv(*p, sx1, sy0), br = Uv(*p, sx1, sy1);
    const float* q = c.quad;
    const SDL_Vertex v[5] = {Vertex(q[0], q[1], c.color, bl.x, bl.y), Vertex(q[2], q[3], c.color, tl.x, tl.y),
                             Vertex(q[4], q[5], c.color, tr.x, tr.y), Vertex(q[6], q[7], c.color, br.x, br.y),
                             Vertex((q[0] + q[4]) * 0.5f, (q[1] + q[5]) * 0.5f, c.color, (bl.x + tr.x) * 0.5f, (bl.y + tr.y) * 0.5f)};
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    // SDL's software renderer takes two triangles that make a box for a copy, and gets turned
    // ones wrong; four about the centre it draws as triangles.
    static const int fan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    if (software_) Batch(p->texture, v, 5, fan, 12);
    else Batch(p->texture, v, 4, quad, 6);
}

// A quad that is a rectangle on screen (turned and mirrored or not) from whole texels goes out as
// a copy, which SDL's software renderer filters; false for anything else.
bool RenderDevice::CopyRectangle(const DrawCommand& c, Place& p, Rgba8 color) {
    const float* q = c.quad;
    const SDL_FPoint p0{q[0], q[1]}, p1{q[2], q[3]}, p2{q[4], q[5]}, p3{q[6], q[7]};
    const SDL_FPoint across{p3.x - p0.x, p3.y - p0.y}, down{p0.x - p1.x, p0.y - p1.y};
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    if (w < 1e-4f || h < 1e-4f) return true;
    const float gap = std::fabs(p0.x + p2.x - p1.x - p3.x) + std::fabs(p0.y + p2.y - p1.y - p3.y);
    if (gap > 1e-3f * (w + h) || std::fabs(across.x * down.x + across.y * down.y) > 1e-3f * w * h) return false;
    const bool mirrored = across.x * down.y - across.y * down.x < 0;
    const float ex = mirrored ? -across.x : across.x, ey = mirrored ? -across.y : across.y;
    double angle = std::atan2(ey, ex) * 180.0 / 3.14159265358979323846;
    // Half turns are flips. SDL's software renderer turns a box about its centre on whole pixels:
    // a quarter turn of a box with sides odd and even would land half a pixel off and lose rows.
    if (std::fabs(std::fabs(angle) - 90.0) < 1e-3 && (static_cast<int>(std::lround(w)) - static_cast<int>(std::lround(h))) % 2 != 0)
        return false;
    int flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (std::fabs(std::fabs(angle) - 180.0) < 1e-3) {
        angle = 0;
        flip = mirrored ? SDL_FLIP_VERTICAL : (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
    }
    const bool upright = flip == SDL_FLIP_NONE && std::fabs(angle) < 1e-3;
    if (std::fabs(angle) < 1e-3) angle = 0;

    const float sx0 = std::floor(c.src[0] + 1e-3f), sy0 = std::floor(c.src[1] + 1e-3f);
    const float sx1 = std::ceil(c.src[0] + c.src[2] - 1e-3f), sy1 = std::ceil(c.src[1] + c.src[3] - 1e-3f);
    const bool whole = std::fabs(sx0 - c.src[0]) < 1e-3f && std::fabs(sy0 - c.src[1]) < 1e-3f &&
                       std::fabs(sx1 - c.src[0] - c.src[2]) < 1e-3f && std::fabs(sy1 - c.src[1] - c.src[3]) < 1e-3f;
    if (!whole && !upright) return false;
    const SDL_Rect src{p.x + static_cast<int>(sx0), p.y + static_cast<int>(sy0), static_cast<int>(sx1 - sx0),
                       static_cast<int>(sy1 - sy0)};
    if (src.w <= 0 || src.h <= 0) return true;

    Flush();
    SetModulation(p, color);
    // SDL's software renderer cuts a copy's box to whole pixels; rounding keeps it within half of one.
    const float cx = (p0.x + p2.x) * 0.5f, cy = (p0.y + p2.y) * 0.5f;
    SDL_FRect dst{std::round(cx - w * 0.5f), std::round(cy - h * 0.5f), std::round(w), std::round(h)};
    if (!upright) {
        SDL_RenderCopyExF(renderer_, p.texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        return true;
    }
    if (!whole) {
        // Part texels (a fill's moving edge): the whole texels are drawn over a wider box and
        // cut back to the picture's own.
        const float kx = w / c.src[2], ky = h / c.src[3];
        PixelBox box{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.x + dst.w),
                     static_cast<int>(dst.y + dst.h)};
        if (c.clipped) box = box.Intersect(c.clip);
        if (box.empty()) return true;
        const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderSetClipRect(renderer_, &r);
        clipKnown_ = false;
        const float left = cx - w * 0.5f - (c.src[0] - sx0) * kx, top = cy - h * 0.5f - (c.src[1] - sy0) * ky;
        dst = {std::round(left), std::round(top), std::round((sx1 - sx0) * kx), std::round((sy1 - sy0) * ky)};
    }
    SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
    return true;
}

void RenderDevice::Triangles(const DrawCommand& c, const DrawList& list) {
    if (c.vertexCount == 0 || c.indexCount == 0) return;
    if (c.firstVertex + c.vertexCount > list.vertices.size() || c.firstIndex + c.indexCount > list.indices.size()) return;
    ApplyClip(c);
    const SDL_Vertex* v = list.vertices.data() + c.firstVertex;
    const int* indices = list.indices.data() + c.firstIndex;
    if (!c.texture) {
        if (software_) {
            if (c.smooth && Supersampled(c, list)) return;
            Batch(nullptr, v, c.vertexCount, indices, c.indexCount);
            return;
        }
        // Plain colour from the white patch of the page being batched.
        SDL_Texture* page = FillPage();
        const SDL_FPoint w = page ? atlas_->White(page) : SDL_FPoint{0, 0};
        moved_.assign(v, v + c.vertexCount);
        for (SDL_Vertex& m : moved_) m.tex_coord = w;
        Batch(page, moved_.data(), moved_.size(), indices, c.indexCount);
        return;
    }
    Place* p = Upload(*c.texture, c.grey);
    if (!p || !p->texture) return;
    SetModulation(*p, kWhite);
    if (software_ && Resampled(c, list, *p)) return;
    // Texture coordinates run over the texture; its copy may be a region of a larger one.
    moved_.assign(v, v + c.vertexCount);
    for (SDL_Vertex& m : moved_)
        m.tex_coord = Uv(*p, m.tex_coord.x * static_cast<float>(p->width), m.tex_coord.y * static_cast<float>(p->height));
    Batch(p->texture, moved_.data(), moved_.size(), indices, c.indexCount);
}

// SDL's software renderer samples triangles texel by texel, blocky when a picture is scaled. When
// the triangles show their texture unturned, the part they show is first copied, filtered, into a
// scratch texture at the size it has on screen, and the triangles then show that one pixel for
// pixel. False when the texture is turned or sheared on screen.
bool RenderDevice::Resampled(const DrawCommand& c, const DrawList& list, const Place& p) {
    const SDL_Vertex* v = list.vertices.data() + c.firstVertex;
    const size_t n = c.vertexCount;
    const float tw = static_cast<float>(p.width), th = static_cast<float>(p.height);
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    float s0 = v[0].tex_coord.x * tw, s1 = s0, t0 = v[0].tex_coord.y * th, t1 = t0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
        s0 = std::min(s0, v[i].tex_coord.x * tw);
        s1 = std::max(s1, v[i].tex_coord.x * tw);
        t0 = std::min(t0, v[i].tex_coord.y * th);
        t1 = std::max(t1, v[i].tex_coord.y * th);
    }
    if (x1 - x0 < 1 || y1 - y0 < 1 || s1 - s0 <= 0 || t1 - t0 <= 0) return false;
    // Every vertex where a plain stretch of the texels' box onto the screen box puts it.
    const float kx = (x1 - x0) / (s1 - s0), ky = (y1 - y0) / (t1 - t0);
    for (size_t i = 0; i < n; ++i) {
        const float ex = x0 + (v[i].tex_coord.x * tw - s0) * kx, ey = y0 + (v[i].tex_coord.y * th - t0) * ky;
        if (std::fabs(ex - v[i].position.x) > 0.05f || std::fabs(ey - v[i].position.y) > 0.05f) return false;
    }
    const int bx = static_cast<int>(std::floor(x0)), by = static_cast<int>(std::floor(y0));
    const int bw = static_cast<int>(std::ceil(x1)) - bx, bh = static_cast<int>(std::ceil(y1)) - by;
    SDL_Texture* target = nullptr;
    SDL_Texture* scratch = BeginScratch(resampleTexture_, resampleW_, resampleH_, bw, bh, &target);
    if (!scratch) return false;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
    // Whole texels over a box a little wider than the shown part.
    const float is0 = std::floor(s0), is1 = std::ceil(s1), it0 = std::floor(t0), it1 = std::ceil(t1);
    const SDL_Rect src{p.x + static_cast<int>(is0), p.y + static_cast<int>(it0), static_cast<int>(is1 - is0),
                       static_cast<int>(it1 - it0)};
    const SDL_FRect dst{x0 - static_cast<float>(bx) - (s0 - is0) * kx, y0 - static_cast<float>(by) - (t0 - it0) * ky,
                        (is1 - is0) * kx, (it1 - it0) * ky};
    SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    clipKnown_ = false;
    ApplyClip(c);
    moved_.assign(v, v + n);
    for (SDL_Vertex& r : moved_) {
        r.position = {std::floor(r.position.x + 0.5f), std::floor(r.position.y + 0.5f)};
        r.tex_coord = {(r.position.x - static_cast<float>(bx)) / static_cast<float>(resampleW_),
                       (r.position.y - static_cast<float>(by)) / static_cast<float>(resampleH_)};
    }
    Batch(scratch, moved_.data(), n, list.indices.data() + c.firstIndex, c.indexCount);
    Flush();
    return true;
}

// SDL's software renderer puts a triangle's corners on whole pixels, too coarse for an edge that
// fades over one pixel. A smoothed shape is drawn four times larger into a scratch texture and
// copied down, filtered, to its place. False when the shape is too large to be worth it.
bool RenderDevice::Supersampled(const DrawCommand& c, const DrawList& list) {
    const SDL_Vertex* v = list.vertices.data() + c.firstVertex;
    const size_t n = c.vertexCount;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    PixelBox box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
                 static_cast<int>(std::ceil(y1))};
    if (c.clipped) box = box.Intersect(c.clip);
    if (box.empty()) return true;
    constexpr int k = 4;
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    if (bw * k > 2048 || bh * k > 2048) return false;
    SDL_Texture* target = nullptr;
    SDL_Texture* scratch = BeginScratch(superTexture_, superW_, superH_, bw * k, bh * k, &target);
    if (!scratch) return false;
    moved_.assign(v, v + n);
    for (SDL_Vertex& r : moved_)
        r.position = {std::floor((r.position.x - static_cast<float>(box.x0)) * k + 0.5f),
                      std::floor((r.position.y - static_cast<float>(box.y0)) * k + 0.5f)};
    // The triangles meet edge to edge: written as they are, colour and alpha, into the clear scratch.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, moved_.data(), static_cast<int>(n), list.indices.data() + c.firstIndex,
                       static_cast<int>(c.indexCount));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    clipKnown_ = false;
    ApplyClip(c);
    const SDL_Rect src{0, 0, bw * k, bh * k};
    const SDL_FRect dst{static_cast<float>(box.x0), static_cast<float>(box.y0), static_cast<float>(bw), static_cast<float>(bh)};
    SDL_RenderCopyF(renderer_, scratch, &src, &dst);
    ++geometryCalls_;
    return true;
}

// Draws from here on go to a clear scratch texture at least `needW` x `needH` (grown as needed);
// `previous` is the target to return to. Nullptr when there is none.
SDL_Texture* RenderDevice::BeginScratch(SDL_Texture*& texture, int& w, int& h, int needW, int needH, SDL_Texture** previous) {
    if (!texture || w < needW || h < needH) {
        if (texture) SDL_DestroyTexture(texture);
        w = std::max(w, needW);
        h = std::max(h, needH);
        texture = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture) return nullptr;
    }
    Flush();
    *previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return texture;
}

void RenderDevice::Batch(SDL_Texture* texture, const SDL_Vertex* vertices, size_t vertexCount, const int* indices,
                         size_t indexCount) {
    if (texture != batchTexture_) Flush();
    if (!batchTexture_) batchOnAtlas_ = atlas_ && texture && atlas_->Holds(texture);
    batchTexture_ = texture;
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
    // SDL's software renderer cuts corners to whole pixels; rounding them keeps shapes within
    // half a pixel of their place.
    if (software_)
        for (auto it = batchVertices_.begin() + base; it != batchVertices_.end(); ++it)
            it->position = {std::floor(it->position.x + 0.5f), std::floor(it->position.y + 0.5f)};
    for (size_t i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void RenderDevice::Flush() {
    if (!batchIndices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++geometryCalls_;
    }
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace engine
