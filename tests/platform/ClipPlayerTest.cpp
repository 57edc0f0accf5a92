// Clip players: a clip's pose at any time, even a time that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Object.h"
#include "platform/scene/ClipPlayer.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Arm", "components": [{"type": "ClipPlayer", "clips": [
    {"name": "Swing", "length": 2, "loop": false, "tracks": [
      {"position": [[0, 1, 0, 0], [1, 2, 0, 0], [2, 4, 0, 0]]}]}]}]}]})";

TEST(ClipSampling, AnyTimeGivesAPoseOnTheClip) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* name;
        float t;
        float x;
    };
    const Row rows[] = {
        {"before the first key", -5, 1}, {"at the first key", 0, 1},   {"between keys", 1.5f, 3},
        {"at the last key", 2, 4},       {"after the last key", 9, 4}, {"nan", nan, 1},
        {"minus infinity", -inf, 1},     {"infinity", inf, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineFixture f;
        ASSERT_TRUE(f.load(kScene));
        auto& anim = f.comp<ClipPlayer>("/Arm");
        const Clip* clip = anim.clip("Swing");
        ASSERT_NE(clip, nullptr);
        anim.sample(*clip, row.t);
        EXPECT_FLOAT_EQ(f.obj("/Arm").localPosition().x, row.x);
    }
}

// A frame time that is not a number must not carry the pose off the clip.
TEST(ClipSampling, ANanFrameTimeHoldsAPose) {
    EngineFixture f;
    ASSERT_TRUE(f.load(kScene));
    auto& anim = f.comp<ClipPlayer>("/Arm");
    ASSERT_TRUE(anim.play("Swing"));
    anim.advance(std::numeric_limits<float>::quiet_NaN());
    const float x = f.obj("/Arm").localPosition().x;
    EXPECT_TRUE(x == 1 || x == 4) << x;
}

}  // namespace
