#pragma once
// A polyline through `positions` (world points, or local ones with useWorldSpace off), its width
// and colour going from the start values to the end values along its length.
#include <vector>

#include "engine/render/WorldPass.h"

namespace engine {

class LineRenderer : public WorldRenderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.0f;  // world units
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    bool IsVisible() const override;
    void DrawWorld(Painter& painter, const Camera& camera) override;

    // Draws a world polyline whose width and colour run from the first point to the last.
    static void DrawPolyline(Painter& painter, const Camera& camera, const std::vector<Vector3>& points,
                             float startWidth, float endWidth, Color startColor, Color endColor);
};

}  // namespace engine
