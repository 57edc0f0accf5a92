// Sounds as data: what a bad entry says, and what the envelope, the sweeps
// and the strikes make of a layer.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundBank.h"

using namespace tv;

namespace {

// Reads sounds from JSON into a bank, renders them to samples and measures the result instead of
// comparing waveforms. Loudness in a time window shows the envelope and the strikes, and upward
// zero crossings show the pitch. Bad entries are checked through the log lines they leave and
// through what the bank still finds. Times are in seconds and become sample indexes through this
// rate, so 0.1 s is sample 800.
constexpr int kRate = 8000;

// Wraps one layer in a bank with a single sound "s" at peak 1 and returns that sound by value,
// since the bank ends with this function. The checks are EXPECTs because ASSERT cannot be used in
// a function that returns a value.
SoundSpec one(const std::string& layer, float length = 1) {
    Log log;
    log.setSink(nullptr);
    log.keepLines(true);
    SoundBank bank;
    bank.read(Json::parse(R"({"sounds": {"s": {"length": )" + std::to_string(length) +
                          R"(, "peak": 1, "layers": [)" + layer + "]}}}"),
              "test.json", log);
    // The streamed lines()[0] is evaluated only when the check fails, and then there is at least
    // one line.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    EXPECT_NE(bank.find("s"), nullptr);
    return bank.find("s") ? *bank.find("s") : SoundSpec{};
}

// Takes the largest absolute sample from `from` up to but not including `to`, cut off at the end
// of the sound. For 0.25 to 0.55 that is samples 2000 to 4399; an empty window gives 0.
float loudest(const std::vector<float>& s, float from, float to) {
    float m = 0;
    for (size_t i = static_cast<size_t>(from * kRate); i < s.size() && i < to * kRate; ++i)
        m = std::max(m, std::abs(s[i]));
    return m;
}

// A sine or square wave rises through zero once per cycle, so the count divided by the window's
// length is the mean pitch in Hz. The loop starts one sample late so that s[i - 1] stays inside
// the window.
int upCrossings(const std::vector<float>& s, float from, float to) {
    int n = 0;
    for (size_t i = static_cast<size_t>(from * kRate) + 1; i < s.size() && i < to * kRate; ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

TEST(SoundBank, ABadEntryIsLeftOutWithALineNamingFileSoundAndField) {
    struct Case {
        const char* sound;
        const char* says;
    };
    const Case cases[] = {
        {R"({"layers": [{"wave": "noise"}]})", "test.json: bad: a sound needs a \"length\""},
        {R"({"length": 1, "layers": []})", "test.json: bad.layers: expected a list"},
        {R"({"length": 1, "layers": [{"wave": "hum", "pitch": 1}]})",
         "test.json: bad.layers[0].wave: expected sine, square"},
        {R"({"length": 1, "layers": [{"wave": "sine"}]})",
         "test.json: bad.layers[0]: a sine layer needs a \"pitch\""},
        {R"({"length": 1, "layers": [{"wave": "noise", "lowpass": {"from": 9}}]})",
         "test.json: bad.layers[0].lowpass: a sweep needs \"from\" and \"to\""},
        {R"({"length": 1, "layers": [{"wave": "noise", "envelope": {"decay": -1}}]})",
         "test.json: bad.layers[0].envelope.decay: -1 is outside"},
        {R"({"length": 1, "layers": [{"wave": "noise", "envelope": {"sustian": 1}}]})",
         "test.json: bad.layers[0].envelope: unknown field \"sustian\""},
        {R"({"length": 1, "layers": [{"wave": "noise", "every": 0.1, "notes": [[0, 1]]}]})",
         "test.json: bad.layers[0]: \"notes\" give their own times"},
        {R"({"length": 1, "layers": [{"wave": "noise", "notes": [[2, 100]]}]})",
         "test.json: bad.layers[0].notes[0]: 2 is outside"},
    };
    for (const Case& c : cases) {
        Log log;
        log.setSink(nullptr);
        log.keepLines(true);
        SoundBank bank;
        // The button also names the bad sound, so leaving that sound out must cause a second line.
        // The good sound beside it must cause none, hence exactly two lines.
        bank.read(Json::parse(std::string(R"({"button": "bad", "sounds": {"ok": {"length": 1,
            "layers": [{"wave": "noise"}]}, "bad": )") +
                              c.sound + "}}"),
                  "test.json", log);
        ASSERT_EQ(log.lines().size(), 2u) << c.sound;
        EXPECT_EQ(log.lines()[0].rfind(std::string("engine: ") + c.says, 0), 0u) << log.lines()[0];
        EXPECT_EQ(log.lines()[1], "engine: test.json: button: no sound \"bad\"");
        EXPECT_EQ(bank.find("bad"), nullptr);
        EXPECT_NE(bank.find("ok"), nullptr);  // the rest of the bank stays
    }
}

// Attack, hold and release shape a tone; nothing is heard before or after.
TEST(SoundBank, TheEnvelopeRisesHoldsAndReleases) {
    // Hold is counted from the start and includes the attack: the tone rises from 0.1 to 0.2 s,
    // stays full until 0.1 + 0.5 = 0.6 s and is gone at 0.7 s. The windows below follow these
    // times.
    SoundSpec s = one(R"({"wave": "sine", "pitch": 200, "start": 0.1,
        "envelope": {"attack": 0.1, "hold": 0.5, "release": 0.1}})");
    std::vector<float> v = synthesize(s, kRate);
    ASSERT_EQ(v.size(), static_cast<size_t>(kRate));
    EXPECT_EQ(loudest(v, 0, 0.1f), 0.0f);
    EXPECT_LT(loudest(v, 0.1f, 0.13f), 0.35f);  // still rising
    EXPECT_NEAR(loudest(v, 0.25f, 0.55f), 1.0f, 1e-3);
    EXPECT_LT(loudest(v, 0.68f, 0.7f), 0.25f);  // nearly faded
    EXPECT_EQ(loudest(v, 0.71f, 1.0f), 0.0f);
}

TEST(SoundBank, PitchSweepsGlideStraightOrExponentially) {
    // Straight from 100 to 300 Hz over the second: about 150 then 250 Hz.
    std::vector<float> line =
        synthesize(one(R"({"wave": "sine", "pitch": {"from": 100, "to": 300, "over": 1}})"), kRate);
    // Mean pitch times window length: 150 Hz over 0.5 s gives 75 crossings, and 250 Hz gives 125.
    EXPECT_NEAR(upCrossings(line, 0, 0.5f), 75, 3);
    EXPECT_NEAR(upCrossings(line, 0.5f, 1), 125, 3);
    // Exponentially from 400 toward 100 Hz at rate 10: at 100 Hz by the end.
    std::vector<float> glide = synthesize(
        one(R"({"wave": "square", "pitch": {"from": 400, "to": 100, "rate": 10}})"), kRate);
    // If the gap to 100 Hz shrinks as e^(-10t), the mean over the first 0.1 s is about 290 Hz, or
    // some 29 crossings. A tone already at 100 Hz would give only 10.
    EXPECT_GT(upCrossings(glide, 0, 0.1f), 25);
    EXPECT_NEAR(upCrossings(glide, 0.8f, 1), 20, 2);
}

TEST(SoundBank, LayersAreStruckAgainAndAgainOrAsNotes) {
    std::vector<float> beats =
        synthesize(one(R"({"wave": "noise", "envelope": {"decay": 0.01}, "start": 0.1, "every": 0.3,
                "count": 3})"),
                   kRate);
    // Strikes fall at start plus multiples of "every": 0.1, 0.4 and 0.7 s. The quiet window ends
    // 0.05 s before the next strike is due.
    for (float at : {0.1f, 0.4f, 0.7f}) {
        EXPECT_GT(loudest(beats, at, at + 0.01f), 0.3f) << at;
        EXPECT_LT(loudest(beats, at + 0.15f, at + 0.25f), 0.01f) << at;
    }
    // Each note is a time and a pitch. 100 Hz held for 0.4 s gives 40 crossings, and 200 Hz gives
    // 80.
    std::vector<float> tune =
        synthesize(one(R"({"wave": "sine", "pitch": 1, "envelope": {"hold": 0.4},
                "notes": [[0, 100], [0.5, 200]]})"),
                   kRate);
    EXPECT_NEAR(upCrossings(tune, 0, 0.4f), 40, 2);
    EXPECT_NEAR(upCrossings(tune, 0.5f, 0.9f), 80, 2);
    // The first note must end with its hold at 0.4 s and not ring on until the second starts at
    // 0.5 s.
    EXPECT_EQ(loudest(tune, 0.41f, 0.5f), 0.0f);
}

}  // namespace

// The mixer's limiter: a peak is held at the limit at once, and the gain
// recovers within a second, so one loud moment does not leave every later
// sound quieter for the rest of the run.
TEST(MixerLimiter, HoldsAPeakAndRecovers) {
    struct Row {
        float peak;    // one sample this loud
        double after;  // then this many seconds of a quiet tone
        float quiet;   // at this level
        float lo, hi;  // where the last quiet sample comes out
    };
    const Row rows[] = {
        {0.5f, 0.1, 0.3f, 0.299f, 0.301f},  // below the limit: untouched
        {4.0f, 0.1, 0.3f, 0.08f, 0.12f},    // soon after: still held down
        {4.0f, 1.0, 0.3f, 0.297f, 0.301f},  // a second later: back to full
        {4.0f, 2.0, 0.3f, 0.299f, 0.301f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "peak " << row.peak << ", " << row.after << " s later");
        tv::Mixer mixer;
        const float held = mixer.limit(row.peak);
        EXPECT_LE(std::abs(held), 0.89f + 1e-4f);
        float last = held;
        const int samples = int(row.after * tv::Mixer::kRate);
        for (int i = 0; i < samples; ++i) last = mixer.limit(row.quiet);
        EXPECT_GE(last, row.lo);
        EXPECT_LE(last, row.hi);
    }
}
