#ifndef VORLEXA_MATHEMATICS_VXMATRIX_H
#define VORLEXA_MATHEMATICS_VXMATRIX_H

#include "Mathematics/VXQuaternion.h"
#include "Mathematics/VXVector2.h"
#include "Mathematics/VXVector3.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaAnimation {

// 4 x 4 floats for row vectors: v' = v * M, m[4*r + c] is row r, column c,
// the translation sits in m12..m14.  OpenGL reads the same sixteen floats
// column by column, so its M * v in a shader is this v * M, and a product
// A * B applies A first.
class VXMatrix {
public:
    float m[16];

    VXMatrix() { setIdentity(); }
    VXMatrix(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
             float m9, float m10, float m11, float m12, float m13, float m14, float m15);
    explicit VXMatrix(const float* elements);
    VXMatrix(const VXMatrix& other) = default;
    VXMatrix(const VXVector3& axis, float angle);
    explicit VXMatrix(const VXVector3& euler);

    VXMatrix& operator=(const VXMatrix& other) = default;

    operator float*() { return m; }
    operator const float*() const { return m; }
    // Not range-checked.
    float& operator()(int r, int c) { return m[4 * r + c]; }
    const float& operator()(int r, int c) const { return m[4 * r + c]; }

    VXMatrix& setIdentity();
    VXVector3 getAxisX() const { return VXVector3(m[0], m[1], m[2]); }
    VXVector3 getAxisY() const { return VXVector3(m[4], m[5], m[6]); }
    VXVector3 getAxisZ() const { return VXVector3(m[8], m[9], m[10]); }
    // Lengths of the three axis rows.
    VXVector3 getScaling() const;
    // Of the upper 3 x 3 only.
    float determinant() const;

    VXMatrix operator*(const VXMatrix& b) const;
    VXMatrix& operator*=(const VXMatrix& b) { return *this = *this * b; }
    VXMatrix operator*(float s) const;
    VXMatrix& operator*=(float s);
    // Exact: every element difference is zero.
    bool operator==(const VXMatrix& b) const;
    bool operator!=(const VXMatrix& b) const { return !(*this == b); }

    // Upper 3 x 3 becomes (this 3 x 3) * (b's 3 x 3); the rest stays.
    VXMatrix& rotate(const VXMatrix& b);
    // The upper 3 x 3 only, no translation.
    VXVector3 rotate(const VXVector2& v) const;
    VXVector3 rotate(const VXVector3& v) const;
    VXVector3 rotate(const VXVector4& v) const;
    VXVector4 transform(const VXVector4& v) const;
    // (x, y, 0, 1) * M.
    VXVector4 transform(const VXVector2& v) const;
    // (x, y, z, 1) * M divided by its w; no test for w = 0.
    VXVector3 transform(const VXVector3& v) const;

    void setPosition(const VXVector3& p);
    void setScaling(const VXVector3& s);
    // Writes the whole matrix; a non-unit q also scales.
    void setVXQuaternion(const VXQuaternion& q);
    // Writes the upper 3 x 3 only, so a translation survives.  For row vectors
    // this turns by -angle about the axis, the other sense from
    // VXQuaternion::setRotation; callers rely on that sense.
    void setRotation(const VXVector3& axis, float angle);
    // Roll about Z, then pitch about X, then yaw about Y.
    void setYawPitchRoll(float yaw, float pitch, float roll);
    void getYawPitchRoll(float& yaw, float& pitch, float& roll) const;
    // Turns a point by -e.x about X, then -e.y about Y, then -e.z about Z:
    // setVXQuaternion(VXQuaternion(-e)), the other sense from the quaternion
    // path.  Callers rely on that sense.
    void setEuler(const VXVector3& euler);

    // Affine inverse: m3, m7, m11 and m15 are ignored, so a projection is not
    // inverted.  A singular 3 x 3 gives the identity and a determinant of 0.
    VXMatrix inverse(float* det = nullptr) const;
    void invert() { *this = inverse(); }
    void transpose();

    // x from left..right and y from bottom..top map to -1..1, z from
    // near..far to 0..1; (0, height, width, 0, n, f) puts the origin at the
    // top left with y down.
    static VXMatrix ortho(float left, float bottom, float right, float top, float zNear, float zFar);
    // Left-handed: view depth zn..zf maps to 0..1 after the division by w.
    static VXMatrix perspectiveLH(float width, float height, float zn, float zf);
    static VXMatrix orthoLH(float width, float height, float zn, float zf);
    static VXMatrix perspectiveOffCenterLH(float l, float r, float b, float t, float zn, float zf);
    static VXMatrix fromPositionDirectionUp(const VXVector3& position, const VXVector3& direction,
                                            const VXVector3& up);
};

}  // namespace VorlexaAnimation

#endif
