#pragma once
// Draws a posed skeleton: every slot in draw order shows its attachment's sprite on the quad that
// the attachment's placement on its bone gives. Shared by the world and the UI components.
#include <functional>

#include "engine/anim/Skeleton.h"
#include "engine/render/Painter.h"

namespace engine {

// `toScreen` maps a point in skeleton space (skeleton units, y up) to painter pixels. `tint`
// multiplies the skeleton's and each slot's colour. Missing sprites are skipped.
void DrawSkeleton(Painter& painter, const Skeleton& skeleton, const std::function<Vector2(Vector2)>& toScreen,
                  Color tint = Color::white(), PaintMode mode = PaintMode::Normal);

// The corners of an attachment in skeleton space, in the painter's quad order (bottom-left,
// top-left, top-right, bottom-right of the picture); false when the slot shows nothing drawable.
bool AttachmentCorners(const Slot& slot, Vector2 out[4]);

}  // namespace engine
