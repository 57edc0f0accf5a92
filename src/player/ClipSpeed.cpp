/*
 * Stores the clip player in the caller's own reference, then sets both speeds through it.
 */
#include "player/ClipSpeed.h"

void setClipSpeeds(const tv::Component& by, tv::Ref<tv::Animation>& anim, float speed,
                   const char* first, const char* second) {
    anim = tv::Ref<tv::Animation>(&by.object().require<tv::Animation>());
    anim->setSpeed(first, speed);
    anim->setSpeed(second, speed);
}
