// Geometry helpers: y is up, a positive rotation about y turns +z toward +x.
// Euler angles are (x, y, z) in degrees, applied z first, then x, then y;
// read back, each angle lies in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

Quat quatFromEuler(Vec3 degrees);
Vec3 eulerFromQuat(Quat q);
Quat angleAxis(float degrees, Vec3 axis);
// A rotation whose +z points along `forward` and whose +y leans to `up`.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
// An angle wrapped into [0, 360).
float wrap360(float degrees);
// The shortest turn from `from` to `to`, in (-180, 180]; exactly 180 is +180.
float deltaAngle(float from, float to);

inline Vec3 forwardOf(Quat q) {
    return q * Vec3(0, 0, 1);
}
inline Vec3 rightOf(Quat q) {
    return q * Vec3(1, 0, 0);
}
inline Vec3 upOf(Quat q) {
    return q * Vec3(0, 1, 0);
}

}  // namespace tv
