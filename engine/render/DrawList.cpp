#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DrawList::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::SamePicture(const DrawList& other) const {
    // Vertices are plain floats and bytes without padding; a bitwise match is a match.
    static_assert(sizeof(SDL_Vertex) == 5 * 4, "SDL_Vertex has no padding");
    return commands == other.commands && vertices.size() == other.vertices.size() && indices == other.indices &&
           (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
}

}  // namespace engine
