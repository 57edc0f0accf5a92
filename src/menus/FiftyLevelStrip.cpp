/*
 * Starts the half-second local-x tween with which Levelbtns pages the level strip.
 */
#include "menus/FiftyLevelStrip.h"

namespace fiftyLevelStrip {

void slideTo(tv::Tweens& tweens, tv::Object& strip, float x) {
    tweens.move(strip.ref(), {x, 0, 0}, tv::Axis::X).local().duration(0.5f).ease("linear").start();
}

}  // namespace fiftyLevelStrip
