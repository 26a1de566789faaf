/*
 * Builds quaternions from half angles, multiplies them and blends between two. A product applies
 * its right factor first, so for VXMatrix::setVXQuaternion the matrix of p * q is the matrix of q
 * times the matrix of p.
 */
#include "Mathematics/VXQuaternion.h"

namespace VorlexaAnimation {

void VXQuaternion::setEuler(const VXVector3& euler) {
    const float sx = std::sin(euler.x * 0.5f);
    const float cx = std::cos(euler.x * 0.5f);
    const float sy = std::sin(euler.y * 0.5f);
    const float cy = std::cos(euler.y * 0.5f);
    const float sz = std::sin(euler.z * 0.5f);
    const float cz = std::cos(euler.z * 0.5f);
    x = sx * cy * cz - cx * sy * sz;
    y = sx * cy * sz + cx * sy * cz;
    z = cx * cy * sz - sx * sy * cz;
    w = cx * cy * cz + sx * sy * sz;
}

void VXQuaternion::setRotation(const VXVector3& axis, float angle) {
    VXVector3 unit = axis;
    unit.normalize();
    // A quarter turn about Z has s = 0.7071 and gives (0, 0, 0.7071, 0.7071).
    const float s = std::sin(angle * 0.5f);
    x = unit.x * s;
    y = unit.y * s;
    z = unit.z * s;
    w = std::cos(angle * 0.5f);
}

VXQuaternion VXQuaternion::operator*(const VXQuaternion& q) const {
    return VXQuaternion(w * q.x + x * q.w + y * q.z - z * q.y,
                        w * q.y - x * q.z + y * q.w + z * q.x,
                        w * q.z + x * q.y - y * q.x + z * q.w,
                        w * q.w - x * q.x - y * q.y - z * q.z);
}

VXQuaternion VXQuaternion::Slerp(const VXQuaternion& q, float t) const {
    const float c = dot(q);
    // q and -q are the same rotation, so the weights come from the absolute cosine.
    const float cosine = std::fabs(c);
    float s0;
    float s1;
    // Nearly equal rotations (and a cosine rounded past 1) take plain linear
    // weights, where sin(o) would vanish.
    if (1.0 - static_cast<double>(cosine) < static_cast<double>(1e-5f)) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        // For unit quaternions this is half the angle of the rotation between them.
        const float o = std::acos(cosine);
        const float k = 1.0f / std::sin(o);
        s0 = std::sin((1.0f - t) * o) * k;
        s1 = std::sin(t * o) * k;
    }
    // Blends towards -q when the two point apart, which keeps to the shorter arc.
    if (c < 0.0f) {
        s1 = -s1;
    }
    return VXQuaternion(x * s0 + q.x * s1, y * s0 + q.y * s1, z * s0 + q.z * s1, w * s0 + q.w * s1);
}

}  // namespace VorlexaAnimation

