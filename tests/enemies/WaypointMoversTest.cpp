// The waypoint loop movers: the step toward a waypoint, the arrival test,
// the hand-over between legs within one frame and the turns on arrival.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "enemies/EnemyScene.h"

namespace {

using tv::Vec3;

// A mover "Car" with its model "Car/Model", and its waypoints "W1", ...
tv::Json route(const std::string& type, Vec3 start, const std::vector<Vec3>& waypoints, float speed,
               bool withModel = true) {
    tv::Json mover = {{"type", type}, {"speed", speed}};
    if (withModel) mover["Vehicle"] = "/Car/Model";
    tv::Json objects = tv::Json::array();
    tv::Json car = {{"name", "Car"}, {"position", at(start)}, {"components", {mover}}};
    car["children"] = tv::Json::array({{{"name", "Model"}}});
    objects.push_back(car);
    for (size_t i = 0; i < waypoints.size(); ++i) {
        std::string name = "W" + std::to_string(i + 1);
        objects[0]["components"][0]["target" + std::to_string(i + 1)] = "/" + name;
        objects.push_back(marker(name, waypoints[i]));
    }
    return objects;
}

struct MoverKind {
    const char* type;
    int waypoints;
    float turnAtWaypoint1;
};
const MoverKind kMovers[] = {
    {"VehicleMove", 5, 90},
    {"VehicleMoveHarrowin", 5, 90},
    {"VehicleMoveVelodrix", 2, 180},
};

// The first `n` of five far-apart waypoints, after the given ones.
std::vector<Vec3> waypoints(int n, std::vector<Vec3> first) {
    const Vec3 far[] = {{40, 0, 0}, {40, 0, 40}, {0, 0, 40}, {-40, 0, 40}, {-40, 0, 0}};
    for (size_t i = first.size(); i < size_t(n); ++i) first.push_back(far[i]);
    first.resize(n);
    return first;
}

class EachMover : public ::testing::TestWithParam<MoverKind> {
  protected:
    void build(Vec3 start, std::vector<Vec3> first, float speed, bool withModel = true) {
        f.loadObjects(route(GetParam().type, start, waypoints(GetParam().waypoints, first), speed,
                            withModel));
    }
    tv::Object& car() { return f.obj("/Car"); }
    tv::Object& model() { return f.obj("/Car/Model"); }
    EnemyFixture f;
};

TEST_P(EachMover, OnWaypoint1ItArrivesAtOnceAndStepsTowardWaypoint2InTheSameFrame) {
    build({0, 0, 0}, {{0, 0, 0}, {0, 0, 10}}, 6);
    f.frame(0.5f);  // a step of 3
    EXPECT_EQ(car().position(), Vec3(0, 0, 3));
    EXPECT_NEAR(headingError(model(), GetParam().turnAtWaypoint1), 0, 1e-3);
    EXPECT_TRUE(f.engineErrors().empty());
}

TEST_P(EachMover, ALongFrameStopsExactlyOnTheWaypointThenTakesAFullStepOn) {
    // Waypoint 1 is 2.5 away: the step of 10 lands on it, drops the rest,
    // and a full step of 10 follows toward waypoint 2.
    Vec3 w1(1.5f, -0.7f, 2.5f);
    build({1.5f, -0.7f, 0}, {w1, {1.5f, -0.7f, 40}}, 20);
    f.frame(0.5f);
    EXPECT_EQ(car().position(), Vec3(1.5f, -0.7f, 12.5f));
    EXPECT_NEAR(headingError(model(), GetParam().turnAtWaypoint1), 0, 1e-3);
}

TEST_P(EachMover, ASpeedOfZeroArrivesOnlyWithin1e5OfWaypoint1) {
    struct Case {
        float off;
        bool arrives;
    };
    for (Case c : {Case{0, true}, Case{5e-6f, true}, Case{-9e-6f, true}, Case{1.1e-5f, false},
                   Case{2e-5f, false}}) {
        SCOPED_TRACE(c.off);
        build({3, 1, 2 + c.off}, {{3, 1, 2}, {3, 1, 9}}, 0);
        f.frames(3);
        EXPECT_EQ(car().position(), Vec3(3, 1, 2 + c.off));  // never moved
        EXPECT_NEAR(headingError(model(), c.arrives ? GetParam().turnAtWaypoint1 : 0), 0, 1e-3);
    }
}

TEST_P(EachMover, ANegativeSpeedBacksAwayEvenWithinOneStep) {
    build({0, 0, 0.5f}, {{0, 0, 0}, {0, 0, 9}}, -4);
    f.frame(0.25f);
    EXPECT_EQ(car().position(), Vec3(0, 0, 1.5f));
    EXPECT_NEAR(headingError(model(), 0), 0, 1e-6);
}

TEST_P(EachMover, StandsStillWhilePaused) {
    build({0, 0, 0}, {{0, 0, 1}, {0, 0, 5}}, 2);
    f.engine.setTimeScale(0);
    f.frames(10, 1.0f);
    EXPECT_EQ(car().position(), Vec3(0, 0, 0));
    EXPECT_NEAR(headingError(model(), 0), 0, 1e-6);
    f.engine.setTimeScale(1);
    f.frame(0.25f);  // half a unit
    EXPECT_EQ(car().position(), Vec3(0, 0, 0.5f));
}

TEST_P(EachMover, AMissingModelStillHandsOverButTheRestOfTheFrameIsLost) {
    build({0, 0, 0}, {{0, 0, 0}, {0, 0, 10}}, 6, /*withModel=*/false);
    f.frame(0.5f);
    EXPECT_EQ(car().position(), Vec3(0, 0, 0));  // the step toward 2 was lost
    EXPECT_EQ(f.engineErrors().size(), 1u);
    f.frame(0.5f);  // now on leg 2
    EXPECT_EQ(car().position(), Vec3(0, 0, 3));
}

TEST_P(EachMover, AMissingWaypointHoldsTheMoverOnItsLegForGood) {
    tv::Json objects = route(GetParam().type, {0, 0, 0}, waypoints(GetParam().waypoints, {}), 6);
    objects[0]["components"][0].erase("target1");
    f.loadObjects(objects);
    f.frames(5, 0.5f);
    EXPECT_EQ(f.obj("/Car").position(), Vec3(0, 0, 0));
    EXPECT_EQ(f.engineErrors().size(), 5u);  // one per frame
}

INSTANTIATE_TEST_SUITE_P(Movers, EachMover, ::testing::ValuesIn(kMovers),
                         [](const auto& info) { return std::string(info.param.type); });

// Waypoints at one place are all reached in one frame, with every turn; the
// lap's last waypoint hands over to the next frame only.
struct Coinciding {
    const char* name;
    const char* type;
    std::vector<Vec3> waypoints;
    Vec3 afterFrame1;
    float headingAfterFrame1;
    std::vector<std::string> lines;  // the log after frame 1
};

class CoincidingWaypoints : public ::testing::TestWithParam<Coinciding> {};

TEST_P(CoincidingWaypoints, AreReachedTogetherWithBothTurns) {
    const Coinciding& c = GetParam();
    EnemyFixture f;
    f.loadObjects(route(c.type, {0, 0, 0}, c.waypoints, 10));
    f.frame(0.5f);  // a step of 5
    EXPECT_EQ(f.obj("/Car").position(), c.afterFrame1);
    EXPECT_NEAR(headingError(f.obj("/Car/Model"), c.headingAfterFrame1), 0, 1e-3);
    EXPECT_EQ(f.log().lines(), c.lines);
}

const Vec3 kHere(0, 0, 4);
INSTANTIATE_TEST_SUITE_P(
    Movers, CoincidingWaypoints,
    ::testing::Values(
        // 1 and 2 together: +90 twice, then a full step toward 3.
        Coinciding{"VehicleMove_1And2",
                   "VehicleMove",
                   {kHere, kHere, {20, 0, 4}, {20, 0, 0}, {0, 0, 0}},
                   {5, 0, 4},
                   180,
                   {}},
        // 4 (no turn) and 5 (heading -180) together after three right turns.
        Coinciding{"VehicleMove_4And5",
                   "VehicleMove",
                   {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kHere, kHere},
                   kHere,
                   180,
                   {}},
        // 2 and 3 together, reached after the step from 1.
        Coinciding{"Harrowin_2And3",
                   "VehicleMoveHarrowin",
                   {{0, 0, 0}, kHere, kHere, {0, 0, 40}, {0, 0, 50}},
                   {0, 0, 9},
                   270,
                   {"destination 1 reached", "destination 2 reached", "destination 3 reached"}},
        // All five at one place: one lap per frame, heading 0 at its end.
        Coinciding{"Harrowin_All",
                   "VehicleMoveHarrowin",
                   {kHere, kHere, kHere, kHere, kHere},
                   kHere,
                   0,
                   {"destination 1 reached", "destination 2 reached", "destination 3 reached",
                    "destination 4 reached", "destination 5 reached"}},
        // Both ends together: about and back, then wait for the next frame.
        Coinciding{"Velodrix_1And2", "VehicleMoveVelodrix", {kHere, kHere}, kHere, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VehicleMoveHarrowin, LogsOneLinePerArrivalRoundClockwiseLaps) {
    // A 10 x 10 square driven clockwise from waypoint 5's corner, one unit
    // per frame: a lap of 36 frames, since each of the first four arrivals
    // also takes the next leg's first step. The model's tilt lasts until
    // waypoint 5 sets its heading outright.
    EnemyFixture f;
    tv::Json objects = route("VehicleMoveHarrowin", {0, 0, 0},
                             {{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {5, 0, 0}, {0, 0, 0}}, 10);
    objects[0]["children"][0]["rotation"] = tv::Json::array({5, 0, 0});
    f.loadObjects(objects);
    std::vector<std::string> lap;
    for (int n = 1; n <= 5; ++n) lap.push_back("destination " + std::to_string(n) + " reached");

    f.frames(35, 0.1f);
    EXPECT_EQ(f.log().count("destination 5 reached"), 0);
    EXPECT_EQ(f.obj("/Car").position(), Vec3(1, 0, 0));
    EXPECT_NEAR(headingError(f.obj("/Car/Model"), 270), 0, 1e-3);

    f.frames(37, 0.1f);
    std::vector<std::string> twice = lap;
    twice.insert(twice.end(), lap.begin(), lap.end());
    EXPECT_EQ(f.log().lines(), twice);
    EXPECT_EQ(f.obj("/Car").position(), Vec3(0, 0, 0));
    EXPECT_EQ(f.obj("/Car/Model").eulerAngles(), Vec3(0, 0, 0));  // reset, not turned
}

TEST(VehicleMove, TheLastCornerSetsHeadingMinus180AndDropsTheTilt) {
    EnemyFixture f;
    tv::Json objects =
        route("VehicleMove", {0, 0, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 1);
    objects[0]["children"][0]["rotation"] = tv::Json::array({10, 0, 5});
    f.loadObjects(objects);
    f.frame();
    tv::Vec3 e = f.obj("/Car/Model").eulerAngles();
    EXPECT_NEAR(tv::deltaAngle(0, e.x), 0, 1e-4);
    EXPECT_NEAR(tv::deltaAngle(180, e.y), 0, 1e-3);
    EXPECT_NEAR(tv::deltaAngle(0, e.z), 0, 1e-4);
}

TEST(VehicleMoveVelodrix, TurnsAboutItsOwnUpAxisAtEachEnd) {
    // A tilted model turns about its own up axis: the up axis stays, the
    // forward axis reverses, and the second end brings it back.
    EnemyFixture f;
    tv::Json objects = route("VehicleMoveVelodrix", {0, 0, 0}, {{0, 0, 2}, {0, 0, -2}}, 4);
    objects[0]["children"][0]["rotation"] = tv::Json::array({10, 30, 0});
    f.loadObjects(objects);
    tv::Object& model = f.obj("/Car/Model");
    const Vec3 up = model.up(), forward = model.forward();
    auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-5f; };

    f.frames(2, 0.25f);  // a step of 1: waypoint 1 in the second frame, then one back
    EXPECT_EQ(f.obj("/Car").position(), Vec3(0, 0, 1));
    EXPECT_TRUE(near(model.up(), up));
    EXPECT_TRUE(near(model.forward(), -forward));

    f.frames(3, 0.25f);  // waypoint 2, where it waits for the next frame
    EXPECT_EQ(f.obj("/Car").position(), Vec3(0, 0, -2));
    EXPECT_TRUE(near(model.up(), up));
    EXPECT_TRUE(near(model.forward(), forward));
}

}  // namespace
