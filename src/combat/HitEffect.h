// The hit-effect object: the one scene object named "MeshFireCarHit". It
// shows its fire wherever it stands and rests at the world origin between
// hits. Every hit handler shares it, so overlapping hits share it too: the
// latest show moves it, and any pending move back takes it to the origin,
// even past a newer show.
//
// The look-up finds active objects only; a missing or inactive effect object
// throws tv::MissingReference, which ends the handler's step there.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace HitEffect {

inline constexpr const char* kName = "MeshFireCarHit";

// Moves the effect object to `point`.
void showAt(const tv::Component& by, tv::Vec3 point);
// Moves the effect object back to the world origin.
void hide(const tv::Component& by);

}  // namespace HitEffect
