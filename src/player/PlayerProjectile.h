// The player's shots: a copy of a template with a rigid body, sent along
// the firing point's forward axis at a fixed speed (a negative speed sends
// it backwards) and removed after its lifetime, whatever it hits.
#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ref.h"

tv::ObjectRef launchProjectile(const tv::Component& by, const tv::TemplateRef& projectile,
                               const tv::Object& from, float speed, float lifetime);
