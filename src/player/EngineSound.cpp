/*
 * Maps the body's speed to a loop's playback rate and gain each update. Both run linearly from
 * idle to top by the same clamped share, and a gain of 0 is how the loop is silenced.
 */
#include "player/EngineSound.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/physics/RigidBody.h"
#include "platform/sound/Audio.h"

void EngineSound::describe(tv::Schema<EngineSound>& s) {
    s.field("sound", &EngineSound::sound)
        .field("idleRate", &EngineSound::idleRate)
        .field("topRate", &EngineSound::topRate)
        .field("topSpeed", &EngineSound::topSpeed)
        .field("idleGain", &EngineSound::idleGain)
        .field("topGain", &EngineSound::topGain);
}

namespace {
// A top speed of zero or less gives 0, which keeps the idle values and avoids dividing by zero.
float share(float speed, float top) {
    return top > 0 ? std::clamp(speed / top, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

float EngineSound::rateAt(float speed) const {
    return idleRate + (topRate - idleRate) * share(speed, topSpeed);
}

float EngineSound::gainAt(float speed) const {
    return idleGain + (topGain - idleGain) * share(speed, topSpeed);
}

void EngineSound::update() {
    if (sound.empty()) return;
    // Paused: the engines fall silent with everything else that moves.
    if (timeScale() <= 0) {
        audio().setLoop(sound, 0);
        return;
    }
    const tv::RigidBody* body = object().get<tv::RigidBody>();
    // With the defaults, speed 15 gives rate 1.35 and gain 0.475; without a body it idles.
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    audio().setLoop(sound, gainAt(speed), rateAt(speed));
}

void EngineSound::onDisable() {
    if (!sound.empty()) audio().setLoop(sound, 0);
}
