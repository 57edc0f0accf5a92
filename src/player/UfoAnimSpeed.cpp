/*
 * Passes both clip names and one speed to setClipSpeeds once, at start.
 */
#include "player/UfoAnimSpeed.h"

#include "platform/Reflection.h"
#include "player/ClipSpeed.h"

void UfoAnimSpeed::describe(tv::Schema<UfoAnimSpeed>&) {}

void UfoAnimSpeed::start() {
    setClipSpeeds(*this, anim, animSpeed, "UfoOut", "UfoIn");
}
