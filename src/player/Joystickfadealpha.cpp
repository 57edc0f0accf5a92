/*
 * FadeIn and FadeOut only set a target; update moves the image's opacity toward it, so a call
 * midway simply turns the fade round.
 */
#include "player/Joystickfadealpha.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"

void Joystickfadealpha::describe(tv::Schema<Joystickfadealpha>& s) {
    s.field("FadeRate", &Joystickfadealpha::FadeRate).field("image", &Joystickfadealpha::image);
    s.op("FadeIn", &Joystickfadealpha::FadeIn).op("FadeOut", &Joystickfadealpha::FadeOut);
}

void Joystickfadealpha::start() {
    image = tv::Ref<tv::Image>(object().get<tv::Image>());
    if (!image.isSet()) {
        // Without an image there is nothing to fade: stay inert.
        log().write("Error: No image on " + object().name());
        return;
    }
    // Starting from the present opacity means nothing fades until FadeIn or FadeOut is called.
    targetAlpha = image->opacity();
}

void Joystickfadealpha::update() {
    if (!image.isSet()) return;
    float a = image->opacity();
    if (std::abs(a - targetAlpha) <= kCloseEnough) return;
    // With FadeRate 5 and a 0.1 s frame half the gap closes; the clamp keeps a long frame from
    // overshooting.
    float f = std::clamp(FadeRate * deltaTime(), 0.0f, 1.0f);
    image->setOpacity(a + (targetAlpha - a) * f);
}

void Joystickfadealpha::FadeIn() {
    targetAlpha = 1;
}

void Joystickfadealpha::FadeOut() {
    targetAlpha = 0;
}
