// A ground gunner: keeps facing the player robot (in a level, the form
// that is out) and, from two seconds after it comes to life, fires a
// bullet every 0.15 s. The chain ends for
// good at the first shot time that finds the gunner switched off.
#pragma once

#include "combat/PlayerRobotGunner.h"

// A level may hold no player robot: the gunner then fires along its aim.
struct GroundGunner {
    static constexpr bool kPlayerMayBeMissing = true;
    static constexpr bool kHeardByPlayer = true;
    static constexpr bool kHunts = true;
};
using ShootAtPlayer = PlayerRobotGunner<GroundGunner>;
