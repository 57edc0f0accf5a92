// The game's own ground-vehicle movers: the out-and-back driver and the
// bus height slider.
#include "platform/ui/Ui.h"
#include "player/CarDriving.h"
#include "support/Fixture.h"

void registerPlayerComponents(tv::Registry& registry);

namespace {

using tv::Vec3;

class Driver : public ::testing::Test {
  protected:
    // The car starts at (0, 1, 0), facing +z; the end point lies along +x.
    void load(Vec3 end, float speed = 10) {
        f.registerComponents(registerPlayerComponents);
        auto num = [](float v) { return std::to_string(v); };
        f.load(R"({"objects": [
          {"name": "End", "position": [)" +
               num(end.x) + ", " + num(end.y) + ", " + num(end.z) + R"(]},
          {"name": "Car", "position": [0, 1, 0], "components": [
            {"type": "CarDriving", "mt_endPoint": "/End", "mf_carSpeed": )" +
               num(speed) + "}]}]}");
    }
    tv::Object& car() { return f.obj("/Car"); }
    EngineFixture f;
};

class ShortRun : public Driver, public ::testing::WithParamInterface<Vec3> {};

// At 5 units or less the car is as far from the end as its start is, every
// frame: it never moves nor turns.
TEST_P(ShortRun, NeverMoves) {
    load(GetParam());
    f.runSeconds(3.0f);
    EXPECT_EQ(car().position(), Vec3(0, 1, 0));
    EXPECT_EQ(car().eulerAngles(), Vec3(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(EndPoints, ShortRun,
                         ::testing::Values(Vec3(5, 1, 0), Vec3(3, 1, 0), Vec3(0, 4, 3),
                                           Vec3(0, 1, 0)));

// Out to within 5 units of the end, back until as far from the end as the
// start, one frame standing still, and out again; the height never changes.
TEST_F(Driver, DrivesOutAndBack) {
    load({20, 4, 0});  // the end point stands higher: the car stays level
    float turnedAt = 0, cameBackTo = 100;
    int stops = 0, turns = 0;
    Vec3 last = car().position();
    bool goingOut = true;
    for (int i = 0; i < 60 * 8; ++i) {
        f.frame();
        Vec3 now = car().position();
        ASSERT_NEAR(now.y, 1, 1e-5f);
        ASSERT_NEAR(now.z, 0, 1e-3f);
        if (now == last) ++stops;
        bool out = now.x > last.x;
        if (now != last && out != goingOut) {
            ++turns;
            if (goingOut) turnedAt = std::max(turnedAt, last.x);
            goingOut = out;
        }
        if (!goingOut) cameBackTo = std::min(cameBackTo, now.x);
        last = now;
    }
    float d15 = std::sqrt(25.0f - 9.0f);  // 5 units from the raised end point
    EXPECT_GE(turnedAt, 20 - d15 - 1e-3f);
    EXPECT_LT(turnedAt, 20 - d15 + 10.0f / 60 + 1e-3f);
    EXPECT_LE(cameBackTo, 1e-3f);
    EXPECT_GT(cameBackTo, -10.0f / 60 - 1e-3f);
    // Two round trips of about 3 s each in 8 s: each ends with one still frame.
    EXPECT_EQ(turns, 4);
    EXPECT_EQ(stops, 2);
}

// Pushed off its line on the way back, it heads for the start's x and z
// from where it is.
TEST_F(Driver, HeadsBackToTheStartFromWhereverItIs) {
    load({20, 1, 0});
    f.runSeconds(1.7f);  // out 15 units, then turned back
    car().setPosition({10, 1, 6});
    f.frame();
    Vec3 way = glm::normalize(Vec3(-10, 0, -6));
    EXPECT_LT(glm::distance(car().forward(), way), 1e-4f);
    EXPECT_LT(glm::distance(car().position(), Vec3(10, 1, 6) + way * (10.0f / 60)), 1e-3f);
}

TEST(BusSlider, SetsTheBusHeightAndCentresIt) {
    EngineFixture f;
    f.registerComponents(registerPlayerComponents);
    f.load(R"({"objects": [
      {"name": "Road", "position": [100, 0, 0], "children": [{"name": "Bus", "position": [3, 1, 4]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "bg", "position": [640, 100, 0], "components": [
          {"type": "Image", "size": [400, 40]},
          {"type": "Slider", "minValue": 0, "maxValue": 10, "onValueChanged":
            {"target": "/Lift", "component": "SliderToMoveBus", "op": "Slider"}}]}]},
      {"name": "Lift", "components": [
        {"type": "SliderToMoveBus", "bg": "/Canvas/bg", "Bus": "/Road/Bus"}]}]})");
    f.frame();
    f.comp<tv::Slider>("/Canvas/bg").setValue(7);
    EXPECT_EQ(f.obj("/Road/Bus").localPosition(), Vec3(0, 7, 0));
    EXPECT_TRUE(f.engineErrors().empty());
}

}  // namespace
