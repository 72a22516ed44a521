#pragma once
// Layer names and masks. A layer is a bit index 0..31; a mask has bit n set for layer n.
// The built-in layers are always named; user layers (8 and up) are named by the game at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int FirstUserLayer = 8;

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    // Names a user layer: `layer` 8..31, or -1 for the first free one. Returns the layer, the
    // existing one when the name is already known, or -1 when no user layer is left or the index
    // is not a user layer.
    static int AddLayer(std::string_view name, int layer = -1);
    // Forgets the user layers (a reset hook does this between tests).
    static void Reset();

    static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1) != 0; }
};

}  // namespace engine
