#pragma once
// A trail behind a moving object: the positions it passed within the last `time` seconds, drawn
// as a line from its start width and colour at the object to its end ones at the tail.
#include <vector>

#include "engine/render/WorldPass.h"

namespace engine {

class TrailRenderer : public WorldRenderer {
public:
    float time = 5.0f;               // seconds a point stays
    float startWidth = 1.0f;         // at the object, world units
    float endWidth = 1.0f;           // at the tail
    Color startColor = Color::white();
    Color endColor = Color::white();
    float minVertexDistance = 0.1f;  // how far the object moves before a new point is added
    bool emitting = true;            // adds points while set; old ones still fade out

    // Forgets every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    bool IsVisible() const override;
    void DrawWorld(Painter& painter, const Camera& camera) override;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
