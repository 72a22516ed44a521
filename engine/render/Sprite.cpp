#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Files under <assets>/sprites/:
//
//   <name>.png or <name>.svg   one sprite over the whole image (PNG is preferred when both exist)
//   <name>.json (optional)     {"pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [left, bottom, right, top],
//                               "width": W, "height": H}
//                              width/height rasterise an SVG at that size (either may be left out to
//                              keep the drawing's aspect ratio); without them an SVG keeps its own size.
//   <sheet>.png or .svg + <sheet>.sheet.json
//                              {"pixelsPerUnit": 100, "width": W, "height": H,
//                               "sprites": [{"name": "coin", "x": 0, "y": 0, "w": 32, "h": 32,
//                                            "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [l, b, r, t]}]}
//                              x and y are the sprite's top-left corner in the image, counted from the
//                              image's top-left as image editors show it; pivot is a fraction of the
//                              sprite's rectangle from its bottom-left; borders are nine-slice texels.

namespace {

using nlohmann::json;

struct SheetEntry {
    std::string file;  // for messages
    TexturePtr texture;
    json sprites;      // the "sprites" array
    float pixelsPerUnit = 100.0f;
    bool ok = false;
};

struct SpriteState {
    std::map<std::string, SpritePtr> sprites;  // nullptr remembers a name already reported missing
    std::map<std::string, std::shared_ptr<SheetEntry>> sheets;
};

SpriteState& S() {
    static SpriteState s;
    return s;
}

void EnsureResetHook() {
    static const bool hooked = [] {
        Runtime::AddResetHook(&Sprites::Reset);
        return true;
    }();
    (void)hooked;
}

std::string SpritesPath(const std::string& relative) { return Resources::PathOf("sprites/" + relative); }

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The parsed file, or nullopt (with an error line) when it is unreadable or not JSON.
std::optional<json> ReadJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("cannot read " + path);
        return std::nullopt;
    }
    try {
        return json::parse(in);
    } catch (const std::exception& e) {
        Debug::LogError("the sprite file " + path + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

float NumberOr(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Reads pivot, pixelsPerUnit and border from a JSON object onto the sprite.
void ApplySettings(const json& j, Sprite& s) {
    if (!j.is_object()) return;
    s.pixelsPerUnit = NumberOr(j, "pixelsPerUnit", s.pixelsPerUnit);
    if (!(s.pixelsPerUnit > 0)) s.pixelsPerUnit = 100.0f;
    auto pivot = j.find("pivot");
    if (pivot != j.end() && pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() && (*pivot)[1].is_number())
        s.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    auto border = j.find("border");
    if (border != j.end() && border->is_array() && border->size() == 4) {
        float v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4; ++i) v[i] = (*border)[i].is_number() ? (*border)[i].get<float>() : 0.0f;
        s.borderLeft = v[0];
        s.borderBottom = v[1];
        s.borderRight = v[2];
        s.borderTop = v[3];
    }
}

// Loads "<base>.png" or "<base>.svg"; `settings` may give an SVG's raster size.
TexturePtr LoadImage(const std::string& base, const json& settings, std::string* file) {
    const std::string png = base + ".png", svg = base + ".svg";
    if (IsFile(png)) {
        *file = png;
        return Texture::Load(png);
    }
    if (IsFile(svg)) {
        *file = svg;
        const int w = settings.is_object() ? static_cast<int>(NumberOr(settings, "width", 0)) : 0;
        const int h = settings.is_object() ? static_cast<int>(NumberOr(settings, "height", 0)) : 0;
        return Texture::LoadSvg(svg, std::max(0, w), std::max(0, h));
    }
    return nullptr;
}

std::shared_ptr<SheetEntry> LoadSheet(const std::string& sheet) {
    auto& sheets = S().sheets;
    auto it = sheets.find(sheet);
    if (it != sheets.end()) return it->second;
    auto entry = std::make_shared<SheetEntry>();
    sheets[sheet] = entry;
    const std::string base = SpritesPath(sheet);
    entry->file = base + ".sheet.json";
    if (!IsFile(entry->file)) return entry;  // each sprite asked of it reports itself missing
    auto j = ReadJson(entry->file);
    if (!j) return entry;
    if (!j->is_object() || !j->contains("sprites") || !(*j)["sprites"].is_array()) {
        Debug::LogError("the sprite sheet " + entry->file + " has no \"sprites\" list");
        return entry;
    }
    std::string imageFile;
    entry->texture = LoadImage(base, *j, &imageFile);
    if (!entry->texture) {
        if (imageFile.empty()) Debug::LogError("the sprite sheet " + entry->file + " has no image beside it");
        return entry;
    }
    entry->sprites = (*j)["sprites"];
    entry->pixelsPerUnit = NumberOr(*j, "pixelsPerUnit", 100.0f);
    entry->ok = true;
    return entry;
}

// A sprite of a sheet, or nullptr (with its error line).
SpritePtr MakeFromSheet(const std::string& sheet, const std::string& spriteName) {
    auto entry = LoadSheet(sheet);
    if (!entry->ok) {
        Debug::LogError("Sprite not found: " + sheet + "/" + spriteName);
        return nullptr;
    }
    for (const json& e : entry->sprites) {
        if (!e.is_object() || e.value("name", std::string()) != spriteName) continue;
        auto s = std::make_shared<Sprite>();
        s->name = spriteName;
        s->texture = entry->texture;
        s->pixelsPerUnit = entry->pixelsPerUnit;
        const float x = NumberOr(e, "x", 0), yTop = NumberOr(e, "y", 0);
        const float w = NumberOr(e, "w", 0), h = NumberOr(e, "h", 0);
        const float texW = static_cast<float>(entry->texture->width), texH = static_cast<float>(entry->texture->height);
        if (!(w > 0) || !(h > 0) || x < 0 || yTop < 0 || x + w > texW || yTop + h > texH) {
            Debug::LogError("the sprite '" + spriteName + "' of " + entry->file + " lies outside its image");
            return nullptr;
        }
        s->rect = Rect(x, texH - yTop - h, w, h);
        ApplySettings(e, *s);
        return s;
    }
    Debug::LogError("Sprite not found: " + sheet + "/" + spriteName);
    return nullptr;
}

}  // namespace

SpritePtr Sprites::Get(const std::string& name) {
    EnsureResetHook();
    auto& cache = S().sprites;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;

    SpritePtr result;
    const std::string base = SpritesPath(name);
    json settings;
    if (IsFile(base + ".json")) {
        if (auto j = ReadJson(base + ".json")) settings = *j;
    }
    std::string file;
    TexturePtr texture = name.empty() ? nullptr : LoadImage(base, settings, &file);
    if (texture) {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = texture;
        s->rect = Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height));
        ApplySettings(settings, *s);
        result = s;
    } else if (file.empty()) {
        // Not a file of its own: perhaps "<sheet>/<sprite>".
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos && slash > 0 && IsFile(SpritesPath(name.substr(0, slash)) + ".sheet.json"))
            result = MakeFromSheet(name.substr(0, slash), name.substr(slash + 1));
        else
            Debug::LogError("Sprite not found: " + name);
    }
    // A file that exists but cannot be read has already logged why.
    cache[name] = result;
    return result;
}

SpritePtr Sprites::GetFromSheet(const std::string& sheet, const std::string& spriteName) {
    EnsureResetHook();
    const std::string key = sheet + "/" + spriteName;
    auto& cache = S().sprites;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    SpritePtr result = MakeFromSheet(sheet, spriteName);
    cache[key] = result;
    return result;
}

SpritePtr Sprites::FromTexture(TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = texture->name;
    s->texture = texture;
    s->rect = Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height));
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

SpritePtr Sprites::White() {
    static const SpritePtr white = [] {
        auto t = Texture::Create(4, 4, 0xFFFFFFFFu);
        t->name = "White";
        auto s = std::make_shared<Sprite>();
        s->name = "White";
        s->texture = t;
        s->rect = Rect(0, 0, 4, 4);
        return SpritePtr(s);
    }();
    return white;
}

void Sprites::Reset() {
    auto& s = S();
    s.sprites.clear();
    s.sheets.clear();
}

}  // namespace engine
