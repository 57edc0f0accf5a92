// Looping sounds in the mixer: a loop plays on past its own length, its
// rate sets its pitch, gain 0 fades it out and the global volume silences
// it like every other sound.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundBank.h"

using namespace tv;

namespace {

// A bank with one second of a steady 100 Hz tone.
SoundBank toneBank() {
    Log log;
    log.setSink(nullptr);
    SoundBank bank;
    bank.read(Json::parse(R"({"sounds": {"tone": {"length": 1, "peak": 0.5, "layers": [
        {"wave": "sine", "pitch": 100}]}}})"),
              "test.json", log);
    return bank;
}

// `seconds` of the mix's left channel.
std::vector<float> mixFor(Mixer& m, float seconds) {
    const int frames = static_cast<int>(seconds * Mixer::kRate);
    std::vector<float> stereo(2 * static_cast<size_t>(frames));
    m.mix(stereo.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        left[static_cast<size_t>(i)] = stereo[2 * static_cast<size_t>(i)];
    return left;
}

int upCrossings(const std::vector<float>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

float loudest(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    return m;
}

}  // namespace

TEST(MixerLoop, PlaysOnPastItsLengthAtThePitchItsRateGives) {
    const SoundBank bank = toneBank();
    Mixer m;
    m.load(bank);
    m.setLoop("tone", 1, 1);
    mixFor(m, 2.5f);  // past the end of the one-second sound
    std::vector<float> s = mixFor(m, 1.0f);
    EXPECT_NEAR(loudest(s), 0.5f, 0.02f);
    EXPECT_NEAR(upCrossings(s), 100, 2);
    m.setLoop("tone", 1, 2);
    mixFor(m, 0.5f);  // the glide to the new rate settles
    EXPECT_NEAR(upCrossings(mixFor(m, 1.0f)), 200, 3);
}

TEST(MixerLoop, GainZeroFadesItOutAndTheVolumeSilencesIt) {
    const SoundBank bank = toneBank();
    Mixer m;
    m.load(bank);
    m.setLoop("tone", 1, 1);
    mixFor(m, 0.5f);
    m.setVolume(0);
    EXPECT_EQ(loudest(mixFor(m, 0.2f)), 0.0f);
    m.setVolume(1);
    EXPECT_GT(loudest(mixFor(m, 0.2f)), 0.4f);
    m.setLoop("tone", 0, 1);
    std::vector<float> fade = mixFor(m, 0.2f);
    EXPECT_GT(loudest(fade), 0.0f);  // a fade, not a click
    EXPECT_EQ(loudest(mixFor(m, 0.2f)), 0.0f);
    m.setLoop("missing", 1, 1);  // a name the bank lacks plays nothing
    EXPECT_EQ(loudest(mixFor(m, 0.2f)), 0.0f);
}
