// The player's shots: a copy of a template with a rigid body, sent along
// the firing point's forward axis at a fixed speed (a negative speed sends
// it backwards) and removed after its lifetime, whatever it hits.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

tv::ObjectRef launchProjectile(const tv::Component& by, const tv::TemplateRef& projectile,
                               const tv::Object& from, float speed, float lifetime);

// The same shot from the firing point's position, turned so that it flies
// at `target` (its forward axis toward it, or away for a negative speed).
tv::ObjectRef launchProjectileAt(const tv::Component& by, const tv::TemplateRef& projectile,
                                 const tv::Object& from, tv::Vec3 target, float speed,
                                 float lifetime);
