// The minimap swing: +20 degrees a second for 5 s, then back, on game time.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "cameras/CameraScene.h"
#include "cameras/MiniMapRotationScript.h"

namespace {

class MiniMap : public ::testing::Test {
  protected:
    MiniMap() {
        f.loadObjects(
            {{{"name", "Map"}},
             {{"name", "Swing"},
              {"components", {{{"type", "MiniMapRotationScript"}, {"MiniMap", "/Map"}}}}}});
    }
    // The swing angle about the map's own z axis, in (-180, 180].
    float angle() { return tv::deltaAngle(0, f.obj("/Map").eulerAngles().z); }
    // Runs game seconds at 60 frames a second; returns the widest angle seen.
    float run(float seconds) {
        float widest = angle();
        for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) {
            f.frame();
            widest = std::max(widest, angle());
        }
        return widest;
    }
    static constexpr float kFrameTurn = 20.0f / 60;
    CameraFixture f;
};

TEST_F(MiniMap, SwingsOutOneHundredDegreesAndBackEveryTenSeconds) {
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        float widest = run(5);
        EXPECT_GE(widest, 100 - kFrameTurn - 1e-3f);
        EXPECT_LE(widest, 100 + 1e-3f);
        EXPECT_LT(angle(), widest);  // turning back already
        EXPECT_LE(run(5), widest + 1e-3f);
        EXPECT_NEAR(angle(), 0, 0.01f);
    }
}

TEST_F(MiniMap, APauseKeepsThePhase) {
    run(2);
    f.engine.setTimeScale(0);
    float held = angle();
    run(7);
    EXPECT_EQ(angle(), held);
    f.engine.setTimeScale(1);
    float widest = run(3);
    EXPECT_GE(widest, 100 - kFrameTurn - 1e-3f);
    run(5);
    EXPECT_NEAR(angle(), 0, 0.01f);
}

TEST_F(MiniMap, WithoutTheMapTheDirectionStillSwaps) {
    f.loadObjects({{{"name", "Swing"}, {"components", {{{"type", "MiniMapRotationScript"}}}}}});
    f.frames(3);
    EXPECT_EQ(f.engineErrors().size(), 3u);
    f.runSeconds(5.5f);  // the first swap has run and scheduled the next
    EXPECT_TRUE(f.comp<MiniMapRotationScript>("/Swing").isInvoking("RotateDirection"));
}

}  // namespace
