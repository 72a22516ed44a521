#pragma once
// A sprite: a rectangle of a texture with a pivot, a size in world units and nine-slice borders.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                          // in texels, y counted from the texture's bottom
    Vector2 pivot{0.5f, 0.5f};          // fraction of the rect
    float pixelsPerUnit = 100.0f;
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // nine-slice, texels

    Vector2 size() const { return {rect.width, rect.height}; }
    // Size in world units (rect / pixelsPerUnit).
    Vector2 worldSize() const { return size() / pixelsPerUnit; }
    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Sprites by name from assets/sprites/: "<name>.png" or "<name>.svg" (nested folders allowed:
// "rooms/garden"), an optional "<name>.json" beside it giving pivot, pixelsPerUnit and borders,
// and sprite sheets "<sheet>.png" + "<sheet>.sheet.json" whose entries are found as
// GetFromSheet(sheet, spriteName) and also as Get("<sheet>/<spriteName>").
class Sprites {
public:
    // Cached after the first load; nullptr (and one error line per name) when missing.
    static SpritePtr Get(const std::string& name);
    static SpritePtr GetFromSheet(const std::string& sheet, const std::string& spriteName);
    // A sprite over a whole texture made at run time (render textures, generated art).
    static SpritePtr FromTexture(TexturePtr texture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A plain white square, for panels and bars drawn in one colour.
    static SpritePtr White();
    static void Reset();
};

}  // namespace engine
