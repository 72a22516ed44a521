#pragma once
// The two sprite effects of fights, shared by the characters and their weapon views: a run of
// frames on a sprite renderer (hit sparks, muzzle flashes) and a trail that fades out (a blade's
// swing). Both stop quietly when their renderer goes away.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

// Shows frame 0 at once, then the next frame each time `speed` x frame time has added up to 1;
// the last frame stays one more period before the renderer is switched off.
engine::Routine PlaySpriteFrames(engine::Ref<engine::SpriteRenderer> renderer, std::vector<std::string> frames,
                                 float speed);

// After `delay` seconds shows the renderer at full alpha and fades it to nothing, `speed` being
// the share of the fade done per second; then switches it off.
engine::Routine PlayFadingTrail(engine::Ref<engine::SpriteRenderer> renderer, float delay, float speed);
