// Firing a projectile: a copy of a template with a rigid body, sent along
// the muzzle's forward axis at a fixed speed and removed after a fixed
// lifetime, whatever it hits. Enemy bullets fly backwards (a negative
// speed); the menu's missiles fly forwards.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

// Copies `projectile` at the muzzle's world position and rotation, sets its
// velocity to its forward axis x `speed` and removes it `lifetime` seconds
// later. A template without a rigid body throws after the copy is made, so
// the copy stays without velocity or lifetime.
tv::ObjectRef fireProjectile(const tv::Component& shooter, const tv::TemplateRef& projectile,
                             const tv::Object& muzzle, float speed, float lifetime);
// The same, sent along `direction` (a unit vector) at `speed`, the copy
// turned to face back along it as the enemy bullets do.
tv::ObjectRef fireProjectileAlong(const tv::Component& shooter, const tv::TemplateRef& projectile,
                                  const tv::Object& muzzle, tv::Vec3 direction, float speed,
                                  float lifetime);
