/*
 * Opens an SDL output device that pulls its samples from a Mixer through a callback. Drivers are
 * tried one at a time, each with a fresh start of the audio subsystem, until one yields a device;
 * playback starts only after that.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/sound/Mixer.h"

namespace tv {

namespace {

// SDL gives the length in bytes and the mixer wants stereo frames of 8 bytes each, so 8192 bytes
// are 1024 frames.
void audioCallback(void* mixer, Uint8* stream, int len) {
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                    len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

// Starts SDL's audio with the first driver that opens a device. Drivers
// that talk to sound hardware directly are skipped on machines without any
// (a test machine), where they would only print the sound library's errors.
bool SdlAudio::open(Mixer& mixer, std::string& error) {
    // Opening again first lets go of the earlier device, and so of the earlier mixer.
    close();
    SDL_AudioSpec want{};
    want.freq = Mixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audioCallback;
    want.userdata = &mixer;
    auto tryDriver = [&](const char* driver) {
        // SDL picks its driver when the subsystem starts, so the hint must come first. A null name
        // leaves the choice to the environment variable.
        if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        SDL_AudioSpec have{};
        // The final 0 allows no changes to the format, so SDL converts where the hardware differs
        // and the callback can rely on float stereo.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_) {
            ownsAudio_ = true;
            return true;
        }
        error = SDL_GetError();
        // Undoes the start so that the next attempt can pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    bool opened = false;
    if (const char* asked = std::getenv("SDL_AUDIODRIVER"); asked && *asked) {
        opened = tryDriver(nullptr);
    } else {
        std::error_code ec;
        const bool hardware =
            std::filesystem::exists("/dev/snd", ec) || std::filesystem::exists("/dev/dsp", ec);
        std::vector<std::string> drivers;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
            drivers.emplace_back(SDL_GetAudioDriver(i));
        std::string tried;
        for (const std::string& name : drivers) {
            // These can open without any sound being heard, which would end the search too early.
            if (name == "disk" || name == "dummy") continue;
            if (!hardware && (name == "alsa" || name == "dsp" || name == "sndio")) continue;
            if (tryDriver(name.c_str())) {
                opened = true;
                break;
            }
            tried += (tried.empty() ? "" : ", ") + name;
        }
        if (!opened)
            error =
                "no sound server or sound card found; tried " + (tried.empty() ? "nothing" : tried);
    }
    if (!opened) return false;
    // SDL opens devices paused; the callback gets no calls until this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::close() {
    // Closing the device ends the callbacks, so the mixer may be destroyed afterwards.
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudio_ = false;
}

}  // namespace tv
