// Deferred calls due at the same time run in the order they were scheduled,
// whatever their objects and operations; earlier due times still go first.
#include <gtest/gtest.h>

#include "support/Fixture.h"

using namespace tv;

namespace {

class Caller : public Component {
  public:
    static void describe(Schema<Caller>& s) {
        s.field("label", &Caller::label).op("One", &Caller::One).op("Two", &Caller::Two);
    }
    void One() { log().write(label + ".One"); }
    void Two() { log().write(label + ".Two"); }
    std::string label;
};

TEST(SchedulerOrder, SameDueTimeRunsInSchedulingOrder) {
    EngineFixture f;
    f.engine.registry().add<Caller>("Caller");
    ASSERT_TRUE(f.load(R"({"objects": [
        {"name": "A", "components": [{"type": "Caller", "label": "a"}]},
        {"name": "B", "components": [{"type": "Caller", "label": "b"}]},
        {"name": "C", "components": [{"type": "Caller", "label": "c"}]}]})"));
    Caller* callers[] = {&f.comp<Caller>("/A"), &f.comp<Caller>("/B"), &f.comp<Caller>("/C")};
    // Sixteen calls due at 0.5 s in a scrambled order of objects and
    // operations, and one due earlier that was scheduled last.
    std::vector<std::string> expected;
    for (int i = 0; i < 16; ++i) {
        Caller* c = callers[(i * 7) % 3];
        const char* op = (i * 5) % 2 ? "Two" : "One";
        c->invoke(op, 0.5f);
        expected.push_back(c->label + "." + op);
    }
    callers[2]->invoke("Two", 0.25f);
    expected.insert(expected.begin(), "c.Two");

    f.log().clearLines();
    f.runSeconds(1.0f);
    EXPECT_EQ(f.log().lines(), expected);
}

}  // namespace
