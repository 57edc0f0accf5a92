// How hard enemy guns press the player in a level: the speed and reach of
// their bullets, how far their aim strays and how much of the player's
// motion they lead. The level layout draws it from its curve; without a
// layout (the menus) a gun keeps its own numbers.
#pragma once

struct EnemyFire {
    float bulletSpeed = 50;  // units per second
    float lifetime = 1;      // seconds; the reach is speed x lifetime
    float aimError = 0;      // radians off the aim point, at most
    float lead = 0;          // share of the player's motion aimed ahead (0 to 1)

    float reach() const { return bulletSpeed * lifetime; }
};
