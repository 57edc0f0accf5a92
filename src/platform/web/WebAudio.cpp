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
    // peak: the loudest sample queued so far; blocks: the [start, end] of
    // the last blocks queued, on the audio clock (the page's tests listen to
    // both: where the blocks leave holes, the player hears silence).
    // slow: the longest time between two pumps lately, in seconds.
    Module.tvAudio = {context: context, rate: rate, next: 0, peak: 0, blocks: [], slow: 0,
                      lastPump: 0};
    return 1;
});

// Frames to mix now so that the queue outlasts the time to the next frame:
// a tenth of a second ahead of the clock, or half as much again as the
// longest wait between frames lately (up to half a second) when the page's
// frames come slower than that. Queued by the frame alone, a page that
// gets a frame only every quarter second would fall silent between them.
EM_JS(int, tv_audio_wanted, (), {
    const a = Module.tvAudio;
    if (!a || a.context.state !== 'running') return 0;
    const now = a.context.currentTime;
    const wall = performance.now() / 1000;
    // A page back from hiding has not waited between frames for the game.
    if (a.lastPump > 0) a.slow = Math.max(Math.min(wall - a.lastPump, 1 / 3), a.slow * 0.97);
    a.lastPump = wall;
    const ahead = Math.min(0.5, Math.max(0.1, 1.5 * a.slow));
    if (a.next < now + 0.02) a.next = now + 0.02;
    const lead = now + ahead - a.next;
    return lead > 0 ? Math.ceil(lead * a.rate) : 0;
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
    const end = a.next + frames / a.rate;
    a.blocks.push([a.next, end]);
    if (a.blocks.length > 1024) a.blocks.splice(0, a.blocks.length - 1024);
    a.next = end;
});
// clang-format on

namespace tv {

bool WebAudio::open(Mixer& mixer) {
    if (!tv_audio_open(Mixer::kRate)) return false;
    // Set only once a context exists, so a null mixer_ keeps pump idle.
    mixer_ = &mixer;
    return true;
}

void WebAudio::pump() {
    if (!mixer_) return;
    // Zero while the context is not running or enough is queued; with 0.04 s queued, it asks for
    // 0.06 s of frames.
    int frames = tv_audio_wanted();
    if (frames <= 0) return;
    block_.resize(static_cast<size_t>(frames) * 2);
    mixer_->mix(block_.data(), frames);
    tv_audio_queue(block_.data(), frames);
}

}  // namespace tv
