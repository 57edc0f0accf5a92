// Sounds the player hears only from close by: a sound made at a place is
// played when the active "MainCamera" (the player's view) is within `range`
// of it, and not at all when no such camera is active.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

void playNearPlayer(const tv::Component& source, std::string_view sound, tv::Vec3 where,
                    float range);
