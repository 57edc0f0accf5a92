/*
 * Scales its own object up, then alternates two timed methods that each start a stretch and
 * schedule the other, so the wobble keeps itself going. Separate operations shrink the object to
 * nothing.
 */
#include "menus/Pingpong.h"

#include "platform/content/Schema.h"
#include "platform/ui/Tween.h"

void Pingpong::describe(tv::Schema<Pingpong>& s) {
    // invoke takes these names as strings, so renaming an op means changing its calls too.
    s.op("youBlink1", &Pingpong::youBlink1)
        .op("youBlink2", &Pingpong::youBlink2)
        .op("OnComplete", &Pingpong::OnComplete)
        .op("OnComplete1", &Pingpong::OnComplete1);
}

void Pingpong::start() {
    tv::ObjectRef self = object().ref();
    tweens().scale(self, {0.2f, 0.2f, 0}, tv::Axis::XY).duration(0.5f).ease("linear").start();
    tweens().fade(self, 1).duration(0.5f).ease("linear").start();
    // The pop-in ends at 0.5 s; youBlink1 follows at 1 s, youBlink2 at 1.5 s, and so on.
    invoke("youBlink1", 1);
}

// The blink sizes also flatten z to 0.
void Pingpong::youBlink1() {
    tweens().scale(object().ref(), {0.3f, 0.35f, 0}).duration(2).ease("easeOutElastic").start();
    invoke("youBlink2", 0.5f);
}

void Pingpong::youBlink2() {
    tweens().scale(object().ref(), {0.25f, 0.3f, 0}).duration(2).ease("easeOutElastic").start();
    invoke("youBlink1", 0.5f);
}

void Pingpong::OnComplete() {
    shrinkAway();
}

void Pingpong::OnComplete1() {
    shrinkAway();
}

void Pingpong::shrinkAway() {
    tv::ObjectRef self = object().ref();
    tweens().scale(self, {0, 0, 0}).duration(0.8f).delay(1).ease("easeOutElastic").start();
    tweens().fade(self, 1).duration(0.2f).delay(1).ease("easeincubic").start();
}
