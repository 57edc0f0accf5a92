// The pointer to the next task: a marker over the nearest task while it is
// in view, an arrow on the screen's edge toward it while it is not, its
// distance, and pips for enemies near but out of view. The camera stands at
// the player looking along +z.
#include <gtest/gtest.h>

#include <string>

#include "CameraScene.h"
#include "cameras/TaskPointer.h"
#include "player/PlayerTracker.h"

namespace {

tv::Json pointerScene(tv::Vec3 task, tv::Vec3 enemy) {
    tv::Json objects = tv::Json::parse(R"([
        {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "aspect": 1.7777778}]},
        {"name": "Player", "components": [{"type": "PlayerTracker", "Forms": ["/Player/Robot"]}],
         "children": [{"name": "Robot"}]},
        {"name": "Tasks", "children": [{"name": "Task", "tag": "enemy"},
                                       {"name": "Other", "tag": "enemy"}]},
        {"name": "Arrow", "components": [{"type": "Image"}]},
        {"name": "Marker", "components": [{"type": "Image"}]},
        {"name": "Distance", "components": [{"type": "Text"}]},
        {"name": "Pip", "components": [{"type": "Image"}]},
        {"name": "Hud", "components": [{"type": "TaskPointer", "Tasks": ["/Tasks"],
            "Arrow": "/Arrow", "Marker": "/Marker", "Distance": "/Distance", "Pips": ["/Pip"],
            "LabelMax": [880, 630]}]}
    ])");
    objects[2]["children"][0]["position"] = at(task);
    objects[2]["children"][1]["position"] = at(enemy);
    return objects;
}

TEST(TaskPointer, MarksTheNearestTaskInViewAndPointsToItOutOfView) {
    struct Case {
        const char* where;
        tv::Vec3 task;
        bool inView;
        tv::Vec2 at;     // where the marker or the arrow stands
        float angle;     // the arrow's turn
        tv::Vec2 label;  // where the distance stands: never right of x = 880
        const char* distance;
    };
    for (Case c :
         {Case{"ahead", {0, -4, 50}, true, {640, 360}, 0, {640, 390}, "50 M"},
          Case{"ahead, by the right edge", {23, -4, 50}, true, {1150, 360}, 0, {880, 390}, "55 M"},
          Case{"to the right", {50, -4, 0}, false, {1190, 375}, 0, {880, 389}, "50 M"},
          Case{"to the left", {-50, -4, 1}, false, {90, 375}, 180, {170, 389}, "50 M"},
          Case{"behind", {0, -4, -50}, false, {640, 150}, -90, {640, 246}, "50 M"}}) {
        SCOPED_TRACE(c.where);
        CameraFixture f;
        f.registerComponents(registerPlayerComponents);
        f.loadObjects(pointerScene(c.task, {0, 0, 300}));
        f.frames(2);
        EXPECT_EQ(f.obj("/Marker").activeSelf(), c.inView);
        EXPECT_EQ(f.obj("/Arrow").activeSelf(), !c.inView);
        tv::Vec3 p = f.obj(c.inView ? "/Marker" : "/Arrow").localPosition();
        EXPECT_NEAR(p.x, c.at.x, 1.0f);
        EXPECT_NEAR(p.y, c.at.y, 1.0f);
        if (!c.inView) {
            EXPECT_NEAR(tv::deltaAngle(c.angle, f.obj("/Arrow").localEulerAngles().z), 0, 1.0f);
        }
        tv::Vec3 label = f.obj("/Distance").localPosition();
        EXPECT_NEAR(label.x, c.label.x, 1.0f);
        EXPECT_NEAR(label.y, c.label.y, 1.0f);
        EXPECT_EQ(f.comp<tv::Text>("/Distance").text, c.distance);
    }
}

// The other enemy shows a pip on its side while it is near and out of
// view; far off, or in view, it shows none.
TEST(TaskPointer, EnemiesNearButOutOfViewShowAPip) {
    struct Case {
        tv::Vec3 enemy;
        bool pip;
    };
    for (Case c : {Case{{60, 0, 0}, true}, Case{{0, 0, 60}, false}, Case{{200, 0, 0}, false}}) {
        CameraFixture f;
        f.registerComponents(registerPlayerComponents);
        f.loadObjects(pointerScene({0, 0, 40}, c.enemy));
        f.frames(2);
        EXPECT_EQ(f.obj("/Pip").activeSelf(), c.pip) << c.enemy.x << " " << c.enemy.z;
    }
}

// The task is gone: nothing points anywhere.
TEST(TaskPointer, NothingLeftNothingShown) {
    CameraFixture f;
    f.registerComponents(registerPlayerComponents);
    f.loadObjects(pointerScene({0, 0, 40}, {0, 0, 300}));
    f.frames(2);
    f.obj("/Tasks").setActive(false);
    f.runSeconds(0.5f);
    EXPECT_FALSE(f.obj("/Marker").activeSelf());
    EXPECT_FALSE(f.obj("/Arrow").activeSelf());
    EXPECT_FALSE(f.obj("/Distance").activeSelf());
    EXPECT_FALSE(f.obj("/Pip").activeSelf());
}

}  // namespace
