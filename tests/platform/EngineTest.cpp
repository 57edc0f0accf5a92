// The engine's contract: frame order, deferred calls, routines, starts of
// late-shown objects, missing references, time scale, scene loading, and
// class-wide values and references that outlive their engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/EngineInternals.h"
#include "platform/ui/Input.h"
#include "platform/ui/Tween.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

// Writes every hook it gets to the log as "<name>.<hook>".
class Probe : public Component {
  public:
    static void describe(Schema<Probe>& s) {
        s.field("label", &Probe::label)
            .field("other", &Probe::other)
            .op("Ping", &Probe::Ping)
            .op("Chain", &Probe::Chain)
            .op("Hide", &Probe::Hide)
            .op("Say", &Probe::Say);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        if (logFrames) note("update");
    }
    void lateUpdate() override {
        if (logFrames) note("lateUpdate");
    }
    void onGui(const GuiEvent& e) override {
        if (!logFrames) return;
        note(e.type == GuiEvent::Type::Arrange   ? "gui.arrange"
             : e.type == GuiEvent::Type::Repaint ? "gui.repaint"
                                                 : "gui.input");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onTriggerEnter(const TriggerHit&) override { note("onTriggerEnter"); }
    bool wantsPointer() const override { return true; }
    void onPointerDown(const Pointer&) override { note("onPointerDown"); }

    void Ping() { note("Ping"); }
    void Chain() {
        note("Chain");
        invoke("Chain", 0);
    }
    void Hide() { object().setActive(false); }
    void Say(std::string s) { note("Say " + s); }
    // With watch set, each line also says what the frame's input and the
    // object `other` look like at that moment.
    void note(const std::string& what) {
        std::string seen;
        if (watch && input().keyDown("Escape")) seen += " key";
        if (watch && other) seen += " x=" + std::to_string(static_cast<int>(other->position().x));
        log().write(label + "." + what + seen);
    }

    // The text is taken by value because the routine goes on after its caller has returned; a
    // reference to a temporary would be dead after the wait.
    Routine waitThenNote(float seconds, std::string what) {
        note(what + " begins");
        co_await wait(seconds);
        note(what + " ends");
    }
    Routine untilEndOfFrame() {
        co_await endOfFrame();
        note("endOfFrame");
    }
    // Uses a missing reference after an effect that must stay.
    Routine failing() {
        note("before");
        // With the reference unset this throws, so "after" is never logged while "before" stays.
        other.get();
        note("after");
        // Makes the body a coroutine, since it has no co_await of its own.
        co_return;
    }

    std::string label = "p";
    ObjectRef other;
    bool logFrames = false;
    bool watch = false;
};

class EngineTest : public ::testing::Test {
  protected:
    // A scene that names Probe can only load once the class is registered, so this happens before
    // any test body runs.
    EngineTest() { f.engine.registry().add<Probe>("Probe"); }
    Probe& probe(const std::string& path = "/A") { return f.comp<Probe>(path); }
    std::vector<std::string> lines() { return f.log().lines(); }
    EngineFixture f;
};

TEST_F(EngineTest, SceneLoadWakesInFileOrderThenStartsAllBeforeTheFirstFrame) {
    f.load(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "h"}]},
        {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
    // awake and onEnable come as a pair for each component, but no start runs until the last
    // object has woken. The hidden object gets none of the three.
    EXPECT_EQ(lines(), (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable",
                                                 "a.start", "b.start"}));
}

// One frame with work waiting for every step of the frame: each step leaves
// a line, and the lines come in the order of the steps.
TEST(EngineFrame, RunsEveryStepInOrder) {
    EngineFixture f(EngineOptions{TORVANE_SOURCE_DIR "/tests/platform"});
    f.engine.registry().add<Probe>("Probe");
    f.load(R"({"objects": [
        {"name": "Ui", "components": [{"type": "Canvas"}], "children": [
          {"name": "A", "position": [100, 100, 0],
           "components": [{"type": "Image"}, {"type": "Probe", "label": "a", "other": "/Mover"}]}]},
        {"name": "Ring", "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true},
                                        {"type": "Probe", "label": "ring"}]},
        {"name": "Craft", "components": [{"type": "RigidBody", "useGravity": false},
                                         {"type": "BoxCollider"}]},
        {"name": "Mover", "components": [{"type": "ClipPlayer", "playOnStart": "Slide", "clips": [
          {"name": "Slide", "length": 1, "loop": false, "tracks": [
            {"position": [[0, 0, 0, 0], [1, 50, 0, 0]]}]}]}]},
        {"name": "Doomed", "components": [{"type": "Probe", "label": "doomed"}]}]})");
    Probe& a = f.comp<Probe>("/Ui/A");
    Probe& doomed = f.comp<Probe>("/Doomed");
    // 3: a delayed destroy, a deferred call and a routine, all due now.
    f.engine.destroy(doomed.object().ref(), 0.01f);
    a.invoke("Ping", 0);
    a.startRoutine(a.waitThenNote(0, "wait"));
    // 10: a routine waiting for the end of the frame.
    a.startRoutine(a.untilEndOfFrame());
    // 4: a component that has not started.
    Probe* late = f.engine.createObject("Late").add<Probe>();
    late->label = "late";
    // 6: a tween takes Mover to x = 100 at once; then its clip, 0.02 s in,
    // puts it at x = 1.
    f.engine.tweens().move(f.obj("/Mover").ref(), Vec3(100, 0, 0)).duration(0.001f).start();
    // 9: the front end's drawing.
    f.engine.renderHook = [&] { f.log().write("render"); };
    // 13: a scene load requested during the frame.
    a.loadScene("Second");  // its T has a Probe labelled "second"
    f.engine.onSceneLoaded = [&](const std::string& name) {
        f.log().write("loaded " + name + (f.input().keyDown("Escape") ? " key" : ""));
    };
    // 1 and 8: a press on A, and a key (two input events, two input passes);
    // 12: both are gone by the load.
    f.input().pushPointer({0, PointerEvent::Kind::Down, {100, 100}});
    f.input().pressKey("Escape");
    a.logFrames = true;
    a.watch = true;
    doomed.watch = true;
    f.log().clearLines();
    f.frame(Engine::kFixedStep);  // 2: one fixed step, in which Craft enters Ring
    // Each line with the step that writes it. "key": the Escape press is
    // still this frame's; "x=": where Mover is.
    const std::pair<int, const char*> want[] = {
        {1, "a.onPointerDown key x=0"},
        {2, "ring.onTriggerEnter"},
        {3, "doomed.onDisable key"},
        {3, "a.Ping key x=0"},
        {3, "a.wait ends key x=0"},
        {4, "late.start"},
        {5, "a.update key x=0"},
        {7, "a.lateUpdate key x=1"},  // 6 ran: tween, then clip
        {8, "a.gui.arrange key x=1"},
        {8, "a.gui.repaint key x=1"},
        {8, "a.gui.input key x=1"},
        {8, "a.gui.input key x=1"},
        {9, "render"},
        {10, "a.endOfFrame key x=1"},
        {11, "doomed.onDestroy key"},
        // 12 ran: from here on the press is gone.
        {13, "a.onDisable x=1"},
        {13, "ring.onDisable"},
        {13, "late.onDisable"},
        {13, "a.onDestroy x=1"},
        {13, "ring.onDestroy"},
        {13, "late.onDestroy"},
        {13, "second.awake"},
        {13, "second.onEnable"},
        {13, "second.start"},
        {13, "loaded Second"},
    };
    std::vector<std::string> lines;
    for (auto& [step, line] : want) lines.push_back(line);
    EXPECT_EQ(f.log().lines(), lines);
}

TEST_F(EngineTest, DeferredCallsRunOnInactiveObjectsAndInDueOrder) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
    Probe& p = probe();
    // Queued first but due last, so the log tells due order from the order of the calls.
    p.invoke("Say", 0.5f);
    p.invoke("Ping", 0.25f);
    p.object().setActive(false);
    f.log().clearLines();
    // 0.2 s is short of both delays; the further 0.4 s makes 0.6 s, past 0.25 and 0.5.
    f.runSeconds(0.2f);
    EXPECT_TRUE(lines().empty());
    f.runSeconds(0.4f);
    // Say takes a string, but invoke gave none, so it ran with an empty one and the line ends
    // after the space.
    EXPECT_EQ(lines(), (std::vector<std::string>{"a.Ping", "a.Say "}));
}

TEST_F(EngineTest, DeferredCallDueExactlyAtOneSecondRunsInTheSixtiethFrame) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    probe().invoke("Ping", 1.0f);
    // Sixty steps of 1/60 can add up to slightly less than 1 in floating point. The call must
    // neither slip into the 61st frame nor come early in the 59th.
    f.frames(59);
    EXPECT_EQ(f.log().count("p.Ping"), 0);
    f.frame();
    EXPECT_EQ(f.log().count("p.Ping"), 1);
}

TEST_F(EngineTest, ZeroDelayChainRunsOncePerFrameNotForever) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    probe().invoke("Chain", 0);
    // Each run queues the next one with no delay, and that one has to wait for the next frame:
    // three frames, three runs.
    f.frames(3);
    EXPECT_EQ(f.log().count("p.Chain"), 3);
}

TEST_F(EngineTest, DeferredCallsAreDroppedOnDestroyAndOnSceneLoad) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]},
                           {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
    probe("/A").invoke("Ping", 0.5f);
    probe("/B").invoke("Ping", 0.5f);
    // A loses its call by being destroyed, B by the scene load below. Both calls were due at 0.5
    // s, so the full second run afterwards would show either one if it had been kept.
    f.engine.destroy(f.obj("/A").ref());
    f.frame();
    f.load(R"({"objects": []})", "Other");
    f.runSeconds(1);
    EXPECT_EQ(f.log().count("a.Ping"), 0);
    EXPECT_EQ(f.log().count("b.Ping"), 0);
    EXPECT_EQ(f.log().count("a.onDestroy"), 1);
    EXPECT_EQ(f.log().count("b.onDestroy"), 1);
}

TEST_F(EngineTest, SurvivorsKeepTheirDeferredCallsAcrossLoads) {
    f.load(
        R"({"objects": [{"name": "Boot", "components": [{"type": "Probe", "label": "boot"}]}]})");
    // Must come before the load, which removes the objects that are not marked.
    f.obj("/Boot").markSurvive();
    probe("/Boot").invoke("Ping", 0.5f);
    f.load(R"({"objects": [{"name": "X"}]})", "Next");
    // The call was queued in the old scene and still falls due at its 0.5 s in the new one.
    f.runSeconds(0.6f);
    EXPECT_EQ(f.log().count("boot.Ping"), 1);
    EXPECT_TRUE(f.engine.find("Boot").alive());
}

TEST_F(EngineTest, TimeScaleZeroFreezesTimedWorkWhileFramesGoOn) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    Probe& p = probe();
    p.invoke("Ping", 0.1f);
    // The first part runs here, before time is stopped; only the wait is frozen.
    p.startRoutine(p.waitThenNote(0.1f, "w"));
    f.engine.setTimeScale(0);
    p.logFrames = true;
    f.log().clearLines();
    f.runSeconds(1);
    // Frames still come, 60 for the second, and update runs in each of them although no game time
    // passes.
    EXPECT_EQ(f.log().count("p.update"), 60);
    EXPECT_EQ(f.log().count("p.Ping"), 0);
    EXPECT_EQ(f.log().count("p.w ends"), 0);
    EXPECT_EQ(f.engine.deltaTime(), 0.0f);
    // No frame ran before the scale was set to 0, so the clock has not left its start.
    EXPECT_EQ(f.engine.time(), 0.0);
    f.engine.setTimeScale(1);
    // Both 0.1 s delays begin to count only now and were not lost while time stood still.
    f.runSeconds(0.2f);
    EXPECT_EQ(f.log().count("p.Ping"), 1);
    EXPECT_EQ(f.log().count("p.w ends"), 1);
}

TEST_F(EngineTest, RoutinesStopWhenTheirObjectIsHidden) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    Probe& p = probe();
    p.startRoutine(p.waitThenNote(0.5f, "w"));
    EXPECT_EQ(f.log().count("p.w begins"), 1);  // the first part runs at once
    f.runSeconds(0.25f);
    // Hidden and shown again between two frames. The routine must end at the hiding, not be looked
    // at in the next frame, when the object is active again.
    p.object().setActive(false);
    p.object().setActive(true);
    f.runSeconds(1);
    EXPECT_EQ(f.log().count("p.w ends"), 0);
}

TEST_F(EngineTest, StartRunsBeforeTheFirstUpdateOfAnObjectShownLate) {
    f.load(R"({"objects": [{"name": "A", "active": false, "components": [{"type": "Probe"}]}]})");
    f.frames(5);
    EXPECT_EQ(f.log().count("p.awake"), 0);
    f.obj("/A").setActive(true);
    EXPECT_EQ(lines(), (std::vector<std::string>{"p.awake", "p.onEnable"}));
    probe().logFrames = true;
    f.frame();
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"p.awake", "p.onEnable", "p.start", "p.update",
                                        "p.lateUpdate", "p.gui.arrange", "p.gui.repaint"}));
    f.obj("/A").setActive(false);
    f.obj("/A").setActive(true);
    EXPECT_EQ(f.log().count("p.awake"), 1);
    EXPECT_EQ(f.log().count("p.start"), 1);
    EXPECT_EQ(f.log().count("p.onEnable"), 2);
}

TEST_F(EngineTest, MissingReferenceCutsTheStepShortKeepsEarlierEffectsAndGoesOn) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
                           {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
    Probe& p = probe();
    // The exception does not reach this caller. It ends the routine and becomes an engine error
    // naming the object, the component and the step.
    p.startRoutine(p.failing());
    EXPECT_EQ(f.log().count("p.before"), 1);
    EXPECT_EQ(f.log().count("p.after"), 0);
    ASSERT_EQ(f.engineErrors().size(), 1u);  // this frame's
    EXPECT_NE(f.engineErrors()[0].find("MissingReference in /A (Probe.routine)"),
              std::string::npos);
    // A destroyed target reads as missing too; other components carry on.
    probe("/B").other = f.obj("/A").ref();
    // /B still holds its reference to the removed object, which must now read as missing.
    f.engine.destroy(f.obj("/A").ref());
    f.frame();
    EXPECT_FALSE(probe("/B").other.alive());
    EXPECT_THROW(probe("/B").other.get(), MissingReference);
}

TEST_F(EngineTest, UnknownOperationIsAnErrorNamingComponentAndName) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    // An unknown name here gives false and a logged error, not an exception.
    EXPECT_FALSE(f.engine.callOp(probe(), "Nope"));
    ASSERT_EQ(f.engineErrors().size(), 1u);  // this frame's
    EXPECT_NE(f.engineErrors()[0].find("'Nope' on Probe at /A"), std::string::npos);
    // The empty body is the control: guarded returns true when nothing is thrown, so the false
    // below comes from invoke.
    EXPECT_TRUE(EngineInternals::guarded(f.engine, &probe(), "invoke", [&] {}));
    // The bad name is refused at the call, not a second later when it would have been due.
    EXPECT_FALSE(
        EngineInternals::guarded(f.engine, &probe(), "invoke", [&] { probe().invoke("Nope", 1); }));
}

TEST_F(EngineTest, SceneLoadTakesEffectAtTheEndOfTheFrameAndTheLastRequestWins) {
    // Scenes asked for by name are read from a content directory, so this test needs a fixture of
    // its own with that directory set.
    EngineFixture g(EngineOptions{TORVANE_SOURCE_DIR "/tests/platform"});
    g.engine.registry().add<Probe>("Probe");
    ASSERT_TRUE(g.engine.loadSceneNow("First"));
    g.engine.loadScene("Second");
    g.engine.loadScene("Third");
    // A request only takes effect when the frame ends, so the old scene is still the active one
    // here.
    EXPECT_EQ(g.engine.activeSceneName(), "First");
    g.frame();
    EXPECT_EQ(g.engine.activeSceneName(), "Third");
    // The request that was replaced must not have loaded and then been thrown away: none of its
    // objects woke.
    EXPECT_EQ(g.log().count("second.awake"), 0);
    // An unknown scene is an error and nothing changes.
    g.engine.loadScene("NoSuchScene");
    g.frame();
    EXPECT_EQ(g.engine.activeSceneName(), "Third");
    EXPECT_EQ(g.log().countPrefix("engine: unknown scene 'NoSuchScene'"), 1);
    // The failed request must leave the objects of the current scene in place.
    EXPECT_TRUE(g.engine.find("T").alive());
}

TEST_F(EngineTest, LookUpsFindActiveObjectsOnly) {
    f.load(R"({"objects": [
        {"name": "X", "tag": "enemy", "active": false},
        {"name": "Parent", "children": [{"name": "X", "tag": "enemy"}]}]})");
    // The first X in the file is inactive, so the search passes over it and finds the later one.
    EXPECT_EQ(f.engine.find("X")->path(), "/Parent/X");
    EXPECT_EQ(f.engine.findWithTag("enemy")->path(), "/Parent/X");
    // The child's own flag does not change; hiding the parent is enough to take it out of both
    // look-ups.
    f.obj("/Parent").setActive(false);
    EXPECT_FALSE(f.engine.find("X").alive());
    // A search without a result gives a reference that reaches nothing, and the exception comes
    // when it is used.
    EXPECT_THROW(f.engine.findWithTag("enemy").get(), MissingReference);
}

TEST_F(EngineTest, DestroyAfterADelayRemovesAtTheEndOfThatFrame) {
    f.load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    ObjectRef a = f.obj("/A").ref();
    f.engine.destroy(a, 0.5f);
    // 0.45 s is short of the delay, and the next 0.1 s brings it to 0.55 s, past 0.5.
    f.runSeconds(0.45f);
    EXPECT_TRUE(a.alive());
    f.runSeconds(0.1f);
    EXPECT_FALSE(a.alive());
    EXPECT_EQ(f.log().count("p.onDestroy"), 1);
}

TEST_F(EngineTest, TemplatesAreCopiedAtAPlaceAndComeToLife) {
    f.load(R"({"objects": []})");
    // "./Tip" starts from the object that holds the component, so each copy finds its own Tip
    // wherever it is placed.
    f.addTemplate("Shot", R"({"name": "Shot", "tag": "PlayerBullet",
        "components": [{"type": "Probe", "label": "shot", "other": "./Tip"}],
        "children": [{"name": "Tip", "position": [0, 0, 1]}]})");
    ObjectRef s = f.engine.instantiate({"Shot"}, {1, 2, 3}, quatFromEuler({0, 90, 0}));
    ASSERT_TRUE(s.alive());
    EXPECT_EQ(f.log().count("shot.awake"), 1);
    // The copied component must point at the copied child, with its reference already resolved.
    Object& tip = s->get<Probe>()->other.get();
    // The tip sits one unit along z in the template. Turned, that is (1, 0, 0), and with the copy
    // at (1, 2, 3) it lands at (2, 2, 3).
    EXPECT_NEAR(tip.position().x, 2, 1e-5);  // turned 90°: +z becomes +x
    EXPECT_NEAR(tip.position().z, 3, 1e-5);
    // An unset template reference throws, while a name that is not known gives a dead reference
    // and one logged error. That is why the count below is 1, not 2.
    EXPECT_THROW(f.engine.instantiate({}, {}, {}), MissingReference);
    EXPECT_FALSE(f.engine.instantiate({"NoSuch"}, {}, {}).alive());
    EXPECT_EQ(f.log().countPrefix("engine: "), 1);
}

// Keeps the last of its kind to start, and a count, class-wide.
class Keeper : public Component {
  public:
    static inline Ref<Keeper> last;
    static inline int started = 0;
    // Differs from the "fresh" given in describe, so the test can see that registering the class
    // writes the value.
    static inline std::string note = "unset";
    // These statics belong to the program, not to an engine. Naming them here with a starting
    // value lets the engine reset them, so one game's values do not leak into the next.
    static void describe(Schema<Keeper>& s) {
        s.classWide(&Keeper::last, {})
            .classWide(&Keeper::started, 0)
            .classWide(&Keeper::note, "fresh");
    }
    void start() override {
        last = Ref<Keeper>(this);
        ++started;
        note = "started";
    }
};

constexpr const char* kKeeperScene = R"({"objects": [{"name": "K", "components": [
    {"type": "Keeper"}]}]})";

TEST(EngineLifetime, ClassWideValuesStartFreshAndARefIntoAGoneEngineIsMissing) {
    // Declared outside the block so that both outlive the engine they point into.
    Ref<Keeper> kept;
    ObjectRef keptObject;
    {
        EngineFixture f;
        f.engine.registry().add<Keeper>("Keeper");
        EXPECT_EQ(Keeper::note, "fresh");  // set when the engine learns the class
        ASSERT_TRUE(f.load(kKeeperScene));
        ASSERT_TRUE(Keeper::last.alive());
        EXPECT_EQ(Keeper::started, 1);
        kept = Keeper::last;
        keptObject = kept.object();
    }
    // The engine put its class-wide values back as it went.
    EXPECT_FALSE(Keeper::last.isSet());
    EXPECT_EQ(Keeper::started, 0);
    EXPECT_EQ(Keeper::note, "fresh");
    // A handle kept from it still says it was set, and reaches nothing.
    EXPECT_TRUE(keptObject.isSet());
    // isSet tells whether the reference was ever given a target, alive whether it can still be
    // reached; after the engine is gone the two differ.
    EXPECT_FALSE(keptObject.alive());
    EXPECT_EQ(keptObject.tryGet(), nullptr);
    EXPECT_FALSE(kept.alive());
    // Written out rather than with EXPECT_THROW, because the message is checked too.
    try {
        keptObject.get();
        ADD_FAILURE() << "a reference into a destroyed engine was used";
    } catch (const MissingReference& e) {
        EXPECT_STREQ(e.what(), "its engine was destroyed");
    }
    // A second engine hands out the same first slot and generation: the old
    // handle must not find the new object there.
    EngineFixture g;
    g.engine.registry().add<Keeper>("Keeper");
    ASSERT_TRUE(g.load(kKeeperScene));
    ASSERT_TRUE(Keeper::last.alive());
    // The two handles are equal, which proves that the handle alone cannot tell the engines apart.
    // The checks after this one show that the old references still reach nothing.
    EXPECT_EQ(Keeper::last.object().handle(), keptObject.handle());
    EXPECT_FALSE(keptObject.alive());
    EXPECT_FALSE(kept.alive());
    // One, not two: the count began again from 0 with the new engine.
    EXPECT_EQ(Keeper::started, 1);
}

// Focus loss is an event for the game: every active, enabled component
// hears it, a hidden or disabled one does not, and a failure is one step's.
class FocusProbe : public Component {
  public:
    static void describe(Schema<FocusProbe>& s) { s.field("fails", &FocusProbe::fails); }
    void onFocusLost() override {
        // Logged before the throw, so the component that fails is counted as well.
        log().write(object().name() + " lost the focus");
        if (fails) throw MissingReference("reference is not set");
    }
    bool fails = false;
};

TEST(EngineFocus, LosingTheFocusTellsEveryActiveComponent) {
    EngineFixture f;
    f.engine.registry().add<FocusProbe>("FocusProbe");
    // The failing component comes first in the scene, so a pass that stopped at the failure would
    // never reach B.
    ASSERT_TRUE(f.load(R"({"objects": [
        {"name": "A", "components": [{"type": "FocusProbe", "fails": true}]},
        {"name": "B", "components": [{"type": "FocusProbe"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "FocusProbe"}]}]})"));
    f.frame();
    f.engine.focusLost();
    EXPECT_EQ(f.log().count("A lost the focus"), 1);
    EXPECT_EQ(f.log().count("B lost the focus"), 1);
    EXPECT_EQ(f.log().count("Hidden lost the focus"), 0);
    // One failure gives one error, and the message names the hook it came from.
    ASSERT_EQ(f.engineErrors().size(), 1u);
    EXPECT_NE(f.engineErrors()[0].find("(FocusProbe.onFocusLost)"), std::string::npos)
        << f.engineErrors()[0];
}

}  // namespace

namespace {

// Takes only update, and throws from it when told to.
class Ticker : public Component {
  public:
    static void describe(Schema<Ticker>& s) { s.field("label", &Ticker::label); }
    // Writes its line first, so the failing one still shows its place in the order. It throws an
    // ordinary runtime_error, not the engine's MissingReference.
    void update() override {
        log().write(label + ".update");
        if (label == "bad") throw std::runtime_error("broken");
    }
    std::string label = "t";
};

// Takes no per-frame hook at all.
class Still : public Component {
  public:
    static void describe(Schema<Still>&) {}
};

}  // namespace

// Per-frame hooks run in creation order whatever was removed or added
// before: with most components of a big scene removed, the rest keep their
// order, a component added at run time comes last, a failing update is
// logged and the next one still runs, and the lateUpdate and GUI passes
// skip classes that have no such hook.
TEST(EngineHookOrder, SurvivesRemovalsAndAdditions) {
    EngineFixture f;
    f.engine.registry().add<Probe>("Probe");
    f.engine.registry().add<Ticker>("Ticker");
    f.engine.registry().add<Still>("Still");
    std::string objects;
    for (int i = 0; i < 40; ++i) {
        std::string type = i % 3 == 0 || i == 20 ? "Ticker" : i % 3 == 1 ? "Still" : "Probe";
        std::string label = i == 20 ? "bad" : "n" + std::to_string(i);
        objects += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) +
                   R"(", "components": [{"type": ")" + type + R"(")" +
                   (type == "Still" ? "" : R"(, "label": ")" + label + "\"") + "}]}";
    }
    ASSERT_TRUE(f.load(R"({"objects": [)" + objects + "]}"));
    for (int i = 0; i < 40; ++i)
        if (auto* p = f.obj("/O" + std::to_string(i)).get<Probe>()) p->logFrames = true;
    // Remove all but every fifth object (and the failing one).
    for (int i = 0; i < 40; ++i)
        if (i % 5 != 0 && i != 20) f.engine.destroy(f.obj("/O" + std::to_string(i)).ref());
    f.frame();
    f.obj("/O10").add<Ticker>()->label = "late";
    f.engine.destroy(f.obj("/O30").ref());  // a removal after the lists were compacted
    f.frame();
    f.log().clearLines();
    f.frame();

    std::vector<std::string> updates, lates;
    for (const std::string& l : f.log().lines()) {
        if (l.ends_with(".update")) updates.push_back(l);
        if (l.ends_with(".lateUpdate")) lates.push_back(l);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"n0.update", "n5.update", "n15.update",
                                                 "bad.update", "n35.update", "late.update"}));
    EXPECT_EQ(lates, (std::vector<std::string>{"n5.lateUpdate", "n35.lateUpdate"}));
    ASSERT_EQ(f.engineErrors().size(), 1u);  // this frame's
    EXPECT_NE(f.engineErrors()[0].find("error in /O20 (Ticker.update): broken"), std::string::npos)
        << f.engineErrors()[0];
    EXPECT_EQ(f.log().count("n5.gui.arrange"), 1);
    EXPECT_EQ(f.log().count("n5.gui.repaint"), 1);
}

namespace {

// Looks the scene over while it is being removed.
class Looker : public Component {
  public:
    static void describe(Schema<Looker>&) {}
    // Builds one mark for each name, the name itself if it is found and a dash if not, so "-C-"
    // means that only C was found.
    void onDestroy() override {
        std::string seen;
        for (const char* name : {"B", "C", "D"}) seen += find(name).alive() ? name : "-";
        log().write("saw " + seen);
    }
};

}  // namespace

// The first active and enabled component of a class, in creation order
// across every class it covers, whatever was disabled, hidden, removed or
// added since.
TEST(EngineFindComponent, FirstActiveAndEnabledInCreationOrder) {
    EngineFixture f;
    f.engine.registry().add<Ticker>("Ticker");
    f.engine.registry().add<Still>("Still");
    std::string objects;
    for (int i = 0; i < 24; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) +
                   R"(", "components": [{"type": ")" + (i % 2 ? "Ticker" : "Still") + "\"}]}";
    ASSERT_TRUE(f.load(R"({"objects": [)" + objects + "]}"));
    auto where = [](Component* c) { return c ? c->object().name() : std::string("none"); };
    // The steps build on one another and are not undone. ticker is the object expected for a
    // search by Ticker, any the one expected for a search by the base class, which covers both
    // kinds.
    struct Step {
        std::function<void()> change;
        std::string ticker, any;
    } steps[] = {
        {[] {}, "O1", "O0"},
        {[&] { f.obj("/O0").setActive(false); }, "O1", "O1"},
        {[&] { f.obj("/O1").get<Ticker>()->setEnabled(false); }, "O3", "O2"},
        {[&] {
             // Odd objects hold a Ticker and even ones a Still. With 0 hidden, 1 disabled and 2 to
             // 19 removed, the first ones left are 21 and 20.
             for (int i = 2; i < 20; ++i) f.engine.destroy(f.obj("/O" + std::to_string(i)).ref());
             f.frame();  // removed, and the lists closed up
         },
         "O21", "O20"},
        {[&] { f.obj("/O1").add<Ticker>(); }, "O21", "O20"},  // created last
        {[&] { f.obj("/O1").get<Ticker>()->setEnabled(true); }, "O1", "O1"},
        {[&] {
             // Together with /O0, hidden earlier, and the removed ones, this leaves none of the 24
             // objects active.
             for (const char* o : {"/O1", "/O20", "/O21", "/O22", "/O23"})
                 f.obj(o).setActive(false);
         },
         "none", "none"},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change();
        EXPECT_EQ(where(f.engine.findComponent<Ticker>()), steps[i].ticker) << "step " << i;
        // Searching by the base class must merge the classes by creation order, not finish one
        // class before it starts the next.
        EXPECT_EQ(where(f.engine.findComponent<Component>()), steps[i].any) << "step " << i;
    }
}

// Roots removed together leave the root lists at the end of the removal
// pass; look-ups made while it runs see none of them and touch nothing freed.
// The same for roots marked to survive scene loads (they are on a list of
// their own), and after a scene load too.
TEST(EngineRemoval, RootsRemovedTogetherLeaveInOrder) {
    for (const bool survivors : {false, true}) {
        SCOPED_TRACE(survivors ? "marked to survive" : "in the scene");
        EngineFixture f;
        f.engine.registry().add<Looker>("Looker");
        ASSERT_TRUE(f.load(R"({"objects": [{"name": "A", "components": [{"type": "Looker"}]},
            {"name": "B"}, {"name": "C"}, {"name": "D", "children": [{"name": "Child"}]},
            {"name": "E"}]})"));
        if (survivors)
            for (const char* o : {"/B", "/C", "/D"}) f.obj(o).markSurvive();
        ObjectRef b = f.obj("/B").ref(), d = f.obj("/D").ref();
        for (const char* o : {"/B", "/D", "/A"}) f.engine.destroy(f.obj(o).ref());
        f.frame();
        EXPECT_EQ(f.log().count("saw -C-"), 1) << testing::PrintToString(f.log().lines());
        auto names = [&] {
            std::vector<std::string> left;
            for (Object* o : f.engine.roots()) left.push_back(o->name());
            std::sort(left.begin(), left.end());
            return left;
        };
        EXPECT_EQ(names(), (std::vector<std::string>{"C", "E"}));
        EXPECT_FALSE(b.alive());
        EXPECT_FALSE(d.alive());
        EXPECT_FALSE(f.engine.find("Child").alive());
        EXPECT_FALSE(f.engine.find("B").alive());
        f.load(R"({"objects": [{"name": "F"}]})", "Next");
        EXPECT_EQ(names(), survivors ? (std::vector<std::string>{"C", "F"})
                                     : (std::vector<std::string>{"F"}));
        EXPECT_FALSE(f.engine.find("D").alive());
    }
}

// World values follow every change above an object, however recently they
// were read: each step changes something, then the world position,
// rotation and scale of the deepest object are compared with the locals
// composed from the root down.
TEST(ObjectWorld, FollowsEveryChangeAboveIt) {
    EngineFixture f;
    ASSERT_TRUE(f.load(R"({"objects": [{"name": "A", "position": [1, 2, 3], "children": [
        {"name": "B", "rotation": [0, 90, 0], "scale": [2, 2, 2], "children": [
          {"name": "C", "position": [0, 0, 1]}]}]},
        {"name": "D", "position": [-5, 0, 0], "rotation": [30, 0, 0]}]})"));
    Object& a = f.obj("/A");
    Object& b = f.obj("/A/B");
    Object& c = f.obj("/A/B/C");
    Object& d = f.obj("/D");
    // Works the expected values out from the local ones alone, walking from the object up to its
    // root and putting each ancestor on the left. As loaded, if B adds no offset, C's (0, 0, 1) is
    // doubled to (0, 0, 2), turned to (2, 0, 0) and moved by A to (3, 2, 3).
    auto composed = [](const Object& o) {
        glm::mat4 m(1.0f);
        Quat r(1, 0, 0, 0);
        Vec3 s(1.0f);
        for (const Object* x = &o; x; x = x->parent()) {
            m = glm::translate(glm::mat4(1), x->localPosition()) *
                glm::mat4_cast(x->localRotation()) * glm::scale(glm::mat4(1), x->localScale()) * m;
            r = x->localRotation() * r;
            // A plain product for each axis that leaves rotation out. Once the root has grown it
            // is (3, 1, 1) times (2, 2, 2), or (6, 2, 2).
            s = x->localScale() * s;
        }
        // glm stores matrices by column, and the fourth column holds the translation.
        return std::tuple(Vec3(m[3]), r, s);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"as loaded", [] {}},
        {"the root moves",
         [&] {
             a.setLocalPosition({4, 0, 0});
         }},
        {"the middle turns",
         [&] {
             b.setLocalRotation(angleAxis(45, {1, 0, 0}));
         }},
        {"the root grows",
         [&] {
             a.setLocalScale({3, 1, 1});
         }},
        {"moved under another, staying put", [&] { c.setParent(&d, true); }},
        {"its new parent moves",
         [&] {
             d.setPosition({0, 7, 0});
         }},
        {"back under the middle, as placed", [&] { c.setParent(&b, false); }},
        {"the middle is placed in the world",
         [&] {
             // B hangs under a moved and scaled root, so setPosition has to turn the world place
             // into a local one before C can follow.
             b.setPosition({9, 9, 9});
         }},
        {"made a root", [&] { c.setParent(nullptr, true); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        (void)c.position();  // read before the change
        s.change();
        auto [p, r, sc] = composed(c);
        EXPECT_LT(glm::length(c.position() - p), 1e-4f);
        // A quaternion and its negative are the same rotation, so the dot product of two equal
        // rotations may be near 1 or near -1.
        EXPECT_GT(std::abs(glm::dot(c.rotation(), r)), 1 - 1e-5f);
        EXPECT_LT(glm::length(c.lossyScale() - sc), 1e-5f);
        // The matrix is read separately from position() and has to agree with the same expected
        // place.
        EXPECT_LT(glm::length(Vec3(c.worldMatrix()[3]) - p), 1e-4f);
    }
}
