// A ground gunner: keeps facing the player robot and, from two seconds
// after it comes to life, fires a bullet every 0.15 s. The chain ends for
// good at the first shot time that finds the gunner switched off.
#pragma once

#include "combat/PlayerRobotGunner.h"

// A level may hold no player robot: the gunner then fires along its aim.
struct GroundGunner {
    static constexpr bool kPlayerMayBeMissing = true;
    static constexpr bool kHeardByPlayer = true;
};
using ShootAtPlayer = PlayerRobotGunner<GroundGunner>;
