// The engine loop of a form: its pitch and gain climb with the form's
// speed, and it falls silent when the form is folded away or the game
// pauses.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/physics/RigidBody.h"
#include "platform/sound/Audio.h"
#include "support/Fixture.h"

namespace {

const char* kScene = R"({"objects": [
    {"name": "Bus", "position": [0, 50, 0], "components": [
        {"type": "RigidBody", "mass": 1, "useGravity": false},
        {"type": "BoxCollider", "size": [1, 1, 1]},
        {"type": "EngineSound", "sound": "engine-bus", "idleRate": 0.7, "topRate": 2.0,
         "topSpeed": 30, "idleGain": 0.3, "topGain": 0.6}]}]})";

struct Bus {
    EngineFixture f;
    Bus() {
        f.registerComponents(registerPlayerComponents);
        f.load(kScene);
        f.frame();
    }
    tv::Audio::Loop at(float speed) {
        f.comp<tv::RigidBody>("/Bus").setVelocity({speed, 0, 0});
        f.frame();
        return f.engine.audio().loops().at("engine-bus");
    }
};

}  // namespace

TEST(EngineSound, PitchAndGainFollowTheSpeed) {
    Bus bus;
    const tv::Audio::Loop standing = bus.at(0);
    EXPECT_FLOAT_EQ(standing.rate, 0.7f);
    EXPECT_FLOAT_EQ(standing.gain, 0.3f);
    const tv::Audio::Loop half = bus.at(15);
    EXPECT_NEAR(half.rate, 1.35f, 0.05f);
    const tv::Audio::Loop flat = bus.at(60);  // beyond the top speed: held there
    EXPECT_FLOAT_EQ(flat.rate, 2.0f);
    EXPECT_FLOAT_EQ(flat.gain, 0.6f);
    EXPECT_EQ(bus.f.engine.audio().played("engine-bus"), 1);  // one start, however it changes
}

TEST(EngineSound, SilentWhenFoldedAwayOrPaused) {
    Bus bus;
    bus.at(10);
    bus.f.engine.setTimeScale(0);
    bus.f.frame();
    EXPECT_EQ(bus.f.engine.audio().loops().at("engine-bus").gain, 0.0f);
    bus.f.engine.setTimeScale(1);
    EXPECT_GT(bus.at(10).gain, 0.0f);
    bus.f.obj("/Bus").setActive(false);
    EXPECT_EQ(bus.f.engine.audio().loops().at("engine-bus").gain, 0.0f);
}
