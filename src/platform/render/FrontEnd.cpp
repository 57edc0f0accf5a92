#include "platform/render/FrontEnd.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/run/Runner.h"
#include "platform/sound/Audio.h"
#include "platform/sound/Mixer.h"

namespace tv {

bool frontEndFrame(Engine& engine, Runner& runner, Mixer& mixer, float dt, bool focusLost) {
    mixer.setVolume(engine.audio().volume());
    mixer.setMusic(engine.audio().music());
    for (auto& [sound, loop] : engine.audio().loops()) mixer.setLoop(sound, loop.gain, loop.rate);
    return runner.step(dt, focusLost);
}

bool startRenderer(Engine& engine, Renderer& renderer, std::string& error) {
    if (!renderer.init(engine.log(), error)) return false;
    engine.log().engine("window: " + gl::describeDriver());
    return true;
}

void loadSounds(Engine& engine, Mixer& mixer) {
    mixer.load(engine.audio().bank());
}

void hookAudioDevice(Engine& engine, Mixer& mixer, double (*now)()) {
    engine.audio().device = [&mixer, now](std::string_view sound, float volume) {
        mixer.setVolume(volume);
        mixer.play(sound, now());
    };
}

float frameSeconds(double elapsed) {
    return static_cast<float>(std::clamp(elapsed, 0.0, kLongestFrame));
}

}  // namespace tv
