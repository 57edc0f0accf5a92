/*
 * Runs one frame in a fixed order, so that the releases caused by a focus loss reach the engine
 * before the runner steps the game.
 */
#include "platform/window/FrontEnd.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Runner.h"
#include "platform/window/InputBridge.h"
#include "platform/window/Mixer.h"

namespace tv {

bool frontEndFrame(Engine& engine, Runner& runner, InputBridge& input, Mixer& mixer, float dt,
                   bool focusLost) {
    // Only queues the pointer lifts, so it has to come before flush().
    if (focusLost) input.releaseAll();
    input.flush();
    if (focusLost) engine.focusLost();
    mixer.setVolume(engine.audio().volume());
    mixer.setMusic(engine.audio().music());
    return runner.step(dt);
}

}  // namespace tv
