/*
 * Picks an aim point by scoring enemies by their angles from the gun line, then leading the
 * winner. gunLineOf reduces two muzzles to one line; aim() measures each enemy's heading and pitch
 * against it. The enemy list is rebuilt every kRelist seconds, but positions are tracked on every
 * call.
 */
#include "player/AimAssist.h"

#include <cmath>

#include "state/Foes.h"

namespace {

float pitchOf(tv::Vec3 d) {
    return std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * tv::kRad2Deg;
}

float headingOf(tv::Vec3 d) {
    return std::atan2(d.x, d.z) * tv::kRad2Deg;
}

}  // namespace

GunLine gunLineOf(const tv::Object& muzzle1, const tv::Object& muzzle2, float shotSpeed) {
    tv::Vec3 dir = muzzle1.forward() + muzzle2.forward();
    if (shotSpeed < 0) dir = -dir;
    float n = glm::length(dir);
    // Muzzles facing opposite ways sum to almost nothing, so +z stands in rather than a division
    // by zero.
    return {(muzzle1.position() + muzzle2.position()) * 0.5f,
            n > 1e-6f ? dir / n : tv::Vec3(0, 0, 1)};
}

std::optional<tv::Vec3> AimAssist::aim(const tv::Component& by, GunLine line, float shotSpeed) {
    double now = by.time();
    if (now - listedAt_ >= kRelist) {
        listedAt_ = now;
        std::vector<Enemy> kept;
        for (tv::Object* o : foes::all(by)) {
            Enemy e{o->ref(), o->position(), false};
            // Keeps the last position of an enemy already listed, so relisting does not interrupt
            // its lead.
            for (const Enemy& old : enemies_)
                if (old.object.tryGet() == o) e = old;
            kept.push_back(e);
        }
        enemies_ = std::move(kept);
    }
    float dt = lastCall_ < 0 ? 0 : static_cast<float>(now - lastCall_);
    lastCall_ = now;

    float speed = std::abs(shotSpeed);
    float lineHeading = headingOf(line.dir), linePitch = pitchOf(line.dir);
    std::optional<tv::Vec3> best;
    float bestScore = 1e30f;
    for (Enemy& e : enemies_) {
        tv::Object* o = e.object.tryGet();
        if (!o || !o->activeInHierarchy() || !foes::isFoe(*o)) {
            // Forgets the old position, so a return elsewhere is not taken for speed.
            e.seen = false;
            continue;
        }
        tv::Vec3 at = o->position();
        tv::Vec3 velocity = e.seen && dt > 0 ? (at - e.last) / dt : tv::Vec3(0.0f);
        // Stored before the cone test, so an enemy entering the cone already has a velocity.
        e.last = at;
        e.seen = true;
        // The cone is for where it is; the guns fire where it will be
        // when a bullet gets there.
        tv::Vec3 point = at + tv::Vec3(0, kAimHeight, 0);
        tv::Vec3 to = point - line.origin;
        float distance = glm::length(to);
        if (distance > kReach || distance < 1) continue;
        float side = std::abs(tv::deltaAngle(lineHeading, headingOf(to)));
        float up = pitchOf(to) - linePitch;
        if (side > kSideways || up > kAbove || up < -kBelow) continue;
        // At distance 60 and speed 120 the lead is half a second of movement.
        if (speed > 0) point += velocity * (distance / speed);
        // Sideways counts most: the player steers that, not the height.
        float score = side * side + 0.1f * up * up;
        if (score < bestScore) {
            bestScore = score;
            best = point;
        }
    }
    return best;
}
