#pragma once
// The scale pulse of the shelter's panels and bubbles: over a timer that grows by the frame time
// times `speed`, the target's scale blends from `from` to `to` while the timer is below 1, and back
// from `to` to `from` from 1 to 2. Once ends there; a looping pulse starts again at 0.
#include "engine/core/Math.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"

engine::Routine ScalePulse(engine::Ref<engine::Transform> target, engine::Vector3 from, engine::Vector3 to, float speed,
                           bool loop);
