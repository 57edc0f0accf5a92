/*
 * Parses the sound bank from JSON into specs and renders a spec into samples. The parsing helpers
 * check each value's range and throw BadSound with the path of the field, which read() catches
 * sound by sound, so one bad entry does not cost the others. synthesize() relies on those ranges.
 * It runs every strike of every layer through wave, filters and envelope, adds them into one
 * buffer and scales the result to the wanted peak.
 */
#include "platform/sound/SoundBank.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/content/JsonText.h"
#include "platform/core/Log.h"

namespace tv {

namespace {

constexpr float kTau = 6.2831853f;

// A problem in one sound: `where` is "name.layers[1].pitch" and so on.
struct BadSound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both limits are allowed values. The finite test is needed for NaN, which would pass both
// comparisons.
float number(const Json& j, const std::string& where, float lo, float hi) {
    if (!j.is_number()) throw BadSound(where + ": expected a number, got " + j.dump());
    float v = j.get<float>();
    if (!std::isfinite(v) || v < lo || v > hi)
        throw BadSound(where + ": " + j.dump() + " is outside " + std::to_string(lo) + " to " +
                       std::to_string(hi));
    return v;
}

// Refuses misspelled fields instead of ignoring them, and lets "comment" through in any object it
// checks. It also proves that `j` is an object, which the lookups by key after it depend on.
void onlyKeys(const Json& j, const std::string& where, std::initializer_list<const char*> keys) {
    if (!j.is_object()) throw BadSound(where + ": expected an object, got " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "comment") continue;
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) ==
            keys.end())
            throw BadSound(where + ": unknown field \"" + it.key() + "\"");
    }
}

SoundSweep sweep(const Json& j, const std::string& where) {
    constexpr float kMaxHz = 24000;
    SoundSweep s;
    s.set = true;
    if (j.is_number()) {
        // A plain number is a sweep with equal ends and no glide, so at() returns it for any time.
        s.from = s.to = number(j, where, 0, kMaxHz);
        return s;
    }
    onlyKeys(j, where, {"from", "to", "rate", "over"});
    if (!j.contains("from") || !j.contains("to"))
        throw BadSound(where + ": a sweep needs \"from\" and \"to\"");
    s.from = number(j["from"], where + ".from", 0, kMaxHz);
    s.to = number(j["to"], where + ".to", 0, kMaxHz);
    if (j.contains("rate")) s.rate = number(j["rate"], where + ".rate", 0, 1000);
    if (j.contains("over")) s.over = number(j["over"], where + ".over", 0, 600);
    // at() looks at the rate first and would ignore `over` if both were given.
    if (s.rate > 0 && s.over > 0) throw BadSound(where + ": give \"rate\" or \"over\", not both");
    return s;
}

SoundLayer::Wave wave(const Json& j, const std::string& where) {
    static const std::pair<const char*, SoundLayer::Wave> kWaves[] = {
        {"sine", SoundLayer::Wave::Sine},
        {"square", SoundLayer::Wave::Square},
        {"triangle", SoundLayer::Wave::Triangle},
        {"saw", SoundLayer::Wave::Saw},
        {"noise", SoundLayer::Wave::Noise}};
    // Anything but a string skips the loop and ends in the same error as an unknown name.
    if (j.is_string())
        for (auto& [name, w] : kWaves)
            if (j.get<std::string>() == name) return w;
    throw BadSound(where + ": expected sine, square, triangle, saw or noise, got " + j.dump());
}

SoundLayer layer(const Json& j, const std::string& where, float length) {
    onlyKeys(j, where,
             {"wave", "gain", "pitch", "lowpass", "highpass", "envelope", "start", "every", "count",
              "notes"});
    SoundLayer l;
    if (!j.contains("wave")) throw BadSound(where + ": a layer needs a \"wave\"");
    l.wave = wave(j["wave"], where + ".wave");
    if (j.contains("gain")) l.gain = number(j["gain"], where + ".gain", 0, 100);
    if (j.contains("pitch")) l.pitch = sweep(j["pitch"], where + ".pitch");
    // Noise ignores the phase and so needs no pitch. The other waves must have one even when notes
    // bring their own pitches.
    if (l.wave != SoundLayer::Wave::Noise && !l.pitch.set)
        throw BadSound(where + ": a " + j["wave"].get<std::string>() + " layer needs a \"pitch\"");
    if (j.contains("lowpass")) l.lowpass = sweep(j["lowpass"], where + ".lowpass");
    if (j.contains("highpass")) l.highpass = sweep(j["highpass"], where + ".highpass");
    if (j.contains("envelope")) {
        const Json& e = j["envelope"];
        std::string w = where + ".envelope";
        onlyKeys(e, w, {"attack", "decay", "sustain", "hold", "release"});
        if (e.contains("attack")) l.envelope.attack = number(e["attack"], w + ".attack", 0, 600);
        if (e.contains("decay")) l.envelope.decay = number(e["decay"], w + ".decay", 0, 600);
        if (e.contains("sustain")) l.envelope.sustain = number(e["sustain"], w + ".sustain", 0, 1);
        if (e.contains("hold")) l.envelope.hold = number(e["hold"], w + ".hold", 0, 600);
        if (e.contains("release"))
            l.envelope.release = number(e["release"], w + ".release", 0, 600);
    }
    float start = j.contains("start") ? number(j["start"], where + ".start", 0, length) : 0;
    if (j.contains("notes")) {
        if (j.contains("every") || j.contains("start"))
            throw BadSound(where + ": \"notes\" give their own times");
        const Json& n = j["notes"];
        if (!n.is_array()) throw BadSound(where + ".notes: expected a list of [time, pitch]");
        for (size_t i = 0; i < n.size(); ++i) {
            std::string w = where + ".notes[" + std::to_string(i) + "]";
            if (!n[i].is_array() || n[i].size() != 2)
                throw BadSound(w + ": expected [time, pitch]");
            // A pitch starts at 1 Hz because 0 in a strike means the layer's own pitch.
            l.strikes.emplace_back(number(n[i][0], w, 0, length), number(n[i][1], w, 1, 24000));
        }
    } else if (j.contains("every")) {
        float every = number(j["every"], where + ".every", 0.001f, length);
        int count = j.contains("count")
                        ? static_cast<int>(number(j["count"], where + ".count", 1, 100000))
                        : 1;
        // A start of 0.2 with every 0.5 and count 3 strikes at 0.2, 0.7 and 1.2. Strikes beyond
        // the sound's length are kept here but add no samples in synthesize().
        for (int i = 0; i < count; ++i) l.strikes.emplace_back(start + every * i, 0.0f);
    } else {
        if (j.contains("count")) throw BadSound(where + ": \"count\" needs \"every\"");
        l.strikes.emplace_back(start, 0.0f);
    }
    return l;
}

SoundSpec sound(const Json& j, const std::string& where) {
    onlyKeys(j, where, {"length", "peak", "gap", "layers"});
    SoundSpec s;
    if (!j.contains("length")) throw BadSound(where + ": a sound needs a \"length\"");
    // Read before the layers, since their start, repeat and note times are checked against it.
    s.length = number(j["length"], where + ".length", 0.001f, 60);
    if (j.contains("peak")) s.peak = number(j["peak"], where + ".peak", 0, 1);
    if (j.contains("gap")) s.gap = number(j["gap"], where + ".gap", 0, 10);
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        throw BadSound(where + ".layers: expected a list of one or more layers");
    const Json& layers = j["layers"];
    for (size_t i = 0; i < layers.size(); ++i)
        s.layers.push_back(
            layer(layers[i], where + ".layers[" + std::to_string(i) + "]", s.length));
    return s;
}

// A xorshift generator: the state must not be 0, or it would stay 0 for good. Dividing by 2^31 and
// taking off 1 maps the state to -1..1.
struct Noise {
    std::uint32_t s;
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// A one-pole low-pass filter whose cut-off can change every sample.
struct OnePole {
    float y = 0;
    float run(float x, float cutoffHz, float rate) {
        // The share of the distance to the input covered in one sample: a cut-off of 2000 Hz at
        // 48000 samples per second gives about 0.23. A cut-off of 0 gives 0, and the output stays
        // where it is.
        float a = 1.0f - std::exp(-kTau * cutoffHz / rate);
        y += a * (x - y);
        return y;
    }
};

// Expects a phase from 0 up to but not including 1, one turn being one period.
float waveAt(SoundLayer::Wave w, float phase, Noise& noise) {
    switch (w) {
        case SoundLayer::Wave::Sine:
            return std::sin(kTau * phase);
        case SoundLayer::Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case SoundLayer::Wave::Triangle:
            // Starts at its top: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            return 4 * std::abs(phase - 0.5f) - 1;
        case SoundLayer::Wave::Saw:
            return 2 * phase - 1;
        case SoundLayer::Wave::Noise:
            return noise.next();
    }
    return 0;
}

}  // namespace

// With a rate, 800 to 200 at rate 10 has come down to about 421 after 0.1 s and nears 200 without
// end. With `over`, 200 to 600 over 0.5 s is at 400 after 0.25 s and stays at 600 from 0.5 s on.
float SoundSweep::at(float t) const {
    if (rate > 0) return to + (from - to) * std::exp(-rate * t);
    if (over > 0) return from + (to - from) * std::min(1.0f, t / over);
    return from;
}

float SoundEnvelope::at(float t) const {
    float level;
    // With no attack this is false from t = 0 on, so the division never meets a zero.
    if (t < attack) {
        level = t / attack;
    } else {
        level = decay > 0 ? sustain + (1 - sustain) * std::exp(-(t - attack) / decay) : 1.0f;
    }
    // `hold` counts from the strike, attack included. With hold 0.5 and release 0.1, the level at
    // 0.55 s is halved, and from 0.6 s it is 0. Without a release it drops to 0 right after the
    // hold.
    if (hold >= 0 && t > hold)
        level *= release > 0 ? std::max(0.0f, 1 - (t - hold) / release) : 0.0f;
    return level;
}

// Lets synthesize() stop a strike early: a decay of 0.1 with no attack, sustain or hold ends after
// 1.2 s. The huge last value exceeds any length the parser accepts, so such a strike runs to the
// end of the buffer.
float SoundEnvelope::audibleFor() const {
    if (hold >= 0) return hold + release;
    if (decay > 0 && sustain == 0) return attack + decay * 12;  // below -100 dB
    return 1e9f;
}

void SoundBank::load(const std::string& contentDir, Log& log) {
    std::string path = contentDir + "/sounds.json";
    Json j;
    std::string error;
    if (readOptionalJsonFile(path, j, error))
        read(j, path, log);
    else if (!error.empty())
        log.engine(error);
}

void SoundBank::read(const Json& j, const std::string& file, Log& log) {
    sounds_.clear();
    button_.clear();
    music_.clear();
    if (!j.is_object() || !j.contains("sounds") || !j["sounds"].is_object()) {
        log.engine(file + ": sounds: expected an object of sounds by name");
        return;
    }
    for (auto it = j["sounds"].begin(); it != j["sounds"].end(); ++it) {
        try {
            // The right side is evaluated first, so a sound that throws leaves no entry behind.
            sounds_[it.key()] = sound(it.value(), it.key());
        } catch (const BadSound& e) {
            log.engine(file + ": " + e.what());
        }
    }
    auto name = [&](const char* field, std::string& out) {
        if (!j.contains(field)) return;
        if (!j[field].is_string() || !find(j[field].get<std::string>())) {
            log.engine(file + ": " + field + ": no sound " + j[field].dump());
            return;
        }
        out = j[field].get<std::string>();
    };
    // Resolved after the sounds are in, because find() looks among them. A name whose sound was
    // left out is logged and stays empty.
    name("button", button_);
    name("music", music_);
}

const SoundSpec* SoundBank::find(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<float> synthesize(const SoundSpec& sound, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    std::vector<float> out(static_cast<size_t>(sound.length * rate));
    std::uint32_t seed = 0x12345678u;
    for (const SoundLayer& l : sound.layers) {
        for (auto [at, notePitch] : l.strikes) {
            // Each strike gets its own seed, so noise strikes differ from one another, yet the
            // same spec gives the same samples on every run.
            Noise noise{seed += 0x9e3779b9u};
            if (noise.s == 0) noise.s = 1;
            OnePole low, high;
            float phase = 0;
            size_t first = static_cast<size_t>(at * rate);
            float audible = l.envelope.audibleFor();
            for (size_t i = first; i < out.size(); ++i) {
                float t = float(i - first) / rate;
                if (t > audible) break;
                float hz = notePitch > 0 ? notePitch : l.pitch.at(t);
                float v = waveAt(l.wave, phase, noise);
                // The phase is summed step by step, not computed as time times pitch, so a
                // sweeping pitch bends the wave without jumps. At 440 Hz and 48000 samples per
                // second a step is about 0.0092.
                phase += hz / rate;
                phase -= std::floor(phase);
                if (l.lowpass.set) v = low.run(v, l.lowpass.at(t), rate);
                // The high-pass is what remains after taking away the low-passed part, and it
                // works on the output of the layer's low-pass.
                if (l.highpass.set) v -= high.run(v, l.highpass.at(t), rate);
                out[i] += v * l.envelope.at(t) * l.gain;
            }
        }
    }
    float m = 0;
    for (float v : out) m = std::max(m, std::abs(v));
    // Layer gains therefore only weigh layers against each other: a loudest sample of 3 with a
    // peak of 0.9 scales everything by 0.3. A silent buffer is left as it is, since m would divide
    // by zero.
    if (m > 0)
        for (float& v : out) v *= sound.peak / m;
    return out;
}

}  // namespace tv
