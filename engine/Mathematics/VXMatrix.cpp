/*
 * Builds, combines, inverts and applies 4 x 4 transforms for row vectors. The Euler,
 * yaw-pitch-roll and quaternion setters overwrite the whole matrix, while setRotation, setScaling
 * and setPosition touch only their own elements, so the partial setters must come after the full
 * ones. Points go through transform, which uses the translation and w; directions go through
 * rotate, which reads the upper 3 x 3. The projection builders fill a zero matrix, and the
 * perspective ones leave the view depth in w for a later division.
 */
#include "Mathematics/VXMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VorlexaAnimation {

namespace {

// The projection builders leave every element they do not name at 0.
VXMatrix zeroMatrix() {
    VXMatrix z;
    // The default constructor gives the identity, so its ones have to be cleared too.
    std::fill(z.m, z.m + 16, 0.0f);
    return z;
}

}  // namespace

VXMatrix::VXMatrix(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
                   float m9, float m10, float m11, float m12, float m13, float m14, float m15)
    : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

// Copies all sixteen floats, so elements must point to at least that many, in the order of m.
VXMatrix::VXMatrix(const float* elements) { std::memcpy(m, elements, sizeof m); }

VXMatrix::VXMatrix(const VXVector3& axis, float angle) {
    // setRotation leaves the last row and column alone, so they need their identity values first.
    setIdentity();
    setRotation(axis, angle);
}

VXMatrix::VXMatrix(const VXVector3& euler) { setEuler(euler); }

VXMatrix& VXMatrix::setIdentity() {
    std::fill(m, m + 16, 0.0f);
    m[0] = m[5] = m[10] = m[15] = 1.0f;
    return *this;
}

// Lengths are never negative, so a mirrored axis reads as a positive scale; the sign of
// determinant() still shows an odd number of mirrorings.
VXVector3 VXMatrix::getScaling() const {
    return VXVector3(getAxisX().getlength(), getAxisY().getlength(), getAxisZ().getlength());
}

float VXMatrix::determinant() const {
    return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
           m[2] * (m[4] * m[9] - m[5] * m[8]);
}

VXMatrix VXMatrix::operator*(const VXMatrix& b) const {
    // The product goes into a separate matrix because every element needs a whole row and column
    // of the inputs; operator*= relies on this when it assigns over its own left operand.
    VXMatrix c = zeroMatrix();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[4 * i + k] * b.m[4 * k + j];
            }
            c.m[4 * i + j] = sum;
        }
    }
    return c;
}

VXMatrix VXMatrix::operator*(float s) const {
    VXMatrix c = *this;
    return c *= s;
}

VXMatrix& VXMatrix::operator*=(float s) {
    for (float& element : m) {
        element *= s;
    }
    return *this;
}

// NaN never compares equal here, and neither does an infinity with itself, since their difference
// is NaN.
bool VXMatrix::operator==(const VXMatrix& b) const {
    for (int i = 0; i < 16; ++i) {
        if (m[i] - b.m[i] != 0.0f) {
            return false;
        }
    }
    return true;
}

VXMatrix& VXMatrix::rotate(const VXMatrix& b) {
    // The loop overwrites m while later columns still need the old row, hence the copy.
    const VXMatrix a = *this;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m[4 * i + j] = a.m[4 * i] * b.m[j] + a.m[4 * i + 1] * b.m[4 + j] + a.m[4 * i + 2] * b.m[8 + j];
        }
    }
    return *this;
}

VXVector3 VXMatrix::rotate(const VXVector3& v) const {
    return VXVector3(v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
                     v.x * m[2] + v.y * m[6] + v.z * m[10]);
}

VXVector3 VXMatrix::rotate(const VXVector2& v) const { return rotate(VXVector3(v)); }

VXVector3 VXMatrix::rotate(const VXVector4& v) const { return rotate(VXVector3(v)); }

VXVector4 VXMatrix::transform(const VXVector4& v) const {
    return VXVector4(v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12],
                     v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13],
                     v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14],
                     v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15]);
}

VXVector4 VXMatrix::transform(const VXVector2& v) const { return transform(VXVector4(v)); }

VXVector3 VXMatrix::transform(const VXVector3& v) const {
    const VXVector4 c = transform(VXVector4(v));
    return VXVector3(c.x / c.w, c.y / c.w, c.z / c.w);
}

void VXMatrix::setPosition(const VXVector3& p) {
    m[12] = p.x;
    m[13] = p.y;
    m[14] = p.z;
}

// Replaces the diagonal and keeps the rest, so the result is a pure scaling only when the other
// elements of the 3 x 3 are already zero.
void VXMatrix::setScaling(const VXVector3& s) {
    m[0] = s.x;
    m[5] = s.y;
    m[10] = s.z;
}

// The diagonal uses all four squares instead of 1 - 2(...), so the scale is the squared length: a
// q of length 2 scales by 4. For a quarter turn about Z, q = (0, 0, 0.7071, 0.7071), the first row
// becomes (0, 1, 0) and +X goes to +Y.
void VXMatrix::setVXQuaternion(const VXQuaternion& q) {
    const float xx = q.x * q.x;
    const float yy = q.y * q.y;
    const float zz = q.z * q.z;
    const float ww = q.w * q.w;
    *this = VXMatrix(xx - yy - zz + ww, 2.0f * (q.x * q.y + q.z * q.w), 2.0f * (q.x * q.z - q.y * q.w), 0.0f,
                     2.0f * (q.x * q.y - q.z * q.w), -xx + yy - zz + ww, 2.0f * (q.y * q.z + q.x * q.w), 0.0f,
                     2.0f * (q.x * q.z + q.y * q.w), 2.0f * (q.y * q.z - q.x * q.w), -xx - yy + zz + ww, 0.0f,
                     0.0f, 0.0f, 0.0f, 1.0f);
}

// A quarter turn about Z has c = 0 and s = 1, so the first row becomes (0, -1, 0) and +X goes to
// -Y, opposite to setVXQuaternion.
void VXMatrix::setRotation(const VXVector3& axis, float angle) {
    const VXVector3 u = axis.normal();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    m[0] = u.x * u.x * t + c;
    m[1] = u.x * u.y * t - u.z * s;
    m[2] = u.x * u.z * t + u.y * s;
    m[4] = u.y * u.x * t + u.z * s;
    m[5] = u.y * u.y * t + c;
    m[6] = u.y * u.z * t - u.x * s;
    m[8] = u.z * u.x * t - u.y * s;
    m[9] = u.z * u.y * t + u.x * s;
    m[10] = u.z * u.z * t + c;
}

void VXMatrix::setYawPitchRoll(float yaw, float pitch, float roll) {
    const float cy = std::cos(yaw);
    const float sy = std::sin(yaw);
    const float cp = std::cos(pitch);
    const float sp = std::sin(pitch);
    const float cr = std::cos(roll);
    const float sr = std::sin(roll);
    setIdentity();
    // getYawPitchRoll depends on this layout: m9 holds the pitch alone, m1 and m5 share the factor
    // cp with the roll, m8 and m10 share it with the yaw.
    m[0] = cr * cy + sr * sp * sy;
    m[1] = sr * cp;
    m[2] = sr * sp * cy - cr * sy;
    m[4] = cr * sp * sy - sr * cy;
    m[5] = cr * cp;
    m[6] = sr * sy + cr * sp * cy;
    m[8] = cp * sy;
    m[9] = -sp;
    m[10] = cp * cy;
}

// Expects a rotation without scaling, because the pitch is taken from m9 as it stands.
void VXMatrix::getYawPitchRoll(float& yaw, float& pitch, float& roll) const {
    // Rounding in a composed rotation can push |m9| just past 1.
    pitch = std::asin(std::clamp(-m[9], -1.0f, 1.0f));
    // Near a pitch of 90 degrees either way, cp vanishes and both atan2 pairs with it. Yaw and
    // roll then turn about the same axis, so the whole turn goes to roll: yaw 30, pitch 90, roll
    // 50 comes back as yaw 0, roll 20.
    if (std::cos(pitch) > 0.001f) {
        roll = std::atan2(m[1], m[5]);
        yaw = std::atan2(m[8], m[10]);
    } else {
        roll = std::atan2(-m[4], m[0]);
        yaw = 0.0f;
    }
}

void VXMatrix::setEuler(const VXVector3& euler) {
    const float a = std::cos(euler.x);
    const float b = std::sin(euler.x);
    const float c = std::cos(euler.y);
    const float d = std::sin(euler.y);
    const float e = std::cos(euler.z);
    const float f = std::sin(euler.z);
    // Clears any earlier translation as well, unlike setRotation.
    setIdentity();
    m[0] = c * e;
    m[1] = -c * f;
    m[2] = d;
    m[4] = b * d * e + a * f;
    m[5] = a * e - b * d * f;
    m[6] = -b * c;
    m[8] = b * f - a * d * e;
    m[9] = a * d * f + b * e;
    m[10] = a * c;
}

VXMatrix VXMatrix::inverse(float* det) const {
    const float d = determinant();
    if (det != nullptr) {
        *det = d;
    }
    // Only an exact zero is caught; a tiny determinant still gives huge elements. Callers that
    // must tell this identity from a real inverse need det.
    if (d == 0.0f) {
        return VXMatrix();
    }
    const float k = 1.0f / d;
    // Starts as the identity, which supplies the last column 0, 0, 0, 1.
    VXMatrix r;
    r.m[0] = (m[5] * m[10] - m[6] * m[9]) * k;
    r.m[1] = -(m[1] * m[10] - m[2] * m[9]) * k;
    r.m[2] = (m[1] * m[6] - m[2] * m[5]) * k;
    r.m[4] = -(m[4] * m[10] - m[6] * m[8]) * k;
    r.m[5] = (m[0] * m[10] - m[2] * m[8]) * k;
    r.m[6] = -(m[0] * m[6] - m[2] * m[4]) * k;
    r.m[8] = (m[4] * m[9] - m[5] * m[8]) * k;
    r.m[9] = -(m[0] * m[9] - m[1] * m[8]) * k;
    r.m[10] = (m[0] * m[5] - m[1] * m[4]) * k;
    for (int i = 0; i < 3; ++i) {
        // Undoes the translation in the inverted axes, so it needs the finished 3 x 3 of r: a
        // scale of 2 with m12 = 10 gives -(10 * 0.5) = -5.
        r.m[12 + i] = -(m[12] * r.m[i] + m[13] * r.m[4 + i] + m[14] * r.m[8 + i]);
    }
    return r;
}

void VXMatrix::transpose() {
    for (int r = 0; r < 4; ++r) {
        // Starting past the diagonal swaps each pair once; a full loop would swap everything back.
        for (int c = r + 1; c < 4; ++c) {
            std::swap(m[4 * r + c], m[4 * c + r]);
        }
    }
}

// Opposite bounds must differ, as each difference is a divisor. With left 0 and right 800, m0 =
// 0.0025 and m12 = -1, so x = 800 lands on 2 - 1 = 1.
VXMatrix VXMatrix::ortho(float left, float bottom, float right, float top, float zNear, float zFar) {
    VXMatrix o = zeroMatrix();
    o.m[0] = 2.0f / (right - left);
    o.m[5] = 2.0f / (top - bottom);
    o.m[10] = 1.0f / (zFar - zNear);
    o.m[12] = (right + left) / (left - right);
    o.m[13] = (top + bottom) / (bottom - top);
    o.m[14] = zNear / (zNear - zFar);
    o.m[15] = 1.0f;
    return o;
}

// Width and height measure the view window at depth zn, not at the far plane.
VXMatrix VXMatrix::perspectiveLH(float width, float height, float zn, float zf) {
    return perspectiveOffCenterLH(-width * 0.5f, width * 0.5f, -height * 0.5f, height * 0.5f, zn, zf);
}

VXMatrix VXMatrix::orthoLH(float width, float height, float zn, float zf) {
    VXMatrix o = zeroMatrix();
    o.m[0] = 2.0f / width;
    o.m[5] = 2.0f / height;
    o.m[10] = 1.0f / (zf - zn);
    o.m[14] = zn / (zn - zf);
    o.m[15] = 1.0f;
    return o;
}

VXMatrix VXMatrix::perspectiveOffCenterLH(float l, float r, float b, float t, float zn, float zf) {
    VXMatrix p = zeroMatrix();
    p.m[0] = 2.0f * zn / (r - l);
    p.m[5] = 2.0f * zn / (t - b);
    p.m[8] = (l + r) / (l - r);
    p.m[9] = (t + b) / (b - t);
    p.m[10] = zf / (zf - zn);
    // Copies the view depth into w. With zn = 1 and zf = 101, m10 = 1.01 and m14 = -1.01, so depth
    // 1 gives 0, depth 2 already 1.01 / 2 = 0.505 and depth 101 gives 1.
    p.m[11] = 1.0f;
    p.m[14] = zn * zf / (zn - zf);
    return p;
}

VXMatrix VXMatrix::fromPositionDirectionUp(const VXVector3& position, const VXVector3& direction,
                                           const VXVector3& up) {
    const VXVector3 z = direction.normal();
    const VXVector3 u = up.normal();
    // Not renormalised, so up should be perpendicular to direction: at 60 degrees between them x
    // and y shrink to length 0.866, and parallel vectors make both zero.
    const VXVector3 x = u.Cross(z);
    const VXVector3 y = z.Cross(x);
    return VXMatrix(x.x, x.y, x.z, 0.0f, y.x, y.y, y.z, 0.0f, z.x, z.y, z.z, 0.0f, position.x, position.y,
                    position.z, 1.0f);
}

}  // namespace VorlexaAnimation
