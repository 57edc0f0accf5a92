// Scripted input: parsing refuses malformed lines with their number, and
// actions reach UI elements, keys, axes and components.
#include <gtest/gtest.h>

#include "platform/run/Script.h"
#include "platform/ui/Input.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

// One malformed script line and a fragment of the message it must cause. The fragment is searched
// for anywhere in the error, so the wording around it may change.
struct BadLine {
    const char* text;
    const char* expected;
};

// Holds no state of its own; both lists of rows below run through the one test body.
class ScriptRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRefuses, MalformedLineWithItsNumber) {
    std::vector<ScriptAction> actions;
    std::string error;
    // The bad line comes third, after a comment and a valid action, so the expected number shows
    // that comment lines are counted too.
    std::string text = std::string("# warm up\n0.5 key Escape\n") + GetParam().text + "\n";
    EXPECT_FALSE(parseScript(text, actions, error));
    // With a start position of 0, rfind can match at the very beginning alone, which makes this a
    // prefix check.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// These rows break the form of a line: time, verb, number of arguments or the kind of word
// expected. The second list keeps the form and mostly breaks the range.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptRefuses,
                         ::testing::Values(BadLine{"soon press Play", "expected a time"},
                                           BadLine{"-1 press Play", "expected a time"},
                                           BadLine{"1.0 jump", "unknown action 'jump'"},
                                           BadLine{"1.0 press", "press takes 1"},
                                           BadLine{"1 axis Horizontal far", "must be a number"},
                                           BadLine{"1 button Jump 2", "0 or 1"},
                                           BadLine{"1 touch 0 slide 1 2", "down, move or up"},
                                           BadLine{"1 call Nothing", "COMPONENT.OPERATION"},
                                           BadLine{"1", "missing action"}));

// Values the game cannot use are refused at load, never met mid-run.
INSTANTIATE_TEST_SUITE_P(
    Values, ScriptRefuses,
    ::testing::Values(BadLine{"nan press Play", "expected a time"},
                      BadLine{"inf press Play", "expected a time"},
                      BadLine{"1e7 press Play", "expected a time"},
                      BadLine{"1 axis Horizontal 1e39", "from -1000 to 1000"},
                      BadLine{"1 axis Vertical nan", "from -1000 to 1000"},
                      BadLine{"1 axis Vertical -inf", "from -1000 to 1000"},
                      BadLine{"1 axis Vertical 1001", "from -1000 to 1000"},
                      BadLine{"1 touch 0 down 1e39 5", "two numbers from -10000 to 10000"},
                      BadLine{"1 touch 0 down 5 nan", "two numbers from -10000 to 10000"},
                      BadLine{"1 touch 99999999999 down 5 5", "touch id"},
                      BadLine{"1 touch -1 down 5 5", "touch id"},
                      BadLine{"1 ju\x01mp", "unknown action 'ju\\x01mp'"}));

// Tiny numbers are numbers: they read as (nearly) zero instead of failing.
TEST(Script, ReadsEveryValueOnceToItsType) {
    std::vector<ScriptAction> actions;
    std::string error;
    // 1e-40 and 1e-45 lie below the smallest normal float, about 1.2e-38, where some conversions
    // report a range error. The parser must accept them, and the 1e-30 tolerance lets them become
    // either zero or a denormal.
    ASSERT_TRUE(
        parseScript("1e-40 axis Horizontal 1e-40\n2 touch 7 move -3.5 1e-45\n"
                    "3 button Jump 1\n",
                    actions, error))
        << error;
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_NEAR(actions[0].time, 0, 1e-30);
    EXPECT_NEAR(actions[0].value, 0, 1e-30);
    EXPECT_EQ(actions[1].touchId, 7);
    EXPECT_EQ(actions[1].touchPhase, 1);
    EXPECT_EQ(actions[1].x, -3.5f);
    EXPECT_NEAR(actions[1].y, 0, 1e-30);
    EXPECT_EQ(actions[2].value, 1);

    EngineFixture f;
    ASSERT_TRUE(f.load(R"({"objects": []})"));
    // Applying returns true as long as the run should go on, which includes a touch move that no
    // down came before.
    for (const auto& a : actions) EXPECT_TRUE(applyAction(f.engine, a));
    EXPECT_NEAR(f.input().axis("Horizontal"), 0, 1e-30);
}

// An editor's byte-order mark before the first line is not part of it.
TEST(Script, SkipsAByteOrderMark) {
    std::vector<ScriptAction> actions;
    std::string error;
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // joined, \xBF would swallow the 0 of 0.5.
    ASSERT_TRUE(
        parseScript("\xEF\xBB\xBF"
                    "0.5 key Escape\n1 quit\n",
                    actions, error))
        << error;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].verb, "key");
    EXPECT_EQ(actions[0].time, 0.5);
}

TEST(Script, ParsesCommentsAndSortsByTime) {
    std::vector<ScriptAction> actions;
    std::string error;
    // The quit at 2 s is written first but must come out second. The touch keeps the number 4,
    // since the quit, the blank line and the comment are counted before it, and its trailing
    // comment must not become a fifth argument.
    ASSERT_TRUE(
        parseScript("2 quit\n\n  # nothing\n0.25 touch 3 down 100 200 # finger\n", actions, error))
        << error;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].verb, "touch");
    EXPECT_EQ(actions[0].args, (std::vector<std::string>{"3", "down", "100", "200"}));
    EXPECT_EQ(actions[0].line, 4);
    EXPECT_EQ(actions[1].verb, "quit");
}

// Keeps no number itself: each Add writes a log line, and the test counts those lines.
class Counter : public Component {
  public:
    static void describe(Schema<Counter>& s) { s.op("Add", &Counter::Add); }
    void Add() { log().write("added"); }
};

TEST(Script, ActionsReachElementsKeysAxesAndComponents) {
    EngineFixture f;
    f.engine.registry().add<Counter>("Counter");
    // Play stands at 640, 360, the point tapped further down, and its click calls Add on Logic.
    // Off is inactive, so a press by name must not find it.
    f.load(R"({"objects": [{"name": "Logic", "components": [{"type": "Counter"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Play", "position": [640, 360, 0], "components": [{"type": "Image"},
             {"type": "Button", "onClick": {"target": "/Logic", "op": "Add"}}]},
          {"name": "Off", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    auto run = [&](const std::string& line) {
        std::vector<ScriptAction> a;
        std::string e;
        ASSERT_TRUE(parseScript(line, a, e)) << e;
        EXPECT_TRUE(applyAction(f.engine, a[0]));
    };
    run("0 press Play");
    EXPECT_EQ(f.log().count("added"), 1);
    // The log is not cleared between steps, so the expected counts add up: 1 from the press, 2
    // after this call, 3 after the tap.
    run("0 call Counter.Add");
    EXPECT_EQ(f.log().count("added"), 2);
    run("0 press Off");  // inactive: a line, and the run goes on
    EXPECT_EQ(f.log().countPrefix("engine: script line 1: no active element 'Off'"), 1);
    run("0 axis Vertical 0.5");
    EXPECT_EQ(f.input().virtualAxis("Vertical"), 0.5f);
    EXPECT_EQ(f.input().axis("Vertical"), 0.5f);
    run("0 key Escape");
    EXPECT_TRUE(f.input().backKeyDown());
    // A scripted key counts as down for one frame; this frame must use it up.
    f.frame();
    EXPECT_FALSE(f.input().backKeyDown());
    // Down and up are both queued before the next frame, and the click is checked after that frame
    // has run.
    run("0 touch 0 down 640 360");
    run("0 touch 0 up 640 360");
    f.frame();  // a real tap on the button, through hit testing
    EXPECT_EQ(f.log().count("added"), 3);
    std::vector<ScriptAction> q;
    std::string e;
    parseScript("0 quit", q, e);
    // False is how quit asks the caller to stop, so this action cannot go through run, which
    // expects true.
    EXPECT_FALSE(applyAction(f.engine, q[0]));
}

}  // namespace
