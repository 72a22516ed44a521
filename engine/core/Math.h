/*
 * Defines the arithmetic that positions, turns, tints and bounds are built from. The scalar
 * helpers come first because the vector, quaternion and colour blends clamp their factor through
 * them. Quaternions carry rotation and feed the matrix builder, and matrices then combine rotation
 * with position, scale and projection. The types are plain values with public fields and no shared
 * state, so copies are independent and the operations other than compound assignment return new
 * values. Callers pass and receive angles in degrees, while radians stay inside the calculations.
 * Default objects are usable: zero vectors, opaque black and identity transforms.
 */
#pragma once
// Small value types shared by the whole platform layer: vectors, rotations, colours, rectangles.
// Single precision throughout, since the game's rules are written for 32-bit floats.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal positive float, far below the gap between neighbouring floats near 1, so
// adding it to an ordinary value changes nothing.
inline constexpr float Epsilon = 1.17549435e-38f;
// Expects lo <= hi. The lower bound is tested first, so with swapped bounds a value below `lo`
// gives `lo`.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// The factor is clamped, so the result does not run past the ends; use LerpUnclamped where
// overshoot is wanted.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for falling ranges too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. An empty range gives
// 0 and avoids a division by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// The floor comes before the cast because a cast alone cuts toward zero: -1.5 gives -2 here, not
// -1. The result must fit in an int.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Rounds half to even, as the engine the game was written for does.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, as float spacing does: at 1,000,000 it is about
    // 1. The Epsilon term lets two zeros pass the strict comparison, yet 0 and 1e-7 are still held
    // to be different.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target exactly stops the value from swinging around it: from 8 towards 10 by
    // 3 gives 10, not 11. A negative `maxDelta` skips this and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// Floor makes negative input wrap upwards, unlike fmod: Repeat(-1, 4) is -1 + 4 = 3. The clamp
// catches rounding just outside the range. `length` must be above 0.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    // One full cycle is there and back, hence twice the length. PingPong(5, 4) wraps to 5 within 8
    // and returns 4 - 1 = 3, on its way down.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
}  // namespace Mathf

// Two floats for points, offsets and sizes. Arithmetic works on each component, and nothing checks
// for a zero divisor.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of each component; results that took different routes to the same point may
    // differ in the last bit.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; the limit must then be squared as well.
    float sqrMagnitude() const { return x * x + y * y; }
    // Vectors of length 1e-5 or less become zero instead of being divided by almost nothing, so
    // the result has length 1 or 0 and callers may need to allow for 0.
    Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : zero(); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // Reaching the target returns it exactly, with no rounding left over. The zero test
        // protects the division below when `maxDelta` is negative.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// The three-component counterpart of Vector2, with y up and z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Together with the conversion below, this lets 2D and 3D values mix without casts. Going to
    // Vector2 silently drops z, so a round trip comes back with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Same cut-off as Vector2. LookRotation relies on the exact zero to recognise a missing
    // direction.
    Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : zero(); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign. Cross(right, up) is forward, and
    // parallel or zero vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A rotation held as four numbers, with w as the cosine of half the angle. The rotation formulas
// expect unit length; the factories and blends supply it, while hand-filled values may need
// normalized().
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Compares components, so q and -q are unequal although they turn vectors alike. Use the
    // absolute value of Dot to compare rotations.
    constexpr bool operator==(const Quaternion&) const = default;
    // Rotation order z, then x, then y, as in the engine the game was written for.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // The rotation that turns the z axis to `forward` and the y axis as near to `upwards` as
    // that allows. A zero `forward` gives the identity; an `upwards` along `forward` is replaced
    // by the nearest axis that is not, so the result is always a proper rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // Returns one set of angles that reproduces the rotation, not necessarily the set it was made
    // from: an x angle of 100 comes back below 90 with y and z turned to match.
    Vector3 eulerAngles() const;
    // a * b turns by b first and then by a, so swapping the factors generally gives another
    // rotation. For a child inside a parent, the parent goes on the left.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Negating the vector part is the true inverse only at unit length; no division by the squared
    // length is made.
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // For unit quaternions this is the cosine of half the angle between them: 1 for equal
    // rotations, 0 for half a turn apart. The blends use its sign to choose the shorter way.
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Normalised linear blend: cheap and good enough for the small angles panels animate.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns at an even speed, at the price of trigonometry in each call; the factor is clamped to
    // 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    Quaternion normalized() const;
};

// Four float channels, normally 0..1. Arithmetic does not clamp, so sums may pass 1 and
// differences fall below 0 until ToRgba8 limits them.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not the pure (1, 1, 0): the channels are 255, 235 and 4 out of 255.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Dividing by 255 and not 256 makes 255 exactly 1. ToRgba8 brings each byte back unchanged.
    static constexpr Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour; to darken without fading, follow it with WithAlpha.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    uint32_t ToRgba8() const;
};

// An axis-aligned box stored as a corner and a size, so moving it means changing x and y alone.
// The tests below expect sizes that are not negative.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // Takes two corners and stores their difference; corners given in the wrong order produce a
    // negative size.
    static Rect MinMax(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // The minimum edges belong to the box and the maximum edges do not, so a point on the border
    // of two adjoining boxes hits one of them. A box from 0 to 10 contains 0 but not 10, and an
    // empty box contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons, so boxes that merely share an edge do not overlap: 0..10 and 10..20
        // fail at 10 < 10.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Column-major 4x4 matrix for object placement and cameras.
struct Matrix4x4 {
    // Starts as the identity, which Ortho and Perspective rely on for the cells they leave alone.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, const Quaternion& r, Vector3 s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);
    static Matrix4x4 Perspective(float fovDeg, float aspect, float near, float far);
    // Columns lie one after another, so cell (0, 3), the x translation, is m[12]. Going through
    // at() keeps callers independent of that layout; indices must be 0 to 3 and are not checked.
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    // a * b applies b first, so a camera chain reads projection * view * model.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

}  // namespace engine
