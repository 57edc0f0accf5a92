// Mixes the sounds of the content's sound bank (SoundBank.h) into blocks
// of stereo samples for an audio device: SDL's on the desktop
// (SdlAudio.h), Web Audio in a browser (web/WebAudio.h).
//
// play() starts a sound; the same sound started again within its `gap` is
// skipped (a gun fires every frame), and at most
// four copies of one sound and 24 in all play at once, the oldest giving
// way. The mix goes through a limiter that holds its peaks at 0.89 (the
// gain falls at once and recovers over a quarter of a second), so many
// sounds at once grow no louder than one loud one and never clip. The bank's
// music loops while setMusic(true) and fades in and out. Any other sound
// can loop too, held at a gain and a playback rate (setLoop): the mix
// glides to a new gain within a tenth of a second and to a new rate with a
// time constant of 80 ms, so an engine that speeds up never clicks.
// Every sound and the music are scaled by the global volume as it is when
// each block of samples is mixed, so switching the sound off silences
// what is already playing. The front end passes Audio::volume() and
// Audio::music() every frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/SoundBank.h"

namespace tv {

class Mixer {
  public:
    static constexpr int kRate = 48000;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Makes the bank's sounds; until then play() and mix() are silent.
    void load(const SoundBank& bank);
    bool loaded() const { return !sounds_.empty(); }

    void play(std::string_view sound, double nowSeconds);
    void setVolume(float volume) { volume_.store(volume, std::memory_order_relaxed); }
    void setMusic(bool on) { music_.store(on, std::memory_order_relaxed); }
    // A looping sound of the bank at `gain` and `rate` (Audio::Loop); gain 0
    // fades it out. A name the bank lacks is ignored.
    void setLoop(std::string_view sound, float gain, float rate);

    // Fills `frames` stereo frames (a device's audio thread may call this).
    void mix(float* out, int frames);
    // The limiter, one sample at a time (part of mix).
    float limit(float sample);

  private:
    struct SoundClip {
        std::vector<float> samples;
        double gap = 0;
    };
    struct Voice {
        const SoundClip* clip;
        size_t position;
        std::uint64_t serial;
    };
    struct LoopVoice {
        const SoundClip* clip;
        double position = 0;
        float gain = 0;
        float rate = 1;
        float targetGain = 0;
        float targetRate = 1;
    };
    // One sample of a loop, moving it on.
    static float advance(LoopVoice& loop);
    std::map<std::string, SoundClip, std::less<>> sounds_;
    std::map<std::string, LoopVoice, std::less<>> loops_;  // under voicesLock_
    std::map<std::string, double, std::less<>> lastStart_;
    std::mutex voicesLock_;
    std::vector<Voice> voices_;  // shared with the audio thread, under voicesLock_
    std::uint64_t serial_ = 0;
    const SoundClip* musicClip_ = nullptr;
    size_t musicPosition_ = 0;
    float musicGain_ = 0;
    float limiterLevel_ = 0;
    std::atomic<float> volume_{1};
    std::atomic<bool> music_{false};
};

}  // namespace tv
