// Scripted input: parsing refuses malformed lines with their number, and
// actions reach UI elements, keys, axes and components.
#include <gtest/gtest.h>

#include "platform/Script.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

struct BadLine {
    const char* text;
    const char* expected;
};

class ScriptRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRefuses, MalformedLineWithItsNumber) {
    std::vector<ScriptAction> actions;
    std::string error;
    std::string text = std::string("# warm up\n0.5 key Escape\n") + GetParam().text + "\n";
    EXPECT_FALSE(parseScript(text, actions, error));
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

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

TEST(Script, ParsesCommentsAndSortsByTime) {
    std::vector<ScriptAction> actions;
    std::string error;
    ASSERT_TRUE(
        parseScript("2 quit\n\n  # nothing\n0.25 touch 3 down 100 200 # finger\n", actions, error))
        << error;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].verb, "touch");
    EXPECT_EQ(actions[0].args, (std::vector<std::string>{"3", "down", "100", "200"}));
    EXPECT_EQ(actions[0].line, 4);
    EXPECT_EQ(actions[1].verb, "quit");
}

class Counter : public Component {
  public:
    static void describe(Schema<Counter>& s) { s.op("Add", &Counter::Add); }
    void Add() { log().write("added"); }
};

TEST(Script, ActionsReachElementsKeysAxesAndComponents) {
    EngineFixture f;
    f.engine.registry().add<Counter>("Counter");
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
    run("0 call Counter.Add");
    EXPECT_EQ(f.log().count("added"), 2);
    run("0 press Off");  // inactive: a line, and the run goes on
    EXPECT_EQ(f.log().countPrefix("engine: script line 1: no active element 'Off'"), 1);
    run("0 axis Vertical 0.5");
    EXPECT_EQ(f.input().virtualAxis("Vertical"), 0.5f);
    EXPECT_EQ(f.input().axis("Vertical"), 0.5f);
    run("0 key Escape");
    EXPECT_TRUE(f.input().backKeyDown());
    f.frame();
    EXPECT_FALSE(f.input().backKeyDown());
    run("0 touch 0 down 640 360");
    run("0 touch 0 up 640 360");
    f.frame();  // a real tap on the button, through hit testing
    EXPECT_EQ(f.log().count("added"), 3);
    std::vector<ScriptAction> q;
    std::string e;
    parseScript("0 quit", q, e);
    EXPECT_FALSE(applyAction(f.engine, q[0]));
}

}  // namespace
