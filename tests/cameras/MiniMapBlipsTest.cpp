// The minimap's marks: one shown dot for each enemy (rammable or armoured),
// board and ring in play, at its place on the disc, none for anything gone,
// through enemies falling and new ones coming while the dots are reused:
// with the lists looked up every few frames (a fallen enemy's dot goes at
// once, a new one shows at the next look-up) and at every frame (the dots
// left over at a look-up go).
#include <algorithm>
#include <vector>

#include "cameras/CameraScene.h"
#include "cameras/MiniMapBlips.h"

namespace {

class MiniMapMarks : public ::testing::TestWithParam<float> {
  protected:
    MiniMapMarks() {
        auto thing = [](const char* name, const char* tag, tv::Vec3 p, bool active = true) {
            tv::Json o{{"name", name}, {"position", at(p)}, {"active", active}};
            if (tag) o["tag"] = tag;
            return o;
        };
        f.loadObjects({{{"name", "Map"},
                        {"components",
                         {{{"type", "MiniMapBlips"},
                           {"Forms", {"/Robot"}},
                           {"You", "/Map/You"},
                           {"Boards", "/Boards"},
                           {"Rings", "/Rings"},
                           {"Scale", 1},
                           {"Radius", 50},
                           {"Refresh", GetParam()}}}},
                        {"children", {{{"name", "You"}}}}},
                       {{"name", "Robot"}, {"position", at({5, 0, 5})}},
                       {{"name", "Boards"}, {"children", {thing("B1", nullptr, {10, 0, 0})}}},
                       {{"name", "Rings"}, {"children", {thing("R1", nullptr, {0, 0, 10})}}},
                       thing("E1", "enemy", {-10, 0, 0}),
                       thing("E2", "armoured", {0, 0, -20}),
                       thing("E3", "enemy", {20, 0, 20}, false),
                       thing("E4", "enemy", {-30, 0, 30}, false),
                       thing("Far", "enemy", {200, 0, 0}, false)});
        f.frame();
    }
    // The shown dots' places, and the map places of the things in play.
    std::vector<tv::Vec2> dots() {
        std::vector<tv::Vec2> out;
        for (tv::Object* o : f.obj("/Map").children())
            if (o->name() == "Blip" && o->activeInHierarchy())
                out.push_back({o->localPosition().x, o->localPosition().y});
        return sorted(out);
    }
    std::vector<tv::Vec2> things() {
        std::vector<tv::Vec2> out;
        for (const char* p : {"/Boards/B1", "/Rings/R1", "/E1", "/E2", "/E3", "/E4", "/Far"})
            if (f.obj(p).activeInHierarchy()) {
                tv::Vec3 m = f.comp<MiniMapBlips>("/Map").toMap(f.obj(p).position());
                out.push_back({m.x, m.y});
            }
        return sorted(out);
    }
    static std::vector<tv::Vec2> sorted(std::vector<tv::Vec2> v) {
        std::sort(v.begin(), v.end(),
                  [](tv::Vec2 a, tv::Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return v;
    }
    CameraFixture f;
};

TEST_P(MiniMapMarks, OneDotForEachThingInPlayThroughFallsAndArrivals) {
    struct Step {
        const char* what;
        std::vector<const char*> show, hide;
        bool waitRefresh;  // the change is seen at the next look-up, not at once
    };
    const Step steps[] = {
        {"the start: a board, a ring, a rammable and an armoured enemy", {}, {}, false},
        {"an enemy falls: its dot goes at once", {}, {"/E1"}, false},
        {"a new enemy comes: it gets the fallen one's dot, shown", {"/E3"}, {}, true},
        {"two more come, one beyond the rim", {"/E4", "/Far"}, {}, true},
        {"three fall together: the dots left over go", {}, {"/E2", "/E3", "/Far"}, true},
        {"the ring is collected and one comes back", {"/E1"}, {"/Rings/R1"}, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (const char* p : s.show) f.obj(p).setActive(true);
        for (const char* p : s.hide) f.obj(p).setActive(false);
        f.runSeconds(s.waitRefresh ? GetParam() + 0.05f : 1.0f / 60);
        const auto want = things(), have = dots();
        ASSERT_EQ(have.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(have[i].x, want[i].x, 1e-3f) << i;
            EXPECT_NEAR(have[i].y, want[i].y, 1e-3f) << i;
        }
    }
    // Beyond the rim a dot stands on it, in its thing's direction.
    const struct {
        tv::Vec3 world, map;
    } places[] = {
        {{200, 0, 0}, {50, 0, 0}}, {{0, 0, -70}, {0, -50, 0}}, {{-30, 0, 40}, {-30, 40, 0}}};
    for (const auto& p : places)
        EXPECT_TRUE(near(f.comp<MiniMapBlips>("/Map").toMap(p.world), p.map, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(LookUps, MiniMapMarks, ::testing::Values(0.25f, 0.0f), [](const auto& i) {
    return i.param > 0 ? "EveryFewFrames" : "EveryFrame";
});

}  // namespace
