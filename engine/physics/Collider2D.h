#pragma once
// 2D colliders for queries only (there is no simulation): ray casts, overlaps and point hits
// find them through Physics2D. A collider follows its transform's world position, rotation and
// lossy scale; its layer is its object's layer. Only enabled colliders on active objects count.
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;  // in the object's local space

    int layer() const;
    // Axis-aligned world bounds.
    virtual Rect bounds() const = 0;
    bool OverlapPoint(Vector2 worldPoint) const;

    // The world shape, for the queries: a convex polygon (counter-clockwise) or a circle.
    struct Shape {
        bool circle = false;
        Vector2 center;
        float radius = 0;
        Vector2 points[4];
        int count = 0;
    };
    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider2D*>& Active();
    static void ResetRegistry();

private:
    bool registered_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Rect bounds() const override;
    Shape WorldShape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Rect bounds() const override;
    Shape WorldShape() const override;
};

}  // namespace engine
