// The road vehicle: accelerating, braking, backing up, steering, keys, and
// the on-screen controls chosen by the stored "Controll".
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/RoadVehicle.h"
#include "platform/physics/SteeringWheel.h"
#include "platform/store/Store.h"
#include "platform/ui/Input.h"
#include "platform/ui/Ui.h"

using namespace tv;

namespace {

// Both arguments are pasted into the JSON as they are, so a non-empty one has to bring its own
// leading comma. `vehicleFields` lands inside the RoadVehicle component, right after its type;
// `more` lands after the Bus object, as further entries of "objects". Left empty, they still give
// valid JSON.
std::string busScene(const std::string& vehicleFields = "", const std::string& more = "") {
    return R"({"objects": [)" + groundJson() + R"(,
      {"name": "Bus", "tag": "Player", "position": [0, 1, 0],
       "components": [{"type": "RigidBody", "mass": 1200}, {"type": "BoxCollider",
                       "size": [2, 1, 4], "center": [0, 0.5, 0]},
                      {"type": "RoadVehicle")" +
           vehicleFields + R"(}]})" + more + "]}";
}

// Degrees from +z, positive toward +x: a forward of (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1,
// 0, 0) gives -90. The result wraps at 180, so its sign tells the side only for turns of less than
// half a circle.
float heading(Object& o) {
    Vec3 f = o.forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
}

// GoogleTest builds a new object for each TEST_F, so every test starts with its own `f`; a scene
// must be loaded before `settle()` or `bus()` is called.
class PhysicsVehicle : public ::testing::Test {
  protected:
    // The bus is placed at y = 1 over ground whose top is y = 0; this second lets it come to rest,
    // so that the drop doesn't disturb later measurements.
    void settle() { f.runSeconds(1); }
    RoadVehicle& bus() { return f.comp<RoadVehicle>("/Bus"); }
    PhysicsFixture f;
};

TEST_F(PhysicsVehicle, AcceleratesBrakesAndBacksUp) {
    f.load(busScene());
    settle();
    EXPECT_NEAR(bus().speed(), 0.0f, 0.05f);
    float restY = f.at("/Bus").y;
    EXPECT_GT(restY, 0.3f);  // on its wheels, the chassis clear of the ground

    f.input().setVirtualButton("Accelerate", true);
    f.runSeconds(2);
    float fast = bus().speed();
    EXPECT_GT(fast, 10.0f);  // 8 units/s^2, less the wheels' losses
    EXPECT_GT(f.at("/Bus").z, 10.0f);
    EXPECT_NEAR(f.at("/Bus").x, 0.0f, 0.3f);  // straight ahead
    EXPECT_NEAR(heading(f.obj("/Bus")), 0.0f, 2.0f);

    f.input().setVirtualButton("Accelerate", false);
    f.input().setVirtualButton("Brake", true);
    f.runSeconds(0.5f);
    EXPECT_NEAR(bus().speed(), fast - 14 * 0.5f, 1.0f);  // braking at 14 units/s^2
    // The brake is still held. Stopping from `fast` takes fast / 14 seconds, half a second of
    // which has already run, so about 1.5 s remain for reversing: at 14 units/s, one second to
    // stop in all, then 1.5 s backward.
    f.runSeconds(fast / 14.0f + 1);  // stopped, and held at a standstill: backs up
    EXPECT_LT(bus().speed(), -2.0f);
    f.input().setVirtualButton("Brake", false);
}

TEST_F(PhysicsVehicle, SteersTowardTheSideAsked) {
    struct Case {
        const char* name;
        float horizontal;
        // Multiplying by it lets one lower bound serve both cases: a heading of -25 on the left
        // turn becomes 25 and passes the check for more than 20.
        float side;  // sign of the x it ends at and of its heading
    };
    for (Case c : {Case{"right", 1, 1}, Case{"left", -1, -1}}) {
        SCOPED_TRACE(c.name);
        // A fixture per case, so the left turn starts from rest at the origin and not where the
        // right turn ended.
        PhysicsFixture g;
        g.load(busScene());
        g.runSeconds(1);
        g.input().setVirtualButton("Accelerate", true);
        g.runSeconds(1);
        g.input().setVirtualAxis("Horizontal", c.horizontal);
        g.runSeconds(1.5f);
        auto& v = g.comp<RoadVehicle>("/Bus");
        // The tight tolerance means the steering must have reached its full 30 degrees by now, not
        // merely be on its way there.
        EXPECT_NEAR(v.steering(), 30.0f * c.side, 1e-3f);
        EXPECT_GT(heading(g.obj("/Bus")) * c.side, 20.0f);
        EXPECT_GT(g.at("/Bus").x * c.side, 2.0f);
    }
}

TEST_F(PhysicsVehicle, ArrowKeysDriveWhenNoAxisIsSet) {
    f.load(busScene());
    settle();
    f.input().pressKey("Up");
    f.input().pressKey("Right");
    f.runSeconds(2);
    EXPECT_GT(bus().speed(), 5.0f);
    EXPECT_GT(bus().steering(), 0.0f);
    f.input().releaseKey("Up");
    f.input().releaseKey("Right");
    f.input().pressKey("S");
    // Long enough for both phases: at 8 units/s^2, two seconds give at most 16 units/s, which
    // braking at 14 units/s^2 ends in under 1.2 s, leaving the rest for reversing.
    f.runSeconds(3);
    EXPECT_LT(bus().speed(), 0.0f);  // braked, then backing up
}

TEST_F(PhysicsVehicle, ShowsTheControlsOfTheStoredScheme) {
    struct Case {
        int scheme;
        bool wheel;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.scheme);
        PhysicsFixture g;
        // Stored before the scene loads, because the controls are checked straight after loading,
        // with no frame run in between.
        g.store().setInt("Controll", c.scheme);
        g.load(busScene());
        Object& controls = g.obj("/RoadVehicleControls");
        EXPECT_TRUE(controls.activeInHierarchy());
        EXPECT_EQ(g.obj("/RoadVehicleControls/Wheel").activeInHierarchy(), c.wheel);
        EXPECT_EQ(g.obj("/RoadVehicleControls/Arrows").activeInHierarchy(), !c.wheel);
        EXPECT_TRUE(g.obj("/RoadVehicleControls/Accelerator").activeInHierarchy());
        EXPECT_TRUE(g.obj("/RoadVehicleControls/Brake").activeInHierarchy());

        // They drive it through the virtual input, as a finger would.
        g.runSeconds(1);
        // This pointer is never lifted, so the button is still held when the bus is deactivated
        // below; the release seen there can come only from the hiding.
        g.engine.ui().pointerDownOn(g.obj("/RoadVehicleControls/Accelerator"), 0);
        g.runSeconds(1);
        EXPECT_GT(g.comp<RoadVehicle>("/Bus").speed(), 3.0f);

        // Hidden with the vehicle, shown again with it.
        g.obj("/Bus").setActive(false);
        EXPECT_FALSE(controls.activeInHierarchy());
        EXPECT_FALSE(g.input().virtualButton("Accelerate"));  // let go when hidden
        g.obj("/Bus").setActive(true);
        EXPECT_TRUE(controls.activeInHierarchy());
    }
}

TEST_F(PhysicsVehicle, ContentPanelsStandInForItsOwnControls) {
    f.store().setInt("Controll", 0);
    f.load(busScene(R"(, "steeringControls": "/Canvas/Wheel", "arrowControls": "/Canvas/Arrows")",
                    R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                         {"name": "Wheel"}, {"name": "Arrows"}]})"));
    EXPECT_THROW(f.obj("/RoadVehicleControls"), std::runtime_error);  // none of its own
    // `activeSelf` reads the panel's own flag. The panels are not children of the bus, so its
    // deactivation doesn't reach them through the hierarchy and they have to be switched
    // themselves.
    EXPECT_FALSE(f.obj("/Canvas/Wheel").activeSelf());
    EXPECT_TRUE(f.obj("/Canvas/Arrows").activeSelf());
    f.obj("/Bus").setActive(false);
    EXPECT_FALSE(f.obj("/Canvas/Arrows").activeSelf());
}

TEST(PhysicsSteeringWheel, TurningItSetsTheSteeringAxis) {
    PhysicsFixture f;
    f.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Wheel", "position": [200, 200, 0],
         "components": [{"type": "Image", "size": [200, 200]}, {"type": "SteeringWheel"}]}]}]})");
    auto& wheel = f.comp<SteeringWheel>("/Canvas/Wheel");
    Pointer p;
    p.position = Vec2(200, 300);  // top of the wheel
    wheel.onPointerDown(p);
    p.position = Vec2(300, 200);  // a quarter turn clockwise
    wheel.onPointerDrag(p);
    EXPECT_NEAR(wheel.angle, 90.0f, 1e-3f);
    // The axis is the angle as a share of 135 degrees: 90 / 135 is about 0.667.
    EXPECT_NEAR(f.input().virtualAxis("Steering"), 90.0f / 135.0f, 1e-4f);
    // Goes by way of the bottom so that each drag is a quarter turn. A jump straight from the
    // right side to the left would be half a turn, which reads the same in either direction.
    p.position = Vec2(200, 100);
    wheel.onPointerDrag(p);
    p.position = Vec2(100, 200);  // on round: held at full right
    wheel.onPointerDrag(p);
    EXPECT_NEAR(f.input().virtualAxis("Steering"), 1.0f, 1e-4f);
    // Letting go must centre the axis at once and exactly: no frame runs before the check, and it
    // allows no tolerance.
    wheel.onPointerUp(p);
    EXPECT_EQ(f.input().virtualAxis("Steering"), 0.0f);
}

}  // namespace
