/*
 * Renders the bank into sample clips and sums them, one sample at a time, into equal left and
 * right channels. play() and setLoop() queue voices and loop targets under voicesLock_, which
 * mix() holds for a whole block, while volume and the music switch arrive through atomics. Voices,
 * loops and the music point into sounds_, so load() must come first.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

constexpr size_t kMaxVoices = 24;
constexpr int kMaxCopies = 4;
constexpr float kMusicLevel = 0.45f;
constexpr float kMusicFadeSeconds = 0.3f;
// The output limiter: above kLimit the gain drops at once to hold the peak
// there, then recovers over kLimiterRelease seconds.
constexpr float kLimit = 0.89f;
constexpr float kLimiterRelease = 0.25f;
constexpr float kLoopFadeSeconds = 0.1f;
constexpr float kLoopGlideSeconds = 0.08f;

}  // namespace

void Mixer::load(const SoundBank& bank) {
    // Voices and loops hold pointers to clips, so they go before the clips do, and the lock keeps
    // mix() out until musicClip_ points into the new map.
    std::lock_guard<std::mutex> hold(voicesLock_);
    voices_.clear();
    loops_.clear();
    sounds_.clear();
    for (auto& [name, sound] : bank.sounds())
        sounds_.emplace(name, SoundClip{synthesize(sound, kRate), sound.gap});
    auto it = sounds_.find(bank.musicSound());
    musicClip_ = it != sounds_.end() ? &it->second : nullptr;
}

void Mixer::play(std::string_view sound, double now) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end() || &it->second == musicClip_) return;
    auto last = lastStart_.find(sound);
    // With a gap of 0.03, a start at 1.00 makes one at 1.02 skip and one at 1.04 play. A skipped
    // start leaves the stored time alone, so constant requests still sound once per gap. A clock
    // that has gone backwards does not block the sound.
    if (last != lastStart_.end() && now - last->second < it->second.gap && now >= last->second)
        return;
    lastStart_[std::string(sound)] = now;
    const SoundClip* clip = &it->second;
    std::lock_guard<std::mutex> hold(voicesLock_);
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
    // The sound's own limit is tested first: a fifth copy replaces the oldest of its kind, so the
    // total does not grow and no other sound loses its voice.
    if (copies >= kMaxCopies)
        voices_.erase(oldest(true));
    else if (voices_.size() >= kMaxVoices)
        voices_.erase(oldest(false));
    voices_.push_back({clip, 0, ++serial_});
}

void Mixer::setLoop(std::string_view sound, float gain, float rate) {
    auto clip = sounds_.find(sound);
    if (clip == sounds_.end() || clip->second.samples.empty()) return;
    std::lock_guard<std::mutex> hold(voicesLock_);
    auto it = loops_.find(sound);
    if (it == loops_.end()) {
        if (gain <= 0) return;
        it = loops_.emplace(std::string(sound), LoopVoice{&clip->second}).first;
        it->second.rate = rate;  // a loop starts at its own pitch, with no glide
    }
    it->second.targetGain = std::clamp(gain, 0.0f, 1.0f);
    it->second.targetRate = std::clamp(rate, 0.25f, 4.0f);
}

float Mixer::advance(LoopVoice& loop) {
    // The gain moves in equal steps of 1/4800, so silence to full takes 4800 samples. The rate
    // instead closes a fixed share of what remains, about 63% in 80 ms.
    const float fadeStep = 1.0f / (kLoopFadeSeconds * kRate);
    const float glide = 1.0f - std::exp(-1.0f / (kLoopGlideSeconds * kRate));
    loop.gain += std::clamp(loop.targetGain - loop.gain, -fadeStep, fadeStep);
    loop.rate += (loop.targetRate - loop.rate) * glide;
    const std::vector<float>& s = loop.clip->samples;
    const size_t i = static_cast<size_t>(loop.position);
    const float frac = static_cast<float>(loop.position - static_cast<double>(i));
    const float a = s[i];
    // Blends neighbouring samples: position 10.25 takes three quarters of sample 10 and one
    // quarter of sample 11. The index wraps, so the last sample blends into the first.
    const float b = s[(i + 1) % s.size()];
    loop.position += loop.rate;
    while (loop.position >= static_cast<double>(s.size()))
        loop.position -= static_cast<double>(s.size());
    return (a + (b - a) * frac) * loop.gain;
}

float Mixer::limit(float v) {
    const float level = std::abs(v);
    const float fall = std::exp(-1.0f / (kLimiterRelease * kRate));
    // The level follows a louder sample at once and otherwise decays. A sample of 1.78 gives a
    // gain of 0.5 and comes out at 0.89.
    limiterLevel_ = std::max(level, limiterLevel_ * fall);
    const float gain = limiterLevel_ > kLimit ? kLimit / limiterLevel_ : 1.0f;
    return v * gain;
}

void Mixer::mix(float* out, int frames) {
    const float volume = std::clamp(volume_.load(std::memory_order_relaxed), 0.0f, 1.0f);
    const float musicTarget = music_.load(std::memory_order_relaxed) ? 1.0f : 0.0f;
    const float fadeStep = 1.0f / (kMusicFadeSeconds * kRate);
    std::lock_guard<std::mutex> hold(voicesLock_);
    for (int f = 0; f < frames; ++f) {
        float v = 0;
        for (auto& voice : voices_)
            if (voice.position < voice.clip->samples.size())
                v += voice.clip->samples[voice.position++];
        // A loop with target 0 keeps advancing until its gain reaches 0. Its entry then stays with
        // its position, and a later start goes on from there.
        for (auto& [name, loop] : loops_)
            if (loop.gain > 0 || loop.targetGain > 0) v += advance(loop);
        if (musicClip_ && !musicClip_->samples.empty() && (musicGain_ > 0 || musicTarget > 0)) {
            musicGain_ += std::clamp(musicTarget - musicGain_, -fadeStep, fadeStep);
            v += musicClip_->samples[musicPosition_] * musicGain_ * kMusicLevel;
            musicPosition_ = (musicPosition_ + 1) % musicClip_->samples.size();
        }
        v = limit(v * volume);
        out[2 * f] = v;
        out[2 * f + 1] = v;
    }
    std::erase_if(voices_, [](const Voice& x) { return x.position >= x.clip->samples.size(); });
}

}  // namespace tv
