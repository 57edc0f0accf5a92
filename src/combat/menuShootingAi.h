// The mock enemy's gun behind the menu: faces the mock player and, from two
// seconds after it comes to life, fires a bullet every 0.15 s, as a ground
// gunner does, until it is gone or switched off.
#pragma once

#include "combat/PlayerRobotGunner.h"

// The mock player is required scene content: without one the engine
// reports the missing reference each frame, and the gun fires along its aim.
struct MenuBattleGun {
    static constexpr bool kPlayerMayBeMissing = false;
    // A sound of the level, not of the menus.
    static constexpr bool kHeardByPlayer = false;
    static constexpr bool kHunts = false;  // the mock battle plays as it always has
};
using menuShootingAi = PlayerRobotGunner<MenuBattleGun>;
