#pragma once
// Tween factories. Every tween starts on the frame after it is made, eases with OutQuad unless
// told otherwise and is killed when it completes. Transform tweens have their transform as
// target (Tweens::Kill(transform) or Kill(gameObject) stops them) and die with it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end angles
    FastBeyond360,  // by the full difference of the angles, whole turns included
};

class Tweens {
public:
    // Any value reached through a getter and a setter. Give such tweens a target (SetTarget)
    // to kill them by it and a link (SetLink) when the setter touches an object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    // A value of its own from `from` to `to`, handed to `onUpdate` every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

    // World position, one world axis, local position, one local axis.
    static Tween Move(Transform* target, Vector3 endValue, float duration);
    static Tween MoveX(Transform* target, float endValue, float duration);
    static Tween MoveY(Transform* target, float endValue, float duration);
    static Tween LocalMove(Transform* target, Vector3 endValue, float duration);
    static Tween LocalMoveX(Transform* target, float endValue, float duration);
    static Tween LocalMoveY(Transform* target, float endValue, float duration);
    // Local scale.
    static Tween Scale(Transform* target, Vector3 endValue, float duration);
    static Tween Scale(Transform* target, float endValue, float duration);
    static Tween ScaleX(Transform* target, float endValue, float duration);
    static Tween ScaleY(Transform* target, float endValue, float duration);
    // Euler angles in degrees, world or local.
    static Tween Rotate(Transform* target, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* target, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

    // Shakes around the local position, scale or rotation (degrees) and ends where it began.
    // `vibrato` shakes per second, `randomness` 0..180 varies them, `fadeOut` dies them down.
    static Tween ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform* target, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* target, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* target, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // A blow in the direction of `punch` that springs back; `elasticity` 0..1 is how far the
    // spring overshoots backwards.
    static Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Moves to `endValue` in `numJumps` hops of `jumpPower` height (world or local position).
    static Tween Jump(Transform* target, Vector3 endValue, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform* target, Vector3 endValue, float jumpPower, int numJumps, float duration);

    static engine::Sequence Sequence();
    // Calls `callback` after `delay` seconds, in real time unless `ignoreTimeScale` is false.
    // With SetLoops(n) it calls back at the end of every loop: a repeating clock.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Kills the running tweens of a target; with `complete` they jump to their end first.
    // Returns how many were killed. A game object's tweens include its transform's.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const GameObject* object, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
};

}  // namespace engine
