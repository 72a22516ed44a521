/*
 * Computes smooth normals for a mesh by averaging face normals over vertices that share a
 * position, and stores them in smoothNormals and in uv2 of a copied mesh.
 */
#include "game/effects/MeshTest.h"

#include <memory>

using engine::Vector3;

void MeshTest::CreateMEshWithNormals() {
    if (!meshFilter || !meshFilter->sharedMesh) return;
    // Works on a copy, so other holders of the shared mesh keep theirs unchanged.
    auto copy = std::make_shared<engine::Mesh>(*meshFilter->sharedMesh);
    copy->name = "Modified Mesh";

    // The merged vertices: one per distinct position.
    std::vector<Vector3> merged;
    std::vector<size_t> mergedOf(copy->vertices.size());
    for (size_t i = 0; i < copy->vertices.size(); ++i) {
        size_t found = merged.size();
        // The tolerance is on the squared distance: 1e-10 means positions within 0.00001 merge.
        // Comparing against every merged vertex makes the cost quadratic for large meshes.
        for (size_t m = 0; m < merged.size(); ++m)
            if ((merged[m] - copy->vertices[i]).sqrMagnitude() <= 1e-10f) {
                found = m;
                break;
            }
        if (found == merged.size()) merged.push_back(copy->vertices[i]);
        mergedOf[i] = found;
    }

    std::vector<Vector3> sums(merged.size(), Vector3::zero());
    const size_t count = copy->vertices.size();
    for (size_t t = 0; t + 2 < copy->triangles.size(); t += 3) {
        const int a = copy->triangles[t], b = copy->triangles[t + 1], c = copy->triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(a) >= count || static_cast<size_t>(b) >= count ||
            static_cast<size_t>(c) >= count)
            continue;
        const Vector3 pa = copy->vertices[static_cast<size_t>(a)];
        // The cross product is left unnormalised; its length is twice the triangle's area, so
        // larger faces weigh more.
        const Vector3 face = Vector3::Cross(copy->vertices[static_cast<size_t>(b)] - pa, copy->vertices[static_cast<size_t>(c)] - pa);
        for (int corner : {a, b, c}) sums[mergedOf[static_cast<size_t>(corner)]] += face;
    }
    // Sums that nearly cancel out, or vertices without triangles, become zero instead of being
    // divided by almost nothing.
    for (Vector3& sum : sums) sum = sum.magnitude() > 0.00001f ? sum / sum.magnitude() : Vector3::zero();

    smoothNormals.resize(count);
    copy->uv2.resize(count);
    for (size_t i = 0; i < count; ++i) copy->uv2[i] = smoothNormals[i] = sums[mergedOf[i]];
    meshFilter->sharedMesh = copy;
}
