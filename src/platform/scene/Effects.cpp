/*
 * Works out glowing sprites from the game time passed since start_. onEnable() sets start_,
 * update() resets it when a moved object should restart, and the const sprites() methods derive
 * each position, size and color from the age alone. Nothing is stepped from frame to frame, so a
 * skipped frame does not change later ones.
 */
#include "platform/scene/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/content/Schema.h"
#include "platform/core/Engine.h"

namespace tv {

namespace {

float largestScale(const Object& o) {
    // Absolute values, so a mirrored object still gets a positive size: a scale of (1, -3, 2)
    // gives 3.
    Vec3 s = glm::abs(o.lossyScale());
    return std::max({s.x, s.y, s.z});
}

// A repeatable pseudo-random number in [0, 1) for particle `i` of burst
// `cycle`: effects look the same every run and need no stored state.
float hash01(std::uint32_t seed, std::uint32_t i, std::uint32_t cycle, std::uint32_t salt) {
    std::uint32_t h =
        seed * 0x9E3779B1u ^ i * 0x85EBCA77u ^ cycle * 0xC2B2AE3Du ^ salt * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1; a
    // full 32-bit value could round up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// A unit vector within `spread` degrees of `axis`, spread evenly over that cap.
Vec3 directionInCone(Vec3 axis, float spreadDeg, float u, float v) {
    float cosMax = std::cos(std::clamp(spreadDeg, 0.0f, 180.0f) * kDeg2Rad);
    // Equal steps in the cosine cover equal areas of the sphere; equal steps in the angle would
    // crowd the axis. With spread 180, u = 0 gives the axis itself and u = 0.5 a direction at
    // right angles to it.
    float cosT = 1.0f - u * (1.0f - cosMax);
    // Rounding can push the difference just below zero, and its root would be nan.
    float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    float phi = v * 2.0f * kPi;
    // The axis must be of unit length. A helper nearly parallel to it would give a cross product
    // near zero that cannot be normalized, so a steep axis uses x instead of y.
    Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    Vec3 t = glm::normalize(glm::cross(helper, axis));
    Vec3 b = glm::cross(axis, t);
    return axis * cosT + (t * std::cos(phi) + b * std::sin(phi)) * sinT;
}

}  // namespace

void Flash::describe(Schema<Flash>& s) {
    s.field("color", &Flash::color)
        .field("size", &Flash::size)
        .field("endSize", &Flash::endSize)
        .field("duration", &Flash::duration)
        .field("loop", &Flash::loop)
        .field("additive", &Flash::additive)
        .field("restartOnMove", &Flash::restartOnMove);
}

void Flash::onEnable() {
    start_ = engine().time();
    // Taken here so that the first update() does not count a move made while disabled.
    lastPosition_ = object().position();
}

void Flash::update() {
    if (!restartOnMove) return;
    Vec3 p = object().position();
    // Compared exactly, so an object that moves every frame restarts every frame and stays at the
    // start of its effect.
    if (p != lastPosition_) start_ = engine().time();
    lastPosition_ = p;
}

void Flash::sprites(std::vector<Sprite>& out) const {
    // Also keeps the fmod and the division below from dividing by zero.
    if (duration <= 0) return;
    double age = engine().time() - start_;
    if (loop) age = std::fmod(age, static_cast<double>(duration));
    if (age < 0 || age > duration) return;
    float k = static_cast<float>(age) / duration;
    Vec4 c = color;
    // Fades slowly at first: half way through, the sprite still has 75 % of its opacity.
    c.a *= 1.0f - k * k;
    out.push_back(
        {object().position(), (size + (endSize - size) * k) * largestScale(object()), c, additive});
}

void Particles::describe(Schema<Particles>& s) {
    s.field("count", &Particles::count)
        .field("color", &Particles::color)
        .field("endColor", &Particles::endColor)
        .field("size", &Particles::size)
        .field("endSize", &Particles::endSize)
        .field("speed", &Particles::speed)
        .field("spread", &Particles::spread)
        .field("lifetime", &Particles::lifetime)
        .field("gravity", &Particles::gravity)
        .field("loop", &Particles::loop)
        .field("additive", &Particles::additive)
        .field("restartOnMove", &Particles::restartOnMove)
        .field("seed", &Particles::seed);
}

void Particles::onEnable() {
    start_ = engine().time();
    lastPosition_ = object().position();
}

void Particles::update() {
    if (!restartOnMove) return;
    Vec3 p = object().position();
    if (p != lastPosition_) start_ = engine().time();
    lastPosition_ = p;
}

void Particles::sprites(std::vector<Sprite>& out) const {
    if (count <= 0 || lifetime <= 0) return;
    const double t = engine().time() - start_;
    if (!loop && t > lifetime) return;
    const Vec3 origin = object().position();
    const Vec3 up = glm::normalize(object().up());
    const float scale = largestScale(object());
    // Limits the sprites per component; a stream spaces its births by this n, not by count.
    const int n = std::min(count, 2000);
    for (int i = 0; i < n; ++i) {
        // In a stream, particle i is born i/n of a lifetime after the start
        // and again every lifetime after that.
        double local = loop ? t - static_cast<double>(i) * lifetime / n : t;
        // Not born yet: with n = 4, lifetime 2 and t = 1.2, particle 3 is due at 1.5 and is
        // skipped.
        if (local < 0) continue;
        // The cycle number feeds the hash, so each rebirth gets a new direction and speed. With n
        // = 4, lifetime 2 and t = 5.2, particle 1 has local 4.7, so it is in cycle 2 at age 0.7.
        auto cycle = static_cast<std::uint32_t>(std::floor(local / lifetime));
        float age = static_cast<float>(local - static_cast<double>(cycle) * lifetime);
        auto ui = static_cast<std::uint32_t>(i);
        auto sd = static_cast<std::uint32_t>(seed);
        // The last argument keeps the draws for tilt, turn and speed apart; the same one twice
        // would give equal numbers.
        Vec3 dir = directionInCone(up, spread, hash01(sd, ui, cycle, 1), hash01(sd, ui, cycle, 2));
        float v = speed * (0.4f + 0.6f * hash01(sd, ui, cycle, 3));
        float k = age / lifetime;
        // The scale covers the whole path, gravity included, so an object twice as large throws
        // its particles twice as far.
        Vec3 p = origin + (dir * v * age + 0.5f * gravity * age * age) * scale;
        Vec4 c = color + (endColor - color) * k;
        float s = (size + (endSize - size) * k) * scale;
        out.push_back({p, s, c, additive});
    }
}

}  // namespace tv
