/*
 * Reads volume and music before the runner steps, so what a step changes in them is passed on at
 * the next call.
 */
#include "platform/render/FrontEnd.h"

#include "platform/core/Engine.h"
#include "platform/run/Runner.h"
#include "platform/sound/Audio.h"
#include "platform/sound/Mixer.h"

namespace tv {

bool frontEndFrame(Engine& engine, Runner& runner, Mixer& mixer, float dt, bool focusLost) {
    mixer.setVolume(engine.audio().volume());
    mixer.setMusic(engine.audio().music());
    return runner.step(dt, focusLost);
}

}  // namespace tv
