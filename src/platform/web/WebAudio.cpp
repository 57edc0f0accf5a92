#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include "platform/sound/Mixer.h"

// clang-format off
EM_JS(int, tv_audio_open, (int rate), {
    const AudioContextClass = typeof AudioContext !== 'undefined' ? AudioContext
        : (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
    if (!AudioContextClass) return 0;
    let context;
    try {
        context = new AudioContextClass({sampleRate: rate});
    } catch (e) {
        context = new AudioContextClass();
    }
    // peak: the loudest sample queued so far (the page's tests listen to it).
    Module.tvAudio = {context: context, rate: rate, next: 0, peak: 0};
    return 1;
});

// Frames to mix now so that about 0.1 s stays queued ahead of the clock.
EM_JS(int, tv_audio_wanted, (), {
    const a = Module.tvAudio;
    if (!a || a.context.state !== 'running') return 0;
    const now = a.context.currentTime;
    if (a.next < now + 0.02) a.next = now + 0.02;
    const lead = now + 0.1 - a.next;
    return lead > 0 ? Math.min(Math.ceil(lead * a.rate), a.rate >> 2) : 0;
});

EM_JS(void, tv_audio_queue, (const float* samples, int frames), {
    const a = Module.tvAudio;
    const buffer = a.context.createBuffer(2, frames, a.rate);
    const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    const base = samples >> 2;
    let peak = a.peak;
    for (let i = 0; i < frames; ++i) {
        const l = HEAPF32[base + 2 * i], r = HEAPF32[base + 2 * i + 1];
        left[i] = l;
        right[i] = r;
        peak = Math.max(peak, Math.abs(l), Math.abs(r));
    }
    a.peak = peak;
    const source = a.context.createBufferSource();
    source.buffer = buffer;
    source.connect(a.context.destination);
    source.start(a.next);
    a.next += frames / a.rate;
});
// clang-format on

namespace tv {

bool WebAudio::open(Mixer& mixer) {
    if (!tv_audio_open(Mixer::kRate)) return false;
    mixer_ = &mixer;
    return true;
}

void WebAudio::pump() {
    if (!mixer_) return;
    int frames = tv_audio_wanted();
    if (frames <= 0) return;
    block_.resize(static_cast<size_t>(frames) * 2);
    mixer_->mix(block_.data(), frames);
    tv_audio_queue(block_.data(), frames);
}

}  // namespace tv
