// The back key on a screen without a quit window: it taps the screen's way
// back, or first the close button of a panel that is open.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "support/Fixture.h"

namespace {

// The count of "home" lines in the log stands for taps on Home, since its click does nothing but
// log there. The About panel starts inactive, and its Close button hides it through ObjectSwitch,
// so a test can read from the panel's own state whether Close was tapped.
const char* kScreen = R"({"objects": [
  {"name": "Log", "components": [
    {"type": "LogOnClick", "line": "home"}]},
  {"name": "Home", "components": [{"type": "Image"},
    {"type": "Button", "onClick": {"target": "/Log", "op": "Log"}}]},
  {"name": "About", "active": false, "children": [
    {"name": "Close", "components": [{"type": "Image"},
      {"type": "Button", "onClick": {"target": "/About", "component": "ObjectSwitch",
                                     "op": "HideAll"}}]}],
   "components": [{"type": "ObjectSwitch", "objects": ["/About"]}]},
  {"name": "Back", "components": [
    {"type": "BackKeyButton", "button": "/Home", "closers": ["/About/Close"]}]}
]})";

struct Screen : EngineFixture {
    Screen() {
        registerComponents(registerStateComponents);
        load(kScreen);
        frame();
    }
    // Press and release each get a frame, so the key is up again on return and a second call
    // counts as a new press.
    void backKey() {
        input().pressKey("Escape");
        frame();
        input().releaseKey("Escape");
        frame();
    }
};

TEST(BackKeyButton, TapsTheWayBack) {
    Screen s;
    s.backKey();
    EXPECT_EQ(s.log().count("home"), 1);
    s.backKey();
    EXPECT_EQ(s.log().count("home"), 2);
}

TEST(BackKeyButton, ClosesAnOpenPanelFirst) {
    Screen s;
    s.obj("/About").setActive(true);
    s.backKey();
    EXPECT_FALSE(s.obj("/About").activeSelf());
    // One press does one thing: the press that closed the panel must not reach Home as well.
    EXPECT_EQ(s.log().count("home"), 0);
    s.backKey();
    EXPECT_EQ(s.log().count("home"), 1);
}

TEST(BackKeyButton, AHiddenButtonIsNotTapped) {
    Screen s;
    s.obj("/Home").setActive(false);
    s.backKey();
    EXPECT_EQ(s.log().count("home"), 0);
    EXPECT_TRUE(s.engineErrors().empty());
}

}  // namespace
