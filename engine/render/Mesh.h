#pragma once
// Triangle geometry made at run time (light beams, smoothed outlines): vertices with two texture
// coordinate channels, triangles as index triples and per-vertex normals.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> uv2;  // a second channel; tools store vectors in it
    std::vector<int> triangles;
    std::vector<Vector3> normals;

    void Clear();
    // Each vertex's normal: the normalised sum of the face normals of its triangles (a vertex of
    // no triangle, or of faces that cancel out, gets zero). Indices outside the vertices are skipped.
    void RecalculateNormals();
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

}  // namespace engine
