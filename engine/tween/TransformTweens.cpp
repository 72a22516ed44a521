// The transform tweens: moves, scales, rotations, shakes, punches and jumps.
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/Tweens.h"

namespace engine {

using namespace tween_detail;

namespace {

// Shakes draw from a source of their own, so eye candy never moves the game's seeded draws.
std::minstd_rand& Rng() {
    // The fixed seed gives the same series of shakes in each run, and the reset hook below starts
    // that series over.
    static std::minstd_rand rng(20240611u);
    static const bool hooked = [] {
        Runtime::AddResetHook([] { Rng().seed(20240611u); });
        return true;
    }();
    (void)hooked;
    return rng;
}

float Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Rng()); }

Tween Targeted(const std::shared_ptr<Core>& core, Transform* target) {
    Tween t(core);
    t.SetTarget(static_cast<const void*>(target));
    return t;
}

template <class T>
Tween TransformValue(Transform* target, std::function<T()> getter, std::function<void(T)> setter, T end,
                     float duration) {
    // The getter and setter passed in here capture the bare Transform pointer; the tween does not
    // own the transform.
    return Targeted(MakeValue<T>(std::move(getter), std::move(setter), end, duration, target), target);
}

float DeltaAngle(float from, float to) {
    // The shortest signed turn, above -180 and up to 180. From 350 to 10 the difference of -340
    // wraps to 20; from 10 to 350 it wraps to 340 and becomes -20. Exactly half a turn stays
    // positive.
    float d = Mathf::Repeat(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// Turns a transform by interpolating its Euler angles, in local or world space. The start and the
// change are taken in Startup, so the turn begins from the rotation the transform has then, not
// the one it had when the tween was made.
class RotatePlugin : public Plugin {
public:
    RotatePlugin(Transform* t, bool local, Vector3 end, RotateMode mode) : t_(t), local_(local), end_(end), mode_(mode) {
        watch_.Watch(t);
    }
    void Startup() override {
        start_ = local_ ? t_->localEulerAngles() : t_->eulerAngles();
        // Fast takes the shortest way on each axis by itself, so going from 350 to 10 turns by 20.
        // The other modes use the plain difference, which is -340 here and lets an end of 720 make
        // two full turns from 0.
        if (mode_ == RotateMode::Fast)
            change_ = {DeltaAngle(start_.x, end_.x), DeltaAngle(start_.y, end_.y), DeltaAngle(start_.z, end_.z)};
        else
            change_ = end_ - start_;
    }
    void Apply(float eased, float, int loopOffset) override {
        // Earlier loops count as whole changes: with a change of 90, a loop offset of 2 and an
        // eased value of 0.5, the angle is the start plus 225.
        const Quaternion q = Quaternion::Euler(start_ + change_ * static_cast<float>(loopOffset) + change_ * eased);
        if (local_) t_->setLocalRotation(q);
        else t_->setRotation(q);
    }
    bool TargetAlive() const override { return watch_.Alive(); }

private:
    // Not owned; watch_ is how the plugin learns whether the transform still exists.
    Transform* t_;
    bool local_;
    Vector3 end_;
    RotateMode mode_;
    Vector3 start_, change_;
    LifeWatch watch_;
};

// Which value of the transform a path works on, so shakes and punches of all three kinds can share
// PathPlugin.
enum class Property { LocalPosition, LocalScale, LocalRotation };

Vector3 Read(const Transform* t, Property p) {
    switch (p) {
        case Property::LocalPosition: return t->localPosition();
        case Property::LocalScale: return t->localScale();
        // Rotation is handled as Euler degrees, so path offsets can be added to it like to a
        // position; Write turns the sum back into a quaternion.
        case Property::LocalRotation: return t->localEulerAngles();
    }
    return {};
}

void Write(Transform* t, Property p, Vector3 v) {
    switch (p) {
        case Property::LocalPosition: t->setLocalPosition(v); break;
        case Property::LocalScale: t->setLocalScale(v); break;
        case Property::LocalRotation: t->setLocalRotation(Quaternion::Euler(v)); break;
    }
}

// Offsets from the start value along a path of points, each reached at its share of the time;
// the last point is zero, so the value ends where it began.
class PathPlugin : public Plugin {
public:
    // Needs one weight for each point, since Sample looks up ends_ by the index of the point. The
    // weights become running shares of the whole: 1, 2 and 3 give ends of 1/6, 1/2 and 1.
    PathPlugin(Transform* t, Property p, std::vector<Vector3> points, std::vector<float> weights)
        : t_(t), property_(p), points_(std::move(points)) {
        watch_.Watch(t);
        float sum = 0;
        for (float w : weights) sum += w;
        float acc = 0;
        for (float w : weights) {
            acc += w;
            // Weights that add up to nothing would divide by zero, so all the ends become 1
            // instead.
            ends_.push_back(sum > 0 ? acc / sum : 1.0f);
        }
        // Rounding could leave the last share just under 1; setting it exactly means each time
        // below 1 falls into some segment.
        if (!ends_.empty()) ends_.back() = 1.0f;
    }
    // Read when the tween starts, so the offsets apply to the value of that moment.
    void Startup() override { start_ = Read(t_, property_); }
    // Each step writes the start plus an offset rather than adding to the current value, so
    // nothing builds up from frame to frame. Changes made to the property by others meanwhile are
    // overwritten.
    void Apply(float eased, float, int) override { Write(t_, property_, start_ + Sample(eased)); }
    bool TargetAlive() const override { return watch_.Alive(); }

private:
    Vector3 Sample(float t) const {
        // Eased values outside 0 to 1 stay at the ends of the path, so a curve that overshoots
        // does not carry the offset past them.
        if (points_.empty() || t <= 0) return {};
        if (t >= 1) return points_.back();
        float begin = 0;
        for (size_t i = 0; i < points_.size(); ++i) {
            // The first segment that ends at or after t is the one to use. With ends of 1/6, 1/2
            // and 1, a t of 1/3 lies halfway through the second, so the result is midway between
            // the first two points. The first segment starts from zero.
            if (t <= ends_[i]) {
                const Vector3 from = i == 0 ? Vector3::zero() : points_[i - 1];
                const float span = ends_[i] - begin;
                // A segment without length goes straight to its point instead of dividing by zero.
                return Vector3::LerpUnclamped(from, points_[i], span > 0 ? (t - begin) / span : 1.0f);
            }
            begin = ends_[i];
        }
        return points_.back();
    }

    Transform* t_;
    Property property_;
    std::vector<Vector3> points_;
    std::vector<float> ends_;
    Vector3 start_;
    LifeWatch watch_;
};

// Vibrato counts segments per second, rounded down: 10 over 0.35 seconds gives 3. The minimum of 2
// leaves room for one swing and the return to zero.
int Segments(int vibrato, float duration) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration)); }

// Builds the whole path up front, with points that swing from side to side around the start. The
// random numbers are drawn when the tween is created, so its loops repeat the same shake.
Tween Shake(Transform* target, Property p, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    const int n = Segments(vibrato, duration);
    // The chance that an axis swings against the pattern: 90 degrees of randomness gives a
    // quarter, and 180 a half, at which point the direction is pure chance.
    const float flipChance = Mathf::Clamp(randomness, 0.0f, 180.0f) / 360.0f;
    std::vector<Vector3> points;
    std::vector<float> weights;
    for (int i = 0; i < n; ++i) {
        // When fading, later segments also last longer, so the shake slows down as it weakens.
        // Four segments end at 0.1, 0.3, 0.6 and 1 of the time.
        weights.push_back(fadeOut ? static_cast<float>(i + 1) : 1.0f);
        if (i == n - 1) {
            points.push_back(Vector3::zero());
            break;
        }
        // With four segments the strengths are 1, 0.75 and 0.5, and the fourth returns to zero.
        const float fade = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        const float swing = (i % 2 == 0) ? 1.0f : -1.0f;
        auto axis = [&](float s) {
            const float sign = Random01() < flipChance ? -swing : swing;
            // Shortens the swing at random: by up to a half at a randomness of 180, and by up to a
            // quarter at 90.
            const float jitter = 1.0f - Random01() * (randomness / 180.0f) * 0.5f;
            return s * fade * sign * jitter;
        };
        // Separate initialisers run in order, so x, y and z take their random numbers in a fixed
        // sequence, two each, even when a strength is zero. Changing that order would change the
        // shakes a seed produces.
        const float x = axis(strength.x), y = axis(strength.y), z = axis(strength.z);
        points.push_back({x, y, z});
    }
    auto core = Create(false, std::make_unique<PathPlugin>(target, p, std::move(points), std::move(weights)), duration);
    return Targeted(core, target);
}

// Like Shake but without chance: out by the full punch, then back and forth with less and less
// force until the value is at its start again. With a punch of 10, an elasticity of 0.5 and four
// segments, the offsets are 10, -3.75, 5 and 0.
Tween Punch(Transform* target, Property p, Vector3 punch, float duration, int vibrato, float elasticity) {
    const int n = Segments(vibrato, duration);
    // At 0 the backward swings stop at the start value; at 1 they are as strong as the fade
    // allows.
    elasticity = Mathf::Clamp01(elasticity);
    std::vector<Vector3> points;
    std::vector<float> weights;
    for (int i = 0; i < n; ++i) {
        // Growing weights make the first blow the quickest and each later swing slower.
        weights.push_back(static_cast<float>(i + 1));
        if (i == n - 1) {
            points.push_back(Vector3::zero());
            break;
        }
        const float decay = static_cast<float>(n - i) / static_cast<float>(n);
        if (i == 0) points.push_back(punch);
        else if (i % 2 == 1) points.push_back(-punch * (elasticity * decay));
        else points.push_back(punch * decay);
    }
    auto core = Create(false, std::make_unique<PathPlugin>(target, p, std::move(points), std::move(weights)), duration);
    return Targeted(core, target);
}

// Moves along the straight line from start to end and adds the height of the hops to y, so a jump
// between different heights still lands on the end point.
class JumpPlugin : public Plugin {
public:
    // At least one hop, whatever count is asked for.
    JumpPlugin(Transform* t, bool local, Vector3 end, float power, int jumps)
        : t_(t), local_(local), end_(end), power_(power), jumps_(std::max(1, jumps)) {
        watch_.Watch(t);
    }
    void Startup() override { start_ = local_ ? t_->localPosition() : t_->position(); }
    void Apply(float eased, float, int) override {
        // Not clamped, so an overshooting curve may run past the end; the hops below use a clamped
        // value and add no height there.
        Vector3 p = Vector3::LerpUnclamped(start_, end_, eased);
        // Each hop is a parabola over its share of the (eased) time.
        const float progress = Mathf::Clamp01(eased) * static_cast<float>(jumps_);
        // The position within the current hop. With two jumps, an eased value of 0.25 gives 0.5,
        // the top, where 4 * 0.5 * 0.5 = 1 adds the full power; at 0.5 the first hop is over and
        // the added height is 0.
        float f = progress - std::floor(progress);
        if (progress >= static_cast<float>(jumps_)) f = 0;
        p.y += power_ * 4.0f * f * (1.0f - f);
        if (local_) t_->setLocalPosition(p);
        else t_->setPosition(p);
    }
    bool TargetAlive() const override { return watch_.Alive(); }

private:
    Transform* t_;
    bool local_;
    Vector3 end_;
    float power_;
    int jumps_;
    Vector3 start_;
    LifeWatch watch_;
};

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    // A null transform gives an empty Tween here and in the functions below, and no core is
    // created.
    if (!t) return {};
    return TransformValue<Vector3>(t, [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); }, end,
                                   duration);
}

Tween Tweens::MoveX(Transform* t, float end, float duration) {
    if (!t) return {};
    return TransformValue<float>(
        t, [t] { return t->position().x; },
        [t](float v) {
            // The position is read again at each step and only x is replaced, so a tween of
            // another axis can run at the same time. A MoveX and a MoveY with different curves
            // make a bent path.
            Vector3 p = t->position();
            p.x = v;
            t->setPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveY(Transform* t, float end, float duration) {
    if (!t) return {};
    return TransformValue<float>(
        t, [t] { return t->position().y; },
        [t](float v) {
            Vector3 p = t->position();
            p.y = v;
            t->setPosition(p);
        },
        end, duration);
}

Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    // The end is in the parent's space, so the motion follows a parent that moves.
    if (!t) return {};
    return TransformValue<Vector3>(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); },
                                   end, duration);
}

Tween Tweens::LocalMoveX(Transform* t, float end, float duration) {
    if (!t) return {};
    return TransformValue<float>(
        t, [t] { return t->localPosition().x; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.x = v;
            t->setLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::LocalMoveY(Transform* t, float end, float duration) {
    if (!t) return {};
    return TransformValue<float>(
        t, [t] { return t->localPosition().y; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->setLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return TransformValue<Vector3>(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, end,
                                   duration);
}

// Sets z as well as x and y; the null check is left to the overload it calls.
Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }

Tween Tweens::ScaleX(Transform* t, float end, float duration) {
    if (!t) return {};
    return TransformValue<float>(
        t, [t] { return t->localScale().x; },
        [t](float v) {
            // As with MoveX, the other two axes keep whatever they hold at this moment.
            Vector3 s = t->localScale();
            s.x = v;
            t->setLocalScale(s);
        },
        end, duration);
}

Tween Tweens::ScaleY(Transform* t, float end, float duration) {
    if (!t) return {};
    return TransformValue<float>(
        t, [t] { return t->localScale().y; },
        [t](float v) {
            Vector3 s = t->localScale();
            s.y = v;
            t->setLocalScale(s);
        },
        end, duration);
}

Tween Tweens::Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!t) return {};
    // The flag selects world angles; LocalRotate passes true and works relative to the parent.
    return Targeted(Create(false, std::make_unique<RotatePlugin>(t, false, end, mode), duration), t);
}

Tween Tweens::LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!t) return {};
    return Targeted(Create(false, std::make_unique<RotatePlugin>(t, true, end, mode), duration), t);
}

Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return {};
    // Shakes the local position, so a moving parent still carries the transform along.
    return Shake(t, Property::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // Leaves z at zero, so the shake stays in the x and y plane; the single-number forms for scale
    // and rotation below use all three axes.
    return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return {};
    return Shake(t, Property::LocalScale, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return {};
    // The strength is in degrees, added to the local Euler angles.
    return Shake(t, Property::LocalRotation, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return {};
    return Punch(t, Property::LocalPosition, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return {};
    // The punch is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    return Punch(t, Property::LocalScale, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return {};
    return Punch(t, Property::LocalRotation, punch, duration, vibrato, elasticity);
}

Tween Tweens::Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!t) return {};
    // The end and the height of the hops are in world space here, and in the parent's space in
    // LocalJump.
    return Targeted(Create(false, std::make_unique<JumpPlugin>(t, false, end, jumpPower, numJumps), duration), t);
}

Tween Tweens::LocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!t) return {};
    return Targeted(Create(false, std::make_unique<JumpPlugin>(t, true, end, jumpPower, numJumps), duration), t);
}

}  // namespace engine
