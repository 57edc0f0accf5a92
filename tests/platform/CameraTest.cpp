// Which camera is the main one: the first active tagged "MainCamera" in the
// scene's order, else the first active camera; switched off, hidden or
// removed cameras drop out and come back in their place.
#include <gtest/gtest.h>

#include "platform/scene/Scene3d.h"
#include "support/Fixture.h"

namespace {

// Four cameras: /A (untagged), /Rig/B (tagged), /Rig/C (tagged), /D (untagged).
const char* kCameras = R"({"objects": [
  {"name": "A", "components": [{"type": "Camera"}]},
  {"name": "Rig", "children": [
    {"name": "B", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "C", "tag": "MainCamera", "components": [{"type": "Camera"}]}]},
  {"name": "D", "components": [{"type": "Camera"}]}
]})";

struct Case {
    const char* what;
    std::vector<const char*> hidden;    // objects made inactive
    std::vector<const char*> disabled;  // cameras switched off
    const char* expected;               // path of the main camera, or "" for none
};

class MainCamera : public ::testing::TestWithParam<Case> {};

TEST_P(MainCamera, PicksByTagThenOrder) {
    const Case& c = GetParam();
    EngineFixture f;
    ASSERT_TRUE(f.load(kCameras));
    for (const char* p : c.hidden) f.obj(p).setActive(false);
    for (const char* p : c.disabled) f.comp<tv::Camera>(p).setEnabled(false);
    f.frame();
    tv::Camera* main = tv::Camera::main(f.engine);
    if (*c.expected == 0) {
        EXPECT_EQ(main, nullptr) << c.what;
    } else {
        ASSERT_NE(main, nullptr) << c.what;
        EXPECT_EQ(main, &f.comp<tv::Camera>(c.expected)) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainCamera,
    ::testing::Values(Case{"all on: the first tagged, not the first", {}, {}, "/Rig/B"},
                      Case{"first tagged switched off", {}, {"/Rig/B"}, "/Rig/C"},
                      Case{"first tagged hidden", {"/Rig/B"}, {}, "/Rig/C"},
                      Case{"no tagged left: the first of the rest", {"/Rig"}, {}, "/A"},
                      Case{"only the last untagged", {"/Rig", "/A"}, {}, "/D"},
                      Case{"none", {"/Rig", "/A"}, {"/D"}, ""}));

TEST(MainCameraChanges, FollowsCamerasComingBackAndGoing) {
    EngineFixture f;
    ASSERT_TRUE(f.load(kCameras));
    f.obj("/Rig").setActive(false);
    f.frame();
    EXPECT_EQ(tv::Camera::main(f.engine), &f.comp<tv::Camera>("/A"));
    // Back on: its place in the scene counts, not when it came back.
    f.obj("/Rig").setActive(true);
    f.comp<tv::Camera>("/Rig/B").setEnabled(false);
    f.comp<tv::Camera>("/Rig/B").setEnabled(true);
    EXPECT_EQ(tv::Camera::main(f.engine), &f.comp<tv::Camera>("/Rig/B"));
    f.engine.destroy(f.obj("/Rig/B").ref());
    f.frame();
    EXPECT_EQ(tv::Camera::main(f.engine), &f.comp<tv::Camera>("/Rig/C"));
    // A new scene has its own cameras only.
    ASSERT_TRUE(f.load(R"({"objects": [{"name": "E", "components": [{"type": "Camera"}]}]})"));
    EXPECT_EQ(tv::Camera::main(f.engine), &f.comp<tv::Camera>("/E"));
    ASSERT_TRUE(f.load(R"({"objects": [{"name": "F"}]})"));
    EXPECT_EQ(tv::Camera::main(f.engine), nullptr);
}

// A camera added at run time under an earlier object comes first.
TEST(MainCameraChanges, AddedCameraTakesItsPlaceInTheScene) {
    EngineFixture f;
    ASSERT_TRUE(f.load(kCameras));
    f.obj("/Rig").setActive(false);
    EXPECT_EQ(tv::Camera::main(f.engine), &f.comp<tv::Camera>("/A"));
    tv::Object& first = f.obj("/A");
    tv::Object& child = f.engine.createObject("Child", &first);
    auto* added = child.add<tv::Camera>();
    // /A itself is earlier than its child.
    EXPECT_EQ(tv::Camera::main(f.engine), &f.comp<tv::Camera>("/A"));
    f.comp<tv::Camera>("/A").setEnabled(false);
    EXPECT_EQ(tv::Camera::main(f.engine), added);
}

}  // namespace
