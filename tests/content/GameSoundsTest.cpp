// The game's sounds (content/sounds.json): every one loads and is heard for
// its length, the engine's button and music sounds are among them, and the
// engine counts what is played by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sound/Audio.h"
#include "platform/sound/SoundBank.h"
#include "state/SoundNames.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

constexpr int kRate = 8000;

float loudest(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    return m;
}

// The game's bank: every sound loads, sounds for its length, and the sounds
// the engine plays for buttons and music are there.
TEST(GameSounds, EveryOneLoadsAndIsHeard) {
    EngineFixture f;
    const SoundBank& bank = f.engine.audio().bank();
    EXPECT_TRUE(f.engineErrors().empty()) << f.engineErrors()[0];
    ASSERT_FALSE(bank.empty());
    EXPECT_NE(bank.find(bank.buttonSound()), nullptr);
    EXPECT_NE(bank.find(bank.musicSound()), nullptr);
    for (auto& [name, sound] : bank.sounds()) {
        std::vector<float> v = synthesize(sound, kRate);
        EXPECT_EQ(v.size(), static_cast<size_t>(sound.length * kRate)) << name;
        EXPECT_NEAR(loudest(v), sound.peak, 1e-3) << name;
    }
}

// The names the game plays at its moments are all in the bank.
TEST(GameSounds, EverySoundTheGamePlaysIsInTheBank) {
    EngineFixture f;
    for (const char* name : sounds::kAll)
        EXPECT_NE(f.engine.audio().bank().find(name), nullptr) << name;
}

TEST(GameSounds, PlaysAreCountedAndAnUnknownNameIsReportedOnce) {
    EngineFixture f;
    for (int i = 0; i < 3; ++i) f.engine.audio().play("explosion");
    f.engine.audio().playButton();
    f.engine.audio().play("kazoo");
    f.engine.audio().play("kazoo");
    EXPECT_EQ(f.engine.audio().played("explosion"), 3);
    EXPECT_EQ(f.engine.audio().played(f.engine.audio().bank().buttonSound()), 1);
    EXPECT_EQ(f.engine.audio().played("kazoo"), 2);
    EXPECT_EQ(f.engine.audio().played("gun"), 0);
    ASSERT_EQ(f.engineErrors().size(), 1u);
    EXPECT_EQ(f.engineErrors()[0],
              "engine: no sound 'kazoo' in " + f.engine.options().contentDir + "/sounds.json");
}

}  // namespace
