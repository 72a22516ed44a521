#pragma once
// An art tool: gives a mesh smoothed normals for an outline shader. Vertices that share a position
// (the seams of a hard-edged mesh) are merged, each merged vertex gets the normalised sum of its
// triangles' face normals, and every source vertex's smoothed normal is stored in the copy's
// second texture channel, so the outline can push along it without splitting at the seams.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class MeshTest : public engine::Component {
public:
    engine::Ref<engine::MeshFilter> meshFilter;
    std::vector<engine::Vector3> smoothNormals;  // per source vertex, as written to the copy

    // Replaces the filter's mesh by a copy named "Modified Mesh" carrying the smoothed normals.
    void CreateMEshWithNormals();
};
