// The renderer's choice of graphics quality and the sun's shadow square,
// without a GL context: the governor fed simulated frame times, and the
// shadow square's placement worked out for a moving focus.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Quality.h"
#include "platform/render/ShadowMap.h"

using namespace tv;

namespace {

constexpr double kPeriod = 1.0 / 60;
constexpr int kLevelModels = 1000;  // a level's view
constexpr int kMenuModels = 60;     // a menu's backdrop

struct FrameRun {
    const char* what;
    int requested;
    std::vector<double> busy;  // shares of the period, one per frame
    Quality expected;
};

std::vector<double> repeat(double share, int frames) {
    return std::vector<double>(static_cast<size_t>(frames), share);
}

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(QualityGovernor, ChoosesFromTheFirstFramesAndOnlyEverLowers) {
    const int m = QualityGovernor::kMeasureFrames, w = QualityGovernor::kWindow;
    const FrameRun runs[] = {
        {"light frames choose high", 0, repeat(0.2, m), Quality::High},
        {"middling frames choose medium", 0, repeat(0.5, m), Quality::Medium},
        {"heavy frames choose low", 0, repeat(0.9, m), Quality::Low},
        {"the median decides, not a few slow frames", 0, repeat(0.2, m - 5) + repeat(3.0, 5),
         Quality::High},
        {"measuring runs at medium", 0, repeat(0.1, m - 1), Quality::Medium},
        {"a quarter of a window late lowers by one", 0, repeat(0.5, m) + repeat(1.5, w / 4 + 1),
         Quality::Low},
        {"a quarter exactly does not", 0, repeat(0.5, m) + repeat(1.5, w / 4) + repeat(0.5, w),
         Quality::Medium},
        {"late frames spread over windows do not add up", 0,
         repeat(0.5, m) + repeat(1.5, w / 4) + repeat(0.5, w - w / 4) + repeat(1.5, w / 4),
         Quality::Medium},
        {"high drops to medium, then to low", 0,
         repeat(0.2, m) + repeat(1.5, w / 4 + 1) + repeat(1.5, w / 4 + 1), Quality::Low},
        {"an automatic level never rises again", 0,
         repeat(0.5, m) + repeat(1.5, w / 4 + 1) + repeat(0.05, 3 * w), Quality::Low},
        {"a chosen level stays however late the frames", 3, repeat(5.0, 4 * w), Quality::High},
        {"a chosen low stays on light frames", 1, repeat(0.05, 4 * w), Quality::Low},
        {"an unknown request reads as automatic", 9, repeat(0.2, m), Quality::High},
    };
    for (const FrameRun& r : runs) {
        QualityGovernor g;
        g.request(r.requested);
        for (double share : r.busy) g.frame(share * kPeriod, kPeriod, kLevelModels);
        EXPECT_EQ(g.level(), r.expected) << r.what;
    }
}

TEST(QualityGovernor, FramesWithoutASceneAreNotMeasured) {
    QualityGovernor g;
    g.request(0);
    for (int i = 0; i < 10 * QualityGovernor::kMeasureFrames; ++i)
        g.frame(0.9 * kPeriod, kPeriod, 0);
    EXPECT_TRUE(g.measuring());
    for (int i = 0; i < QualityGovernor::kMeasureFrames; ++i)
        g.frame(0.1 * kPeriod, kPeriod, kLevelModels);
    EXPECT_FALSE(g.measuring());
    EXPECT_EQ(g.level(), Quality::High);
}

// A menu's light backdrop would choose high for a level that cannot hold
// it: the choice waits for frames like play, and late menu frames never
// lower the level either.
TEST(QualityGovernor, AMenusLightFramesDoNotChoose) {
    QualityGovernor g;
    g.request(0);
    for (int i = 0; i < 10 * QualityGovernor::kMeasureFrames; ++i)
        g.frame(0.1 * kPeriod, kPeriod, kMenuModels);
    EXPECT_TRUE(g.measuring());
    for (int i = 0; i < QualityGovernor::kMeasureFrames; ++i)
        g.frame(0.9 * kPeriod, kPeriod, kLevelModels);
    EXPECT_EQ(g.level(), Quality::Low);

    QualityGovernor h;
    h.request(0);
    for (int i = 0; i < QualityGovernor::kMeasureFrames; ++i)
        h.frame(0.5 * kPeriod, kPeriod, kLevelModels);
    for (int i = 0; i < 4 * QualityGovernor::kWindow; ++i)
        h.frame(1.5 * kPeriod, kPeriod, kMenuModels);
    EXPECT_EQ(h.level(), Quality::Medium);
}

TEST(QualityGovernor, ANewRequestStartsOver) {
    QualityGovernor g;
    g.request(1);
    EXPECT_EQ(g.level(), Quality::Low);
    g.request(0);
    EXPECT_TRUE(g.measuring());
    EXPECT_EQ(g.level(), Quality::Medium);
}

TEST(ShadowSquare, CoversTheFocusAndMovesInWholeTexels) {
    const Vec3 toLight = glm::normalize(Vec3(0.4f, 0.77f, -0.5f));
    const float half = 90;
    const int size = 1024;
    ShadowFrame first = shadowFrameFor(toLight, Vec3(40, 0, 170), half, size);
    EXPECT_NEAR(first.texelWorld, 2 * half / size, 1e-6);
    for (Vec3 focus : {Vec3(40, 0, 170), Vec3(40.05f, 0, 170.02f), Vec3(-120, 8, -60)}) {
        ShadowFrame f = shadowFrameFor(toLight, focus, half, size);
        // The focus lands within half a texel of the map's middle, at a depth
        // inside the map's range.
        Vec4 t = f.lookup * Vec4(focus, 1);
        EXPECT_NEAR(t.x, 0.5, 0.5 / size + 1e-5);
        EXPECT_NEAR(t.y, 0.5, 0.5 / size + 1e-5);
        EXPECT_GT(t.z, 0.0f);
        EXPECT_LT(t.z, 1.0f);
        // A fixed point of the world sits on the same place within a texel
        // wherever the square is: edges do not crawl as the player moves.
        const Vec3 post(10, 3, 150);
        auto texel = [&](const ShadowFrame& s) {
            Vec4 q = s.lookup * Vec4(post, 1);
            return Vec2(q.x, q.y) * float(size);
        };
        Vec2 a = texel(first), b = texel(f);
        EXPECT_NEAR(glm::fract(a.x - b.x + 0.5f), 0.5, 1e-2);
        EXPECT_NEAR(glm::fract(a.y - b.y + 0.5f), 0.5, 1e-2);
    }
    // A focus moved by less than half a texel keeps the square where it was
    // (its depth range may follow).
    ShadowFrame nudged = shadowFrameFor(toLight, Vec3(40.02f, 0, 170), half, size);
    const Vec4 post(10, 3, 150, 1);
    EXPECT_NEAR((nudged.lookup * post).x, (first.lookup * post).x, 1e-5);
    EXPECT_NEAR((nudged.lookup * post).y, (first.lookup * post).y, 1e-5);
}
