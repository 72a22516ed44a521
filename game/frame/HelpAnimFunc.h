#pragma once
// A straight-line move driven by the caller's own timer (the travel and level-up panels), and the
// pop of a scale that buttons, popups and the tutorial window share, and the opening of a panel
// over a darkening background (the equipment screen, the death panel).
#include "engine/core/Math.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"

class UI_background;

class HelpAnimFunc {
public:
    // Puts the target at lerp(startPos, endPos, clamp(timer, 0, 1)).
    static void MoveAnim(engine::Transform* target, engine::Vector3 startPos, engine::Vector3 endPos, float timer);
    // A routine: the scale goes from `rest` to `peak` and back while a timer grows by frame time x
    // `speed` from 0 to 2; the last frame drawn is the one before the timer reaches 2.
    static engine::Routine PopScale(engine::Ref<engine::Transform> target, engine::Vector3 rest, engine::Vector3 peak,
                                    float speed);
    // A routine with a timer growing by frame time x `speed` from 0 to 3: the background fades in
    // while it is below 1, then the target's scale goes from `start` to `peak` and on to `rest`.
    static engine::Routine FadeThenPop(engine::Ref<UI_background> background, engine::Ref<engine::Transform> target,
                                       engine::Vector3 start, engine::Vector3 peak, engine::Vector3 rest, float speed);
};
