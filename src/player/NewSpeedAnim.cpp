/*
 * Gives both clips the same speed factor once, at start, through setClipSpeeds.
 */
#include "player/NewSpeedAnim.h"

#include "platform/content/Schema.h"
#include "player/ClipSpeed.h"

void NewSpeedAnim::describe(tv::Schema<NewSpeedAnim>&) {}

void NewSpeedAnim::start() {
    setClipSpeeds(*this, anim, animSpeed, "RoboOut", "RoboIn");
}
