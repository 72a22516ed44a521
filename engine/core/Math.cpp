/*
 * Implements the longer rotation, colour packing and matrix operations. Angles arrive in degrees
 * and are halved into unit quaternions, which rotate vectors directly or become the upper 3x3 part
 * of a placement matrix through TRS. The matrix builders start from the identity that a new matrix
 * holds and overwrite just the cells they need. Points are columns multiplied on the right, so in
 * any product the right-hand factor acts first. Nothing here keeps state; degenerate input such as
 * a zero quaternion or a singular matrix mostly falls back to the identity.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // q = qy * qx * qz: z applied first, then x, then y.
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    // A quaternion stores the sine and cosine of half the angle. Euler(0, 90, 0) has hy at 45
    // degrees and gives (0, 0.7071, 0, 0.7071).
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

// The axis may have any length above 1e-5; normalized() turns a shorter one into zero, which
// leaves no direction to turn about.
Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const float h = deg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // A zero `upwards` lands here too, as its cross product is zero. The 0.9 test keeps the
    // substitute axis well away from `f`, so the new cross product cannot vanish.
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking straight along `upwards`: any right vector at a right angle to `forward` does.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f);
    }
    r = r.normalized();
    // Crossing two unit vectors at a right angle gives a third unit vector, so `u` needs no
    // normalising. It may differ from `upwards`, which only sets the roll.
    const Vector3 u = Vector3::Cross(f, r);
    // The columns of the rotation matrix are r, u and f; its quaternion by the largest diagonal.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    // For a rotation matrix trace + 1 equals 4w², so `s` below is 4w. Facing +x with y up gives a
    // trace of 1, s = 2.828 and q = (0, 0.7071, 0, 0.7071), a quarter turn about y.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // With w near zero the first formula would divide by almost nothing, so the largest
        // diagonal picks the biggest of x, y and z as divisor. Facing -z has diagonal (-1, 1, -1):
        // the y branch gets s = 4 and q = (0, 1, 0, 0).
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() for the z-x-y order; angles in [0, 360).
    const float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Near plus or minus 90 degrees about x, from roughly 89.2 on, the y and z turns share one
    // axis and cannot be told apart. All of it is given to y: Euler(90, 30, 10) reads back as
    // about (90, 20, 0). The same test keeps a sine rounded above 1 away from asin.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // fmod keeps the sign, so -30 becomes 330. Values within 0.0005 of a full turn become 0, so
    // that rounding noise around zero does not read as almost 360.
    auto wrap = [](float a) { a = std::fmod(a, 360.0f); if (a < 0) a += 360.0f; if (a >= 359.9995f) a = 0; return a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

// Expands q * v * inverse(q) into two cross products, which is cheaper than two quaternion
// products. It holds for unit quaternions; other lengths would distort the vector.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to hold a direction, and dividing by it could overflow or give NaN.
    if (n < 1e-9f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation, so a negative dot product means that the blend would go the
    // long way round. Flipping `b` takes the shorter arc.
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t};
    return r.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    Quaternion bb = b;
    if (d < 0) { d = -d; bb = {-b.x, -b.y, -b.z, -b.w}; }
    // Nearly equal rotations make sin(theta) almost zero, so the linear blend takes over. This
    // also catches a dot product rounded above 1, for which acos would give NaN.
    if (d > 0.9995f) return Lerp(a, bb, t);
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    // The weights keep the turning speed even. Halfway through a 90 degree turn theta is 45
    // degrees and both weights are 0.5412.
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb}.normalized();
}

uint32_t Color::ToRgba8() const {
    // Clamping first stops an overbright channel from spilling into its neighbour's byte. Adding
    // 0.5 rounds to nearest: 0.5 becomes 128. Opaque red packs to 0xFF0000FF.
    auto c = [](float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

// Equals translation * rotation * scale: a point is scaled along its own axes, then turned, then
// moved. Each of the first three columns is a rotated axis times its scale, and `q` must be a unit
// quaternion.
Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& q, Vector3 s) {
    Matrix4x4 r;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x; r.at(0, 1) = 2 * (xy - wz) * s.y;       r.at(0, 2) = 2 * (xz + wy) * s.z;
    r.at(1, 0) = 2 * (xy + wz) * s.x;       r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y; r.at(1, 2) = 2 * (yz - wx) * s.z;
    r.at(2, 0) = 2 * (xz - wy) * s.x;       r.at(2, 1) = 2 * (yz + wx) * s.y;       r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    r.at(3, 0) = 0; r.at(3, 1) = 0; r.at(3, 2) = 0; r.at(3, 3) = 1;
    return r;
}

// Maps the box to -1..1 on each axis, for a camera looking down -z: z = -n gives -1 and z = -f
// gives 1. With l = 0 and r = 800, x = 800 gives 2 - 1 = 1. Opposite planes must differ, or the
// divisions fail.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 m;
    m.at(0, 0) = 2 / (r - l); m.at(1, 1) = 2 / (t - b); m.at(2, 2) = -2 / (f - n);
    m.at(0, 3) = -(r + l) / (r - l); m.at(1, 3) = -(t + b) / (t - b); m.at(2, 3) = -(f + n) / (f - n);
    return m;
}

// `fovDeg` is the full vertical angle: 90 degrees gives c = 1, and an aspect of 2 halves the x
// scale. Depth maps to -1 at the near plane and 1 at the far plane once divided by w.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float n, float f) {
    Matrix4x4 m;
    const float c = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    m.at(0, 0) = c / aspect; m.at(1, 1) = c; m.at(2, 2) = -(f + n) / (f - n); m.at(2, 3) = -2 * f * n / (f - n);
    // Sets w to -z, the distance in front of the camera, for the later divide. The identity's 1 in
    // the last cell has to be cleared or it would be added to that distance.
    m.at(3, 2) = -1; m.at(3, 3) = 0;
    return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // A separate result keeps both operands intact while their cells are still being read.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    const Vector3 v = MultiplyPoint3x4(p);
    // When w is 0 the point has no finite image, and the undivided value is returned instead of
    // infinities.
    return w != 0 ? v / w : v;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// For directions and offsets: the translation column is left out, so moving an object does not
// change them.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // General 4x4 inverse by cofactors.
    const float* a = m;
    // Filled with the adjugate, which is divided by the determinant at the end. The index pattern
    // reads the same for row-major and column-major storage, since transposing a matrix transposes
    // its inverse.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first stored column, reusing four cofactors from above. A uniform scale of
    // 2 has determinant 8 and inv[0] = 4, which gives 0.5.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A singular matrix, such as one with a zero scale, yields the identity; a caller that must
    // know has to check for itself. The test is exact, so a tiny determinant still goes through
    // the division.
    if (det == 0) return r;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
    return r;
}

}  // namespace engine
