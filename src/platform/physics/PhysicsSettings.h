// Scene-wide physics settings, read when the component comes to life (put
// it on any object of a scene). `ignore` lists pairs of layers whose bodies
// pass through each other, as "LayerA:LayerB" (the same name twice: bodies
// of that layer pass through each other). Its default is the game's rule:
// the player's projectiles never hit each other nor the player's forms, and
// enemy bullets never hit each other. Every other pair meets. When it is
// destroyed (its scene unloads) every pair meets again and gravity returns
// to its default.
//
// A bad entry is logged with the object's path and the field, and skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class PhysicsSettings : public Component {
  public:
    static void describe(Schema<PhysicsSettings>& s);
    void awake() override;
    void onDestroy() override;

    std::vector<std::string> ignore{"PlayerProjectile:PlayerProjectile", "PlayerProjectile:Player",
                                    "EnemyBullet:EnemyBullet"};
    Vec3 gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace tv
