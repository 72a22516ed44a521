/*
 * Empties a mesh's geometry and derives smooth vertex normals from its triangles.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    uv2.clear();
    triangles.clear();
    normals.clear();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    const int count = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // One bad index drops the whole triangle, before anything is read through it.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const Vector3 pa = vertices[static_cast<size_t>(a)];
        // Counter-clockwise seen from the front, as the engine the beams were designed in winds them.
        const Vector3 face = Vector3::Cross(vertices[static_cast<size_t>(b)] - pa, vertices[static_cast<size_t>(c)] - pa);
        // The cross product is not normalised, so its length, twice the triangle's area, makes
        // larger triangles weigh more in the shared normal.
        for (int i : {a, b, c}) normals[static_cast<size_t>(i)] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
}

}  // namespace engine
