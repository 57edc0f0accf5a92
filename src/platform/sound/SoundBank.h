// The game's sounds as data (content/sounds.json), made into samples at
// start-up so the game ships no sound files:
//
//   {"button": "click",            played by every button press
//    "music": "music",             the loop the music switch plays
//    "sounds": {"NAME": {
//        "length": 1.0,            seconds
//        "peak": 0.9,              the loudest sample after mixing (0 to 1)
//        "gap": 0.03,              a start this soon after the last is skipped
//        "layers": [{
//            "wave": "sine",       sine, square, triangle, saw or noise
//            "gain": 1,
//            "pitch": 440,         Hz, or a sweep {"from", "to"} with either
//                                  "rate" (an exponential glide, per second)
//                                  or "over" (a straight one, seconds)
//            "lowpass": 2000,      optional filters, Hz or a sweep as above
//            "highpass": 6000,
//            "envelope": {"attack": 0, "decay": 0.1, "sustain": 0,
//                         "hold": 0.5, "release": 0.1},
//            "start": 0,           seconds into the sound
//            "every": 0.5, "count": 16,        struck again and again
//            "notes": [[0.0, 110], [0.25, 220]]  struck at times, at pitches
//        }, ...]}}}
//
// The envelope rises straight over `attack`, then falls from 1 toward
// `sustain` with the time constant `decay` (no decay: it stays at 1); with
// `hold` it fades out straight over `release` after being held that long.
// Every strike of a layer starts its wave, filters and envelope afresh.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/JsonFwd.h"

namespace tv {

class Log;

struct SoundSweep {
    float from = 0;
    float to = 0;
    float rate = 0;  // exponential glide per second (0: none)
    float over = 0;  // straight glide over this many seconds (0: none)
    bool set = false;
    float at(float t) const;
};

struct SoundEnvelope {
    float attack = 0;
    float decay = 0;  // 0: no decay
    float sustain = 0;
    float hold = -1;  // < 0: until the sound ends
    float release = 0;
    float at(float t) const;
    // How long a strike can be heard (the envelope is negligible after it).
    float audibleFor() const;
};

struct SoundLayer {
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    Wave wave = Wave::Sine;
    float gain = 1;
    SoundSweep pitch;
    SoundSweep lowpass;
    SoundSweep highpass;
    SoundEnvelope envelope;
    // Strike times and, for notes, their pitches (0: the layer's pitch).
    std::vector<std::pair<float, float>> strikes;
};

struct SoundSpec {
    float length = 1;
    float peak = 0.8f;
    float gap = 0.03f;
    std::vector<SoundLayer> layers;
};

class SoundBank {
  public:
    // Reads DIR/sounds.json. No file: an empty bank. A bad file or entry
    // logs "engine: <file>: <sound>.<field>: <problem>" and leaves that
    // sound (or the whole file) out.
    void load(const std::string& contentDir, Log& log);
    // Reads a bank from JSON (`file` names it in log lines).
    void read(const Json& j, const std::string& file, Log& log);

    const SoundSpec* find(std::string_view name) const;
    const std::map<std::string, SoundSpec, std::less<>>& sounds() const { return sounds_; }
    bool empty() const { return sounds_.empty(); }
    const std::string& buttonSound() const { return button_; }
    const std::string& musicSound() const { return music_; }

  private:
    std::map<std::string, SoundSpec, std::less<>> sounds_;
    std::string button_;
    std::string music_;
};

// The sound's mono samples in -1..1 at `sampleRate`, normalized to its peak.
std::vector<float> synthesize(const SoundSpec& sound, int sampleRate);

}  // namespace tv
