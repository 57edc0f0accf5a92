/*
 * Synthesizes every clip sample by sample from sines, square and triangle waves and filtered
 * noise, shaped by exponential decays. Each generator works in seconds, so the rate changes the
 * number of samples but not the length or pitch, and ends by scaling its loudest sample to a
 * chosen peak. Oscillator phases, noise and filters are local to each call, so the clips do not
 * depend on each other or on the order they are made in.
 */
#include "platform/window/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tv {

namespace {

constexpr float kTau = 6.2831853f;

// A xorshift generator with a fixed start value, so a sound comes out the same on every run. The
// state must never be zero, or it would stay zero.
struct Noise {
    std::uint32_t s = 0x12345678u;
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the 32-bit range to -1..1; a state of 2147483648 gives 0.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// A one-pole low-pass filter whose cut-off can change every sample.
struct LowPass {
    float y = 0;
    float run(float x, float cutoffHz, float rate) {
        // The share of the gap to the input closed in one sample: 6400 Hz at a rate of 48000 gives
        // 1 - exp(-0.838), about 0.57. It stays below 1 for usual cut-offs, so the filter cannot
        // overshoot.
        float a = 1.0f - std::exp(-kTau * cutoffHz / rate);
        y += a * (x - y);
        return y;
    }
};

// Scales the clip so that its largest magnitude equals `peak`: with a loudest sample of 1.5 and a
// peak of 0.9, all are multiplied by 0.6. A silent clip is left alone, which avoids dividing by
// zero.
void normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    if (m > 0)
        for (float& v : s) v *= peak / m;
}

std::vector<float> gun(float rate) {
    std::vector<float> s(static_cast<size_t>(0.14f * rate));
    Noise n;
    LowPass lp;
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / rate;
        // The cut-off falls from 6400 Hz towards 400, so the crack gets duller as it fades.
        float crack = lp.run(n.next(), 6000 * std::exp(-t * 30) + 400, rate) * std::exp(-t / 0.03f);
        // The phase is summed step by step because the pitch glides from 170 Hz towards 60;
        // multiplying the current pitch by t would give a different glide.
        phase += kTau * (60 + 110 * std::exp(-t * 40)) / rate;
        float thump = std::sin(phase) * std::exp(-t / 0.035f);
        s[i] = 0.9f * crack + 0.7f * thump;
    }
    normalize(s, 0.9f);
    return s;
}

std::vector<float> missile(float rate) {
    const float len = 1.0f;
    std::vector<float> s(static_cast<size_t>(len * rate));
    Noise n;
    LowPass a, b;
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / rate;
        // A rise over 0.03 s keeps the start from clicking, then the decay takes over.
        float env = std::min(1.0f, t / 0.03f) * std::exp(-t / 0.45f);
        // The sine covers 0.8 of a half turn: the cut-off climbs from 500 Hz to 4000 at t = 0.625
        // and is back near 2560 at the end.
        float cutoff = 500 + 3500 * std::sin(std::min(1.0f, t / len) * 3.14159f * 0.8f);
        float hiss = a.run(n.next(), cutoff, rate) - b.run(n.next(), cutoff * 0.2f, rate) * 0.5f;
        phase += kTau * (300 + 500 * t) / rate;
        s[i] = env * (hiss + 0.15f * std::sin(phase));
    }
    normalize(s, 0.8f);
    return s;
}

std::vector<float> explosion(float rate) {
    std::vector<float> s(static_cast<size_t>(1.8f * rate));
    Noise n;
    LowPass rumble, body;
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / rate;
        // One noise value feeds the crack, the roar and the rumble, so the three layers move
        // together.
        float x = n.next();
        float crack = x * std::exp(-t / 0.012f);
        float roar = body.run(x, 2500 * std::exp(-t * 3) + 150, rate) * std::exp(-t / 0.45f);
        // A 90 Hz low-pass leaves very little of the noise, hence the gain of 6.
        float low = rumble.run(x, 90, rate) * 6 * std::exp(-t / 0.7f);
        phase += kTau * (30 + 40 * std::exp(-t * 4)) / rate;
        float boom = std::sin(phase) * std::exp(-t / 0.35f);
        s[i] = std::min(1.0f, t / 0.004f) * (0.5f * crack + roar + low + 0.8f * boom);
    }
    normalize(s, 0.95f);
    return s;
}

std::vector<float> whoosh(float rate) {
    const float len = 1.0f;
    std::vector<float> s(static_cast<size_t>(len * rate));
    Noise n;
    LowPass lp;
    // Phase of the whine, whose pitch climbs in five steps: floor(k * 5) runs from 0 to 4, giving
    // 180, 235, 290, 345 and 400 Hz.
    float servo = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / rate;
        float k = t / len;
        float swell = std::sin(3.14159f * k);
        float air = lp.run(n.next(), 250 + 3500 * swell * swell, rate) * swell;
        // Gears: a stepped whine and three clanks as the parts lock.
        servo += kTau * (180 + 220 * std::floor(k * 5) / 4) / rate;
        // Taking only the sign of the sine makes a square wave, which sounds harsher.
        float whine = (std::sin(servo) > 0 ? 0.12f : -0.12f) * swell;
        float clank = 0;
        for (float at : {0.22f, 0.5f, 0.78f}) {
            float d = t - at * len;
            // After 0.08 s a clank has decayed to about 0.005 of its start, so cutting it off
            // there is not heard.
            if (d >= 0 && d < 0.08f)
                clank += std::sin(kTau * 900 * d) * std::exp(-d / 0.015f) * 0.6f;
        }
        s[i] = air + whine + clank;
    }
    normalize(s, 0.8f);
    return s;
}

std::vector<float> ring(float rate) {
    std::vector<float> s(static_cast<size_t>(1.1f * rate));
    // Each row holds a frequency in Hz, a level and a decay time in seconds; the higher partials
    // die away sooner.
    const float partials[][3] = {
        {1318.5f, 0.5f, 0.45f}, {1975.5f, 0.3f, 0.3f}, {2637.0f, 0.2f, 0.18f}};
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / rate;
        float v = 0;
        for (auto& p : partials) v += p[1] * std::sin(kTau * p[0] * t) * std::exp(-t / p[2]);
        // A second, higher strike a moment later: the chime's sparkle.
        float t2 = t - 0.08f;
        if (t2 > 0) v += 0.35f * std::sin(kTau * 2637.0f * t2) * std::exp(-t2 / 0.3f);
        s[i] = v * std::min(1.0f, t / 0.002f);
    }
    normalize(s, 0.7f);
    return s;
}

std::vector<float> click(float rate) {
    std::vector<float> s(static_cast<size_t>(0.05f * rate));
    Noise n;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / rate;
        s[i] = (std::sin(kTau * 1700 * t) + 0.3f * n.next()) * std::exp(-t / 0.007f);
    }
    normalize(s, 0.6f);
    return s;
}

// Four bars at 120 beats a minute over A minor, F, C and G: a bass line in
// eighths, an arpeggio in sixteenths, a kick on the beat and a hi-hat off
// it. Eight seconds that loop seamlessly.
std::vector<float> music(float rate) {
    const float beat = 0.5f;
    const int bars = 4;
    // 4 bars of 4 beats of 0.5 s make 8 s, or 384000 samples at 48 kHz.
    std::vector<float> s(static_cast<size_t>(bars * 4 * beat * rate));
    const float roots[bars] = {110.0f, 87.31f, 130.81f, 98.0f};                  // A2 F2 C3 G2
    const float chords[bars][3] = {{0, 3, 7}, {0, 4, 7}, {0, 4, 7}, {0, 4, 7}};  // semitones
    Noise n;
    LowPass lead, hat;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / rate;
        // The clamp keeps the index inside the tables should rounding bring t up to the full 8 s.
        int bar = std::min(bars - 1, static_cast<int>(t / (4 * beat)));
        float inBeat = std::fmod(t, beat);
        float inEighth = std::fmod(t, beat / 2);
        float inSixteenth = std::fmod(t, beat / 4);
        int sixteenth = static_cast<int>(t / (beat / 4));

        // Odd eighths play an octave higher: 110 Hz, then 220 in the first bar.
        float bf = roots[bar] * (static_cast<int>(t / (beat / 2)) % 2 ? 2.0f : 1.0f);
        float bp = std::fmod(t * bf, 1.0f);
        // The bracket is a triangle wave: 1 at phase 0, -1 at phase 0.5.
        float bass = (4 * std::abs(bp - 0.5f) - 1) * std::exp(-inEighth / 0.18f) * 0.5f;

        const int step[] = {0, 1, 2, 1};
        // Within a beat the notes go root, third, fifth, third; beats alternate between one and
        // two octaves above the root. Sixteenth 5 in the first bar takes the 3 and adds 24, so 27
        // semitones above 110 Hz, about 523 Hz.
        float semis = chords[bar][step[sixteenth % 4]] + 12 * ((sixteenth / 4) % 2 ? 2 : 1);
        float lf = roots[bar] * std::pow(2.0f, semis / 12.0f);
        float sq = std::fmod(t * lf, 1.0f) < 0.5f ? 1.0f : -1.0f;
        float arp = lead.run(sq, 2200, rate) * std::exp(-inSixteenth / 0.09f) * 0.22f;

        // Time within the beat drives the phase, so each kick starts at zero and sounds the same.
        float kick = std::sin(kTau * (45 + 90 * std::exp(-inBeat * 30)) * inBeat) *
                     std::exp(-inBeat / 0.12f) * 0.7f;
        // Shifted by half a beat, this is zero at 0.25 s, 0.75 s and so on, between the kicks.
        float off = std::fmod(t + beat / 2, beat);
        float hiss = n.next();
        // Subtracting the low-passed noise from the noise itself leaves the highs.
        float hh = (hiss - hat.run(hiss, 6000, rate)) * std::exp(-off / 0.03f) * 0.25f;
        s[i] = bass + arp + kick + hh;
    }
    normalize(s, 0.8f);
    return s;
}

}  // namespace

// The clips must be played at `sampleRate`; another rate would change their pitch and length.
std::map<std::string, SoundClip> makeSounds(int sampleRate) {
    const float r = static_cast<float>(sampleRate);
    std::map<std::string, SoundClip> m;
    m["gun"].samples = gun(r);
    m["missile"].samples = missile(r);
    m["explosion"].samples = explosion(r);
    m["whoosh"].samples = whoosh(r);
    m["ring"].samples = ring(r);
    m["click"].samples = click(r);
    m["music"].samples = music(r);
    return m;
}

}  // namespace tv
