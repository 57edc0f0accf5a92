// The transformation controller: level set-up, the six transformations
// with their flags, clips, panels, log lines, timing and landing pose, and
// presses that must change nothing.
#include <glm/gtc/quaternion.hpp>

#include "PlayerLevel.h"
#include "platform/sound/Audio.h"

namespace {

using tv::Quat;
using tv::Vec3;

// Compares by straight-line distance against an absolute tolerance of 1e-3 units and prints both
// points when it fails. The check is non-fatal, so a test goes on to report its other mismatches.
void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_LT(glm::distance(a, b), 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                          << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}
// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. For unit quaternions the limit allows about half a degree: acos(0.99999) is 0.0045 rad,
// and the turn is twice that.
void expectSameTurn(Quat a, Quat b, const char* what) {
    EXPECT_GT(std::abs(glm::dot(a, b)), 1 - 1e-5f) << what;
}

// Each flag is compared with its expected value, so a flag left over from the previous form fails
// just as a missing one does.
void expectOnlyFlag(PlayerLevel& level, Form form) {
    auto flags = level.controller().formFlags();
    EXPECT_EQ(flags.robot, form == Form::Robot);
    EXPECT_EQ(flags.bus, form == Form::Bus);
    EXPECT_EQ(flags.flight, form == Form::Flight);
}

// The settled form: its object and camera alone, no model, and its panels.
void expectSettled(PlayerLevel& level, Form form) {
    SCOPED_TRACE(std::string("settled in ") + nameOf(form));
    expectOnlyFlag(level, form);
    for (Form other : kForms) {
        EXPECT_EQ(level.shown(partsOf(other).object), other == form) << partsOf(other).object;
        EXPECT_EQ(level.shown(partsOf(other).camera), other == form) << partsOf(other).camera;
        EXPECT_FALSE(level.shown(partsOf(other).model)) << partsOf(other).model;
    }
    EXPECT_TRUE(level.shown("/Panels/CommonUI"));
    // Robot and flight share this panel, so the condition is "not the bus" rather than a single
    // form.
    EXPECT_EQ(level.shown("/Panels/RoboWalkUI"), form != Form::Bus);
    EXPECT_EQ(level.shown("/Panels/Mobile_UI"), form == Form::Bus);
    EXPECT_EQ(level.shown("/Panels/Mobiledrag"), form == Form::Bus);
    EXPECT_EQ(level.shown("/Panels/Up"), form == Form::Flight);
    EXPECT_EQ(level.shown("/Panels/down"), form == Form::Flight);
    EXPECT_EQ(level.shown("/Panels/CameraButton"), form == Form::Bus);
}

TEST(LevelSetUp, StartsAsTheRobotOnFoot) {
    PlayerLevel level;
    level.load();
    expectOnlyFlag(level, Form::Robot);
    EXPECT_TRUE(level.shown("/WalkingRobot"));
    EXPECT_TRUE(level.shown("/WalkRobotCamera"));
    for (const char* hidden :
         {"/Bus", "/VehCamera", "/Sky/Aircroftcontroller", "/Aircroftcamera", "/Panels/Mobile_UI",
          "/Panels/Mobiledrag", "/Panels/Up", "/Panels/down"})
        EXPECT_FALSE(level.shown(hidden)) << hidden;
    EXPECT_TRUE(level.shown("/Panels/CommonUI"));
    EXPECT_TRUE(level.shown("/Panels/RoboWalkUI"));
    // No sequence at the start: the models stay as the scene has them.
    for (Form form : kForms) EXPECT_FALSE(level.clips(partsOf(form).model).isPlaying());
    EXPECT_EQ(TorvaneVehicleControlsSwitch::Instance.tryGet(), &level.controller());
    // The whole log must be empty, so set-up may print neither messages nor errors.
    EXPECT_TRUE(level.f.log().lines().empty());
}

// The missile reaches the controller through Instance: never one whose
// scene is gone.
TEST(LevelSetUp, InstanceLastsAsLongAsItsScene) {
    {
        PlayerLevel level;
        level.load();
        ASSERT_TRUE(TorvaneVehicleControlsSwitch::Instance.alive());
        // Loading a scene without the controller must clear Instance, and loading the level again
        // must set it to the new controller. Leaving the block then destroys the level itself,
        // which has to clear it once more.
        level.f.load(R"({"objects": []})", "Menu");
        EXPECT_FALSE(TorvaneVehicleControlsSwitch::Instance.isSet());
        level.load();
        EXPECT_EQ(TorvaneVehicleControlsSwitch::Instance.tryGet(), &level.controller());
    }
    EXPECT_FALSE(TorvaneVehicleControlsSwitch::Instance.isSet());
}

// An empty optional means the key is not written at all, which exercises the default. That is
// different from a stored 0.
struct StoredSettings {
    std::optional<int> soundValue, controll;
    float volume;
    int controllAfter;
};

class LevelSettings : public ::testing::TestWithParam<StoredSettings> {};

TEST_P(LevelSettings, SoundSwitchAndControlScheme) {
    const StoredSettings& c = GetParam();
    PlayerLevel level;
    // Both keys have to be in the store before load(), because the expectations below are about
    // what loading makes of them.
    if (c.soundValue) level.f.store().setInt("SoundValue", *c.soundValue);
    if (c.controll) level.f.store().setInt("Controll", *c.controll);
    level.load();
    // Exact comparison is fine here, since the expected volumes 0 and 1 have exact float values.
    EXPECT_EQ(level.f.engine.audio().volume(), c.volume);
    // Loading must write the key when it is absent, not just act on a default: an empty store ends
    // up holding 1, while a stored 0 stays 0.
    EXPECT_TRUE(level.f.store().has("Controll"));
    EXPECT_EQ(level.f.store().getInt("Controll"), c.controllAfter);
}

// Only a stored 1 turns the sound on. The value 2 is there to show that other non-zero numbers
// count as off, like 0 and a missing key.
INSTANTIATE_TEST_SUITE_P(Stored, LevelSettings,
                         ::testing::Values(StoredSettings{std::nullopt, std::nullopt, 0.0f, 1},
                                           StoredSettings{1, 0, 1.0f, 0},
                                           StoredSettings{0, 1, 0.0f, 1},
                                           StoredSettings{2, std::nullopt, 0.0f, 1}));

// The length is in seconds of engine time from the press to the settled form, and logLines is the
// complete log expected over that span.
struct Transition {
    Form from, to;
    std::vector<std::string> logLines;
    double length;
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// nameOf must return plain words and no from/to pair may be listed twice.
std::string transitionName(const ::testing::TestParamInfo<Transition>& info) {
    return std::string(nameOf(info.param.from)) + "To" + nameOf(info.param.to);
}

class Transformation : public ::testing::TestWithParam<Transition> {};

TEST_P(Transformation, RunsItsSequence) {
    const Transition& c = GetParam();
    FormParts from = partsOf(c.from), to = partsOf(c.to);
    PlayerLevel level;
    level.load();
    level.settleIn(c.from);
    tv::Object& leaving = level.f.obj(from.object);
    // Position and rotation are copied before the press, because every later placement, up to the
    // landing pose, is measured against where the leaving form stood.
    Vec3 standing = leaving.position();
    Quat standingTurn = leaving.rotation();
    // Taken before the press, so the waits below are absolute offsets from it and do not add up
    // rounding from one another.
    double t0 = level.f.engine.time();

    level.press(to.button);
    {
        SCOPED_TRACE("at the press");
        expectOnlyFlag(level, c.to);
        // The whole log is compared, so settleIn must leave it empty. Otherwise a start in flight
        // would still carry the lines printed on the way there.
        EXPECT_EQ(level.f.log().lines(), c.logLines);
        tv::Object& model = level.f.obj(from.model);
        EXPECT_TRUE(model.activeSelf());
        EXPECT_TRUE(level.clips(from.model).isPlaying(from.leavingClip));
        expectNear(model.position(), standing, "leaving model");
        expectSameTurn(model.rotation(), standingTurn, "leaving model");
        // The entering model is already in place at the press although it is still hidden, so it
        // does not jump when it appears.
        expectNear(level.f.obj(to.model).position(), standing, "entering model");
        EXPECT_FALSE(level.shown(to.model));
        // No playable object is visible during the sequence, neither the old form's nor the new
        // one's; only the models stand in for them.
        for (Form form : kForms) EXPECT_FALSE(level.shown(partsOf(form).object));
        EXPECT_EQ(level.shown("/Panels/Up"), c.to == Form::Flight);
        // On the way to the bus or flight this panel is hidden from the press until the end, when
        // expectSettled wants it back in each form. On the way to the robot it stays up
        // throughout.
        EXPECT_EQ(level.shown("/Panels/CommonUI"), c.to == Form::Robot);
    }

    level.runUntil(t0, 0.5);
    {
        SCOPED_TRACE("half way");
        EXPECT_TRUE(level.shown(to.model));
        EXPECT_TRUE(level.clips(to.model).isPlaying(to.enteringClip));
        EXPECT_EQ(level.shown("/Panels/CommonUI"), c.to == Form::Robot);
    }

    // For a 1.5 s sequence this stops at 1.48 s, which pins the final switch to the last moment
    // instead of merely some time before the end.
    level.runUntil(t0, c.length - 0.02);
    {
        SCOPED_TRACE("just before the last step");
        for (Form form : kForms) EXPECT_FALSE(level.shown(partsOf(form).object));
        EXPECT_TRUE(level.shown(from.camera));  // the old view until the switch
        EXPECT_EQ(level.shown("/Panels/CommonUI"), c.to == Form::Robot);
    }

    level.runUntil(t0, c.length);
    expectSettled(level, c.to);
    tv::Object& landed = level.f.obj(to.object);
    switch (c.to) {
        case Form::Bus:
            // The bus lands three units higher on the world's vertical axis: from (10, 0, 4) it
            // would go to (10, 3, 4).
            expectNear(landed.position(), standing + Vec3(0, 3, 0), "bus");
            break;
        case Form::Flight: {
            tv::Object& model = level.f.obj(to.model);
            // The lift is applied to local coordinates, so a tilted parent tilts it too. With
            // /Sky's up at (0, 0.8, 0.6), the craft would move by (0, 2.4, 1.8) in the world.
            expectNear(landed.localPosition(), model.localPosition() + Vec3(0, 3, 0), "craft");
            // Three units up along the craft's parent's own vertical axis.
            expectNear(landed.position(), standing + level.f.obj("/Sky").up() * 3.0f, "craft");
            break;
        }
        case Form::Robot:
            expectNear(landed.position(), standing, "robot");
            break;
    }
    expectSameTurn(landed.rotation(), standingTurn, "landing");
    EXPECT_EQ(level.f.log().lines(), c.logLines);  // nothing more, no engine errors
}

// The lines are matched character by character, so their spelling and spacing are part of what is
// expected.
const std::vector<std::string> kBusLines = {"Busbuttion....", "Bus Heare"};

// These are all six ordered pairs of the three forms. Sequences into the bus or flight take 1.5 s
// and log something; those into the robot take 1.0 s and log nothing. Flight logs a second line
// only when it is entered from the bus.
INSTANTIATE_TEST_SUITE_P(
    EveryTransition, Transformation,
    ::testing::Values(Transition{Form::Robot, Form::Bus, kBusLines, 1.5},
                      Transition{Form::Flight, Form::Bus, kBusLines, 1.5},
                      Transition{Form::Robot, Form::Flight, {"called here"}, 1.5},
                      Transition{
                          Form::Bus, Form::Flight, {"called here", " Bus outcalled here"}, 1.5},
                      Transition{Form::Bus, Form::Robot, {}, 1.0},
                      Transition{Form::Flight, Form::Robot, {}, 1.0}),
    transitionName);

struct Snapshot {
    std::vector<std::pair<std::string, bool>> active;
    std::vector<std::string> clips;
    std::vector<std::string> logLines;
    // The defaulted comparison covers each field, so anything added to the struct is automatically
    // part of the "nothing changed" checks.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(PlayerLevel& level) {
    Snapshot s{level.activeFlags(), {}, level.f.log().lines()};
    for (Form form : kForms) {
        tv::ClipPlayer& a = level.clips(partsOf(form).model);
        // The play time is included so that a restarted clip shows up even when its name is the
        // same. Two snapshots match in mid-sequence only if no frame runs between them.
        s.clips.push_back(a.current() + "@" + std::to_string(a.playTime()));
    }
    return s;
}

class OwnButton : public ::testing::TestWithParam<Form> {};

// Settled in a form, its own button does nothing at all.
TEST_P(OwnButton, DoesNothingInThatForm) {
    PlayerLevel level;
    level.load();
    level.settleIn(GetParam());
    Snapshot before = snapshot(level);
    level.press(partsOf(GetParam()).button);
    EXPECT_EQ(snapshot(level), before);
    // The snapshot catches an immediate change; waiting 2 s, longer than the longest sequence,
    // also catches one that was merely scheduled.
    level.runUntil(level.f.engine.time(), 2.0);
    expectSettled(level, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Forms, OwnButton, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

struct MidSequencePress {
    Form from, to;
    Form pressed;
    double at;
};

class PressDuringSequence : public ::testing::TestWithParam<MidSequencePress> {};

// While a sequence runs every form button is ignored (the entering form's
// own, and the others too), and the sequence ends as if alone.
TEST_P(PressDuringSequence, IsIgnored) {
    const MidSequencePress& c = GetParam();
    PlayerLevel level;
    level.load();
    level.settleIn(c.from);
    double t0 = level.f.engine.time();
    level.press(partsOf(c.to).button);
    level.runUntil(t0, c.at);
    Snapshot before = snapshot(level);
    level.press(partsOf(c.pressed).button);
    EXPECT_EQ(snapshot(level), before);
    expectOnlyFlag(level, c.to);
    // The end time still counts from the first press. A press at 1.4 s that restarted a 1.5 s
    // sequence would finish at 2.9 s and fail here.
    level.runUntil(t0, c.to == Form::Robot ? 1.0 : 1.5);
    expectSettled(level, c.to);

    // Once settled, the buttons work again.
    level.press(partsOf(c.pressed == c.to ? c.from : c.pressed).button);
    level.runUntil(level.f.engine.time(), 2.0);
    // When the pressed button was the entering form's own, it would now do nothing, so the way
    // back to the starting form is tried instead.
    expectSettled(level, c.pressed == c.to ? c.from : c.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressDuringSequence,
    ::testing::Values(MidSequencePress{Form::Robot, Form::Bus, Form::Bus, 0.2},
                      MidSequencePress{Form::Robot, Form::Bus, Form::Robot, 0.2},
                      MidSequencePress{Form::Robot, Form::Bus, Form::Flight, 1.4},
                      MidSequencePress{Form::Bus, Form::Flight, Form::Flight, 1.0},
                      MidSequencePress{Form::Bus, Form::Flight, Form::Robot, 0.6},
                      MidSequencePress{Form::Flight, Form::Robot, Form::Bus, 0.9},
                      MidSequencePress{Form::Flight, Form::Robot, Form::Robot, 0.5}));

// Paused, a sequence stands still and goes on with the game.
TEST(Transformation, WaitsWhilePaused) {
    PlayerLevel level;
    level.load();
    double t0 = level.f.engine.time();
    level.press("BusBtn");
    level.runUntil(t0, 0.75);
    level.f.engine.setTimeScale(0);
    level.f.runSeconds(3.0f);
    // Had the sequence counted the paused time, it would stand at 3.75 s, well past its 1.5 s end,
    // and the bus would be out.
    EXPECT_FALSE(level.shown("/Bus"));
    level.f.engine.setTimeScale(1);
    // This still measures from the original t0, which works because engine time does not advance
    // at time scale 0: 0.75 s of the sequence remain.
    level.runUntil(t0, 1.5);
    expectSettled(level, Form::Bus);
}

}  // namespace
