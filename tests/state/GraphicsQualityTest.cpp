// The graphics quality setting: the stored choice reaches the screen as a
// scene comes to life, the options button steps through the four choices
// and stores each, and the label names the choice (and, on automatic, the
// level the renderer drew).
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/store/Store.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "state/GraphicsQuality.h"
#include "support/Fixture.h"

namespace {

const char* kOptions = R"({"objects": [
  {"name": "Label", "components": [{"type": "Text", "text": ""}]},
  {"name": "Logic", "components": [{"type": "GraphicsQuality", "label": "/Label"}]}
]})";

struct Options : EngineFixture {
    explicit Options(int stored, bool store = true) {
        registerComponents(registerStateComponents);
        if (store) engine.store().setInt("GraphicsQuality", stored);
        load(kOptions);
        frame();
    }
    std::string label() { return obj("/Label").get<tv::Text>()->text; }
};

}  // namespace

TEST(GraphicsQuality, TheStoredChoiceReachesTheScreen) {
    const struct {
        bool stored;
        int value, requested;
    } cases[] = {{false, 0, 0}, {true, 0, 0}, {true, 1, 1},
                 {true, 3, 3},  {true, 7, 0}, {true, -2, 0}};
    for (auto c : cases) {
        Options o(c.value, c.stored);
        EXPECT_EQ(o.engine.screen().requestedQuality, c.requested) << c.value;
    }
}

TEST(GraphicsQuality, CycleStepsThroughTheChoicesAndStoresEach) {
    Options o(0);
    const int expected[] = {1, 2, 3, 0, 1};
    for (int want : expected) {
        o.obj("/Logic").get<GraphicsQuality>()->Cycle();
        o.frame();
        EXPECT_EQ(o.engine.store().getInt("GraphicsQuality"), want);
        EXPECT_EQ(o.engine.screen().requestedQuality, want);
    }
    EXPECT_EQ(o.label(), "GRAPHICS: LOW");
}

TEST(GraphicsQuality, TheLabelNamesTheChoiceAndWhatAutomaticDrew) {
    EXPECT_EQ(GraphicsQuality::labelFor(0, 0), "GRAPHICS: AUTO");
    EXPECT_EQ(GraphicsQuality::labelFor(0, 2), "GRAPHICS: AUTO (MEDIUM)");
    EXPECT_EQ(GraphicsQuality::labelFor(0, 3), "GRAPHICS: AUTO (HIGH)");
    EXPECT_EQ(GraphicsQuality::labelFor(1, 3), "GRAPHICS: LOW");
    EXPECT_EQ(GraphicsQuality::labelFor(9, 1), "GRAPHICS: AUTO (LOW)");
    Options o(0);
    o.engine.screen().quality = 1;  // what a renderer reports
    o.frame();
    EXPECT_EQ(o.label(), "GRAPHICS: AUTO (LOW)");
}
