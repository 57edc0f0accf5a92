// The back-and-forth movers: the timeline between the two end points, the
// exact end test on both ends, the heading table and the pause.
#include <nlohmann/json.hpp>
#include <string>

#include "enemies/EnemyScene.h"

namespace {

using tv::Vec3;

struct ShuttleKind {
    const char* type;
    float afterAToB;  // heading set on ending a trip from pointA to pointB
    float afterBToA;
};
const ShuttleKind kShuttles[] = {
    {"VehicleMoveDunmoor", 180, 0},
    {"VehicleMoveSkelvane", 180, 0},
    {"Ufo180Move", 0, 180},
};

class EachShuttle : public ::testing::TestWithParam<ShuttleKind> {
  protected:
    // The mover "Shuttle" (model "Shuttle/Ship") starts away from both ends.
    void build(Vec3 a, Vec3 b, float speed, bool withShip = true) {
        tv::Json mover = {
            {"type", GetParam().type}, {"speed", speed}, {"pointA", "/A"}, {"pointB", "/B"}};
        if (withShip) mover["Ship"] = "/Shuttle/Ship";
        f.loadObjects({{{"name", "Shuttle"},
                        {"position", at({50, 50, 50})},
                        {"components", {mover}},
                        {"children", {{{"name", "Ship"}, {"rotation", {0, 90, 0}}}}}},
                       marker("A", a),
                       marker("B", b)});
    }
    Vec3 position() { return f.obj("/Shuttle").position(); }
    float shipHeadingError(float expected) {
        return headingError(f.obj("/Shuttle/Ship"), expected);
    }
    bool reverseMove() {
        tv::Component& c = *f.obj("/Shuttle").components().front();
        return c.type().findField("reverseMove")->write(c).get<bool>();
    }
    EnemyFixture f;
};

const Vec3 kA(0, 0, 0), kB(0, 0, 10);

TEST_P(EachShuttle, ShowsOnPointAInTheFirstFrameAndTurnsAboutAtOnce) {
    build(kA, kB, 10);
    f.frame(0.1f);
    EXPECT_EQ(position(), kA);
    EXPECT_NEAR(shipHeadingError(GetParam().afterAToB), 0, 1e-3);
    EXPECT_TRUE(reverseMove());
    f.frame(0.1f);  // the first trip runs from pointB
    EXPECT_NEAR(position().z, 9, 1e-4);
}

TEST_P(EachShuttle, ATripTakesItsTimeAndEndsExactlyOnItsEndPoint) {
    build(kA, kB, 10);  // 1 s per trip
    f.frames(10, 0.1f);
    EXPECT_NEAR(position().z, 1, 1e-4);
    EXPECT_TRUE(reverseMove());
    f.frame(0.1f);
    EXPECT_EQ(position(), kA);
    EXPECT_NEAR(shipHeadingError(GetParam().afterBToA), 0, 1e-3);
    EXPECT_FALSE(reverseMove());
    f.frames(5, 0.1f);
    EXPECT_NEAR(position().z, 5, 1e-4);
}

TEST_P(EachShuttle, JumpsBetweenTheEndsEveryFrameWhileTheTripClockStandsStill) {
    struct Case {
        float speed;
        float timeScale;
    };
    for (Case c : {Case{0, 1}, Case{10, 0}}) {
        SCOPED_TRACE(c.speed);
        build(kA, kB, c.speed);
        f.engine.setTimeScale(c.timeScale);
        for (int frame = 0; frame < 4; ++frame) {
            f.frame(0.1f);
            bool fromA = frame % 2 == 0;
            EXPECT_EQ(position(), fromA ? kA : kB);
            EXPECT_NEAR(shipHeadingError(fromA ? GetParam().afterAToB : GetParam().afterBToA), 0,
                        1e-3);
            EXPECT_EQ(reverseMove(), fromA);
        }
        f.engine.setTimeScale(1);
    }
}

TEST_P(EachShuttle, PausedMidTripItStandsStill) {
    build(kA, kB, 10);
    f.frames(4, 0.1f);
    Vec3 before = position();
    f.engine.setTimeScale(0);
    f.frames(30, 0.1f);
    EXPECT_EQ(position(), before);
    EXPECT_TRUE(reverseMove());
    EXPECT_NEAR(shipHeadingError(GetParam().afterAToB), 0, 1e-3);
}

TEST_P(EachShuttle, AMovedEndPointChangesWhereItGoesButNotHowLong) {
    build(kA, kB, 10);
    f.frame(0.1f);
    f.obj("/B").setPosition({0, 0, 20});
    f.frames(5, 0.1f);  // half of the trip measured at start-up
    EXPECT_NEAR(position().z, 10, 1e-4);
    f.frames(5, 0.1f);
    EXPECT_EQ(position(), kA);
    EXPECT_FALSE(reverseMove());
}

TEST_P(EachShuttle, AnEndThatTheTimelineCannotReproduceIsNeverReached) {
    // From -1 to 1e-8 the difference rounds to 1, so t = 1 gives 0, not
    // 1e-8: the trip toward pointB never ends.
    build({0, 0, -1}, {0, 0, 1e-8f}, 10);
    f.frames(40, 0.1f);
    EXPECT_EQ(position(), Vec3(0, 0, 0));
    EXPECT_FALSE(reverseMove());
    EXPECT_NEAR(shipHeadingError(GetParam().afterBToA), 0, 1e-3);
}

TEST_P(EachShuttle, EndPointsAtOnePlaceHoldItOnPointAWithOneLogLine) {
    build({3, 0, 3}, {3, 0, 3}, 10);
    f.frames(20, 0.1f);
    EXPECT_EQ(position(), Vec3(3, 0, 3));
    EXPECT_FALSE(reverseMove());
    EXPECT_NEAR(shipHeadingError(90), 0, 1e-3);
    EXPECT_EQ(f.log().countPrefix("/Shuttle: pointA and pointB are at the same place"), 1);
    EXPECT_TRUE(f.engineErrors().empty());
}

TEST_P(EachShuttle, WithoutItsModelItNeverTurnsAboutAndStopsOnTheFarEnd) {
    // Each end fails at the heading, before the flip and the clock restart:
    // the first trip runs on from pointA and holds on pointB for good.
    build(kA, kB, 10, /*withShip=*/false);
    f.frames(10, 0.1f);
    EXPECT_NEAR(position().z, 9, 1e-4);
    EXPECT_EQ(f.engineErrors().size(), 1u);  // the first frame, on pointA
    f.frames(20, 0.1f);
    EXPECT_EQ(position(), kB);
    EXPECT_FALSE(reverseMove());
    EXPECT_EQ(f.engineErrors().size(), 21u);
}

INSTANTIATE_TEST_SUITE_P(Shuttles, EachShuttle, ::testing::ValuesIn(kShuttles),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
