// The transformation models play their leaving and entering clips faster
// than authored; each model's clip-speed component sets its two clips once.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/ClipPlayer.h"

// Takes the clip player on the component's own object into `anim` and sets
// the playback speed of `first`, then of `second`, to `speed`.
void setClipSpeeds(const tv::Component& by, tv::Ref<tv::ClipPlayer>& anim, float speed,
                   const char* first, const char* second);
