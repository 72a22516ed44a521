/*
 * Builds the sprite's rectangle around its pivot, carries its four corners through the object's
 * transform and then the camera to screen positions, and hands them to the painter.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Transform.h"

namespace engine {

bool SpriteRenderer::IsVisible() const { return WorldRenderer::IsVisible() && sprite && sprite->texture; }

void SpriteRenderer::DrawWorld(Painter& painter, const Camera& camera) {
    if (!sprite || !sprite->texture) return;
    const Vector2 size = sprite->worldSize();
    // The pivot lands on the local origin: a width of 2 with pivot.x 0.25 spans -0.5 to 1.5, and
    // flipX turns that into 0.5 to -1.5.
    float x0 = -sprite->pivot.x * size.x, x1 = (1 - sprite->pivot.x) * size.x;
    float y0 = -sprite->pivot.y * size.y, y1 = (1 - sprite->pivot.y) * size.y;
    // A flip mirrors the quad about the pivot; the texture corners follow the quad's corners.
    if (flipX) { x0 = -x0; x1 = -x1; }
    if (flipY) { y0 = -y0; y1 = -y1; }
    const Vector3 local[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const Vector3 world = m.MultiplyPoint3x4(local[i]);
        // One corner failing this test drops the whole sprite, as the quad is not clipped.
        if (!WorldPass::InFront(camera, world)) return;
        quad.p[i] = Vector2(WorldPass::ToScreen(camera, world));
    }
    painter.DrawTexture(*sprite->texture, sprite->rect, quad, color);
}

}  // namespace engine
