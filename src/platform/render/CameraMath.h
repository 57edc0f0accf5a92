// The camera's matrices. A camera looks along its object's +z with +x to
// the right of the screen and +y up, so world-to-eye mirrors x compared
// with a right-handed look-at: a point at +x of a camera looking along +z
// lands on the right half of the screen. The mirror turns triangles that
// wind counter-clockwise seen from outside into clockwise ones on screen.
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/core/Math.h"

namespace tv {

// World to eye space (GL's: the view looks down -z).
inline glm::mat4 viewMatrix(Vec3 position, Quat rotation) {
    Vec3 r = rotation * Vec3(1, 0, 0), u = rotation * Vec3(0, 1, 0), f = rotation * Vec3(0, 0, 1);
    glm::mat4 v(1);
    for (int i = 0; i < 3; ++i) {
        v[i][0] = r[i];
        v[i][1] = u[i];
        v[i][2] = -f[i];
    }
    v[3][0] = -glm::dot(r, position);
    v[3][1] = -glm::dot(u, position);
    v[3][2] = glm::dot(f, position);
    return v;
}

// A perspective projection from a vertical field of view in degrees, with
// out-of-range values brought into range rather than refused.
inline glm::mat4 projectionMatrix(float fovDeg, float aspect, float nearClip, float farClip) {
    fovDeg = std::clamp(fovDeg, 1.0f, 179.0f);
    if (!(aspect > 0)) aspect = 16.0f / 9.0f;
    if (!(nearClip > 0)) nearClip = 0.01f;
    if (!(farClip > nearClip)) farClip = nearClip + 1000;
    return glm::perspective(fovDeg * kDeg2Rad, aspect, nearClip, farClip);
}

}  // namespace tv
