/*
 * Fills the caller's `anim` first, because both speeds are then set through it.
 */
#include "player/ClipSpeed.h"

void setClipSpeeds(const tv::Component& by, tv::Ref<tv::ClipPlayer>& anim, float speed,
                   const char* first, const char* second) {
    anim = tv::Ref<tv::ClipPlayer>(&by.object().require<tv::ClipPlayer>());
    anim->setSpeed(first, speed);
    anim->setSpeed(second, speed);
}
