#include <glm/geometric.hpp>

#include "combat/PlayerRobotGunner.h"

namespace {

// A well-mixed 32-bit number from two: the same on every build.
std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t z = a + 0x9e3779b9u * (b + 1);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
}

// -1 to 1, from the top 16 bits.
float unit(std::uint32_t z) {
    return static_cast<float>(z >> 16) / 32767.5f - 1.0f;
}

// The tracked player led by `share` of its motion over a bullet's flight.
tv::Vec3 led(const PlayerTracker& tracker, const EnemyFire& fire, tv::Vec3 from) {
    tv::Vec3 at = tracker.aimPoint();
    float speed = fire.bulletSpeed > 0 ? fire.bulletSpeed : 1.0f;
    // Two rounds: the flight time to where it is, then to where it will be.
    for (int i = 0; i < 2; ++i) at = tracker.ahead(fire.lead * glm::distance(from, at) / speed);
    return at;
}

}  // namespace

std::uint32_t strayingSeed(const std::string& name, tv::Vec3 place) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return mix(h, static_cast<std::uint32_t>(static_cast<int>(place.x * 7 + place.z * 131)));
}

tv::Vec3 huntingLook(const PlayerTracker& tracker, const EnemyFire& fire, tv::Vec3 from) {
    return led(tracker, fire, from);
}

HuntingAim huntingAim(const PlayerTracker& tracker, const EnemyFire& fire, tv::Vec3 muzzle,
                      std::uint32_t seed, std::uint32_t shot, float holdBeyond) {
    HuntingAim aim;
    tv::Vec3 at = led(tracker, fire, muzzle);
    tv::Vec3 d = at - muzzle;
    float distance = glm::length(d);
    if (distance > holdBeyond || distance < 1e-3f) return aim;
    d /= distance;
    // The stray: across the line of fire, less in height than to the sides.
    tv::Vec3 side = glm::cross(d, tv::Vec3(0, 1, 0));
    side = glm::length(side) > 1e-3f ? glm::normalize(side) : tv::Vec3(1, 0, 0);
    tv::Vec3 up = glm::cross(side, d);
    std::uint32_t z = mix(seed, shot);
    tv::Vec3 stray = side * unit(z) + up * (0.6f * unit(mix(z, 7)));
    aim.direction = glm::normalize(d + stray * fire.aimError);
    aim.fire = true;
    return aim;
}
