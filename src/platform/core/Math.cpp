/*
 * Converts between angles, axes, directions and quaternions. quatFromEuler and eulerFromQuat must
 * agree on the order of the three turns, or angles would not survive a round trip.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace tv {

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat quatFromEuler(Vec3 d) {
    return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

float wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 when 360 is added, so it is folded back
    // to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a + 0.0f;  // never -0
}

float deltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20; from 10 to 350 it is 340, which
    // becomes -20.
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

Vec3 eulerFromQuat(Quat q) {
    // R = Ry * Rx * Rz; glm matrices are m[column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
    // Rounding can push the element just past 1, where asin would give NaN.
    float sx = glm::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999995f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: fold the roll into the heading.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    float len = glm::length(forward);
    // A forward of almost no length has no direction, so the answer is the identity rotation.
    if (len < 1e-12f) return Quat(1, 0, 0, 0);
    Vec3 z = forward / len;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward parallel to up: pick any right axis.
        x = glm::cross(Vec3(0, 0, 1), z);
        if (glm::length(x) < 1e-6f) x = glm::cross(Vec3(1, 0, 0), z);
    }
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace tv
