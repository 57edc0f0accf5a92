/*
 * Plays the game's sounds through SDL. open() synthesizes every sound of the bank before it starts
 * the device; from then on SDL's audio thread calls mix() for each block, while play() adds voices
 * from the game's side. The two share voices_, so play() changes it only with the device locked;
 * volume and music are atomics that mix() reads once a block.
 */
#include "platform/window/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace tv {

namespace {

// At either limit, play() drops an older voice to make room for the new one.
constexpr size_t kMaxVoices = 24;
constexpr int kMaxCopies = 4;
constexpr float kMusicLevel = 0.45f;
constexpr float kMusicFadeSeconds = 0.3f;
// The output limiter: above kLimit the gain drops at once to hold the peak
// there, then recovers over kLimiterRelease seconds.
constexpr float kLimit = 0.89f;
constexpr float kLimiterRelease = 0.25f;

// SDL counts in bytes, mix() in frames of two floats: 8192 bytes are 1024 frames.
void audioCallback(void* self, Uint8* stream, int len) {
    static_cast<Mixer*>(self)->mix(reinterpret_cast<float*>(stream),
                                   len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

// Starts SDL's audio with the first driver that opens a device. Drivers
// that talk to sound hardware directly are skipped on machines without any
// (a test machine), where they would only print the sound library's errors.
bool Mixer::openDevice(const SDL_AudioSpec& want, std::string& error) {
    // Leaves the audio subsystem running only when a device opened; otherwise it is shut again so
    // the next driver can start afresh. A null driver leaves the choice to SDL.
    auto tryDriver = [&](const char* driver) {
        if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        SDL_AudioSpec have{};
        // The last 0 allows no change of format, so SDL converts if it must and mix() can count on
        // stereo floats at kRate.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_) {
            ownsAudio_ = true;
            return true;
        }
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    // A driver named in the environment is the only one tried.
    if (const char* asked = std::getenv("SDL_AUDIODRIVER"); asked && *asked)
        return tryDriver(nullptr);
    std::error_code ec;
    const bool hardware =
        std::filesystem::exists("/dev/snd", ec) || std::filesystem::exists("/dev/dsp", ec);
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) drivers.emplace_back(SDL_GetAudioDriver(i));
    std::string tried;
    for (const std::string& name : drivers) {
        // These two open without any sound card but play nothing, which would pass for success.
        if (name == "disk" || name == "dummy") continue;
        if (!hardware && (name == "alsa" || name == "dsp" || name == "sndio")) continue;
        if (tryDriver(name.c_str())) return true;
        tried += (tried.empty() ? "" : ", ") + name;
    }
    error = "no sound server or sound card found; tried " + (tried.empty() ? "nothing" : tried);
    return false;
}

// The clips must be ready before the device starts, since voices and musicClip_ point into
// sounds_. A device opens paused, hence the last call.
bool Mixer::open(const SoundBank& bank, std::string& error) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audioCallback;
    want.userdata = this;
    sounds_.clear();
    for (auto& [name, spec] : bank.sounds())
        sounds_.emplace(name, SoundClip{synthesize(spec, kRate), spec.gap});
    auto it = sounds_.find(bank.musicSound());
    musicClip_ = it != sounds_.end() ? &it->second : nullptr;
    if (!openDevice(want, error)) {
        close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// The device goes first: once it is closed the callback no longer runs, and voices_ can be cleared
// without a lock.
void Mixer::close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudio_ = false;
    voices_.clear();
}

void Mixer::play(std::string_view sound, double now) {
    if (!device_) return;
    auto it = sounds_.find(sound);
    if (it == sounds_.end() || &it->second == musicClip_) return;
    auto last = lastStart_.find(sound);
    // Drops a sound that comes too soon after its last start. With a gap of 0.1 and a start at
    // 5.0, one at 5.05 is dropped and one at 5.2 plays. A clock that has gone back, say to 0, does
    // not block it. Dropped calls leave lastStart_ alone, so they don't prolong the wait.
    if (last != lastStart_.end() && now - last->second < it->second.gap && now >= last->second)
        return;
    lastStart_[std::string(sound)] = now;
    const SoundClip* clip = &it->second;
    SDL_LockAudioDevice(device_);
    int copies = 0;
    for (auto& v : voices_) copies += v.clip == clip;
    auto oldest = [&](bool sameSound) {
        auto best = voices_.end();
        for (auto v = voices_.begin(); v != voices_.end(); ++v)
            if ((!sameSound || v->clip == clip) &&
                (best == voices_.end() || v->serial < best->serial))
                best = v;
        return best;
    };
    // A sound with four copies playing replaces its own oldest even if other voices are free, so
    // one busy sound can't push out the rest.
    if (copies >= kMaxCopies)
        voices_.erase(oldest(true));
    else if (voices_.size() >= kMaxVoices)
        voices_.erase(oldest(false));
    voices_.push_back({clip, 0, ++serial_});
    SDL_UnlockAudioDevice(device_);
}

// Needs each output sample once and in order, as it carries the level along. A peak of 1.78 gets a
// gain of 0.5 and comes out at 0.89; with no louder sample, the level falls to about 37% in a
// quarter second. The level is never below the sample, so the output stays within kLimit.
float Mixer::limit(float v) {
    const float level = std::abs(v);
    const float fall = std::exp(-1.0f / (kLimiterRelease * kRate));
    limiterLevel_ = std::max(level, limiterLevel_ * fall);
    const float gain = limiterLevel_ > kLimit ? kLimit / limiterLevel_ : 1.0f;
    return v * gain;
}

void Mixer::mix(float* out, int frames) {
    const float volume = std::clamp(volume_.load(std::memory_order_relaxed), 0.0f, 1.0f);
    const float musicTarget = music_.load(std::memory_order_relaxed) ? 1.0f : 0.0f;
    const float fadeStep = 1.0f / (kMusicFadeSeconds * kRate);
    for (int f = 0; f < frames; ++f) {
        float v = 0;
        for (auto& voice : voices_)
            if (voice.position < voice.clip->samples.size())
                v += voice.clip->samples[voice.position++];
        // Music that has faded out stands still and later goes on from the same place. The clamp
        // makes the last step land exactly on 0 or 1, so the gain does reach 0.
        if (musicClip_ && !musicClip_->samples.empty() && (musicGain_ > 0 || musicTarget > 0)) {
            musicGain_ += std::clamp(musicTarget - musicGain_, -fadeStep, fadeStep);
            v += musicClip_->samples[musicPosition_] * musicGain_ * kMusicLevel;
            musicPosition_ = (musicPosition_ + 1) % musicClip_->samples.size();
        }
        v = limit(v * volume);
        out[2 * f] = v;
        out[2 * f + 1] = v;
    }
    // Finished voices stay in the list until the block ends, adding nothing.
    std::erase_if(voices_, [](const Voice& x) { return x.position >= x.clip->samples.size(); });
}

}  // namespace tv
