// The HUD's answers to combat: "+500" where a destroyed enemy was and the
// points counter swelling; the red edge on the side a shot came from.
#include <gtest/gtest.h>

#include <cmath>

#include "CombatFixture.h"
#include "combat/DamageEdge.h"
#include "combat/ScoreFeedback.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"

using tv::Vec3;

namespace {

// A camera at the origin looking along +z (heading 0), a HUD canvas with
// the points counter and the four edges, and the two feedback components.
constexpr const char* kHud = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 60,
                                                       "aspect": 1.7777778}]},
  {"name": "HUD", "components": [{"type": "Canvas"},
     {"type": "ScoreFeedback", "Counter": "/HUD/Points"},
     {"type": "DamageEdge", "Top": "/HUD/Top", "Bottom": "/HUD/Bottom", "Left": "/HUD/Left",
      "Right": "/HUD/Right"}],
   "children": [
     {"name": "Points", "position": [850, 678, 0], "components": [{"type": "Text", "text": "0"}]},
     {"name": "Top", "components": [{"type": "Image", "color": [1, 0, 0, 0]}]},
     {"name": "Bottom", "components": [{"type": "Image", "color": [1, 0, 0, 0]}]},
     {"name": "Left", "components": [{"type": "Image", "color": [1, 0, 0, 0]}]},
     {"name": "Right", "components": [{"type": "Image", "color": [1, 0, 0, 0]}]}]}]})";

std::vector<tv::Object*> popups(CombatFixture& f) {
    std::vector<tv::Object*> out;
    f.engine.forEachObject([&](tv::Object& o) {
        if (o.name() == "ScorePopup") out.push_back(&o);
    });
    return out;
}

}  // namespace

TEST(HudFeedback, APopupRisesWhereTheEnemyWasAndTheCounterSwells) {
    struct Case {
        const char* what;
        Vec3 enemy;  // 2 units below where the popup is pinned
        float x, y;  // where it shows on the canvas
    };
    const Case cases[] = {
        {"straight ahead", {0, -2, 20}, 640, 360},
        // Half the view's height up at depth 20: tan 30 x 20 / 2 units.
        {"up and to the left",
         {-20 * 0.57735f * 1.7777778f / 2, 20 * 0.57735f / 2 - 2, 20},
         320,
         540},
        {"behind the camera", {0, -2, -20}, 850, 628},  // under the counter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombatFixture f;
        f.load(kHud);
        f.frame();
        auto& feedback = f.comp<ScoreFeedback>("/HUD");
        ScoreFeedback::enemyDestroyed(feedback, c.enemy, 500);
        auto shown = popups(f);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->get<tv::Text>()->text, "+500");
        EXPECT_NEAR(shown[0]->position().x, c.x, 1.0f);
        EXPECT_NEAR(shown[0]->position().y, c.y, 1.0f);
        f.frame();
        EXPECT_GT(f.obj("/HUD/Points").localScale().x, 1.3f);
        // It rises and fades, and is gone after its lifetime.
        f.runSeconds(0.6f);
        EXPECT_GT(shown[0]->position().y, c.y + 30);
        EXPECT_NEAR(f.obj("/HUD/Points").localScale().x, 1.0f, 0.05f);
        f.runSeconds(0.6f);
        EXPECT_TRUE(popups(f).empty());
    }
}

// Kills in one place at once (a convoy's blast) stack their popups in a
// column, each clear of the one below; up from where the enemies were, down
// when that would reach the top bar; a kill elsewhere is not moved.
TEST(HudFeedback, PopupsOfKillsInOnePlaceStackInsteadOfCovering) {
    constexpr float kH = ScoreFeedback::kPopupHeight;
    struct Case {
        const char* what;
        Vec3 enemy;  // three die there at once
        float x;
        float y[3];
    };
    const Case cases[] = {
        {"straight ahead", {0, -2, 20}, 640, {360, 360 + kH, 360 + 2 * kH}},
        // Seven ninths of the half-height up at depth 20 shows at y 640;
        // popups start no higher than kHighest and stack down from there.
        {"high up",
         {0, 20 * 0.57735f * 7 / 9 - 2, 20},
         640,
         {ScoreFeedback::kHighest, ScoreFeedback::kHighest - kH, ScoreFeedback::kHighest - 2 * kH}},
        {"behind the camera", {0, -2, -20}, 850, {628, 628 - kH, 628 - 2 * kH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombatFixture f;
        f.load(kHud);
        f.frame();
        auto& feedback = f.comp<ScoreFeedback>("/HUD");
        for (int i = 0; i < 3; ++i) ScoreFeedback::enemyDestroyed(feedback, c.enemy, 500);
        // One more, up and to the left, away from the column.
        ScoreFeedback::enemyDestroyed(feedback, {-20 * 0.57735f * 1.7777778f / 2, -2, 20}, 500);
        auto shown = popups(f);
        ASSERT_EQ(shown.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(shown[i]->position().x, c.x, 1.0f) << i;
            EXPECT_NEAR(shown[i]->position().y, c.y[i], 1.0f) << i;
        }
        EXPECT_NEAR(shown[3]->position().x, 320, 1.0f);
        EXPECT_NEAR(shown[3]->position().y, 360, 1.0f);
        // Half a second later the column has risen; a kill there lands clear
        // of every popup still on screen.
        f.runSeconds(0.5f);
        ScoreFeedback::enemyDestroyed(feedback, c.enemy, 500);
        auto later = popups(f);
        ASSERT_EQ(later.size(), 5u);
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(std::abs(later[4]->position().y - later[i]->position().y), kH - 1.0f) << i;
    }
}

// A crowd of kills at once fills the column up to the top bar and down to
// the bottom of the canvas, each popup clear of the others; the rest show
// where the enemies were.
TEST(HudFeedback, AFullColumnLetsTheRestLandWhereTheEnemiesWere) {
    constexpr float kH = ScoreFeedback::kPopupHeight;
    CombatFixture f;
    f.load(kHud);
    f.frame();
    auto& feedback = f.comp<ScoreFeedback>("/HUD");
    for (int i = 0; i < 30; ++i) ScoreFeedback::enemyDestroyed(feedback, {0, -2, 20}, 500);
    auto shown = popups(f);
    ASSERT_EQ(shown.size(), 30u);
    // 360 up to 536 (5), then 316 down to 8 (8).
    constexpr std::size_t kInColumn = 13;
    for (std::size_t i = 0; i < kInColumn; ++i) {
        float y = shown[i]->position().y;
        EXPECT_GE(y, 0.0f) << i;
        EXPECT_LE(y, ScoreFeedback::kHighest) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::abs(y - shown[j]->position().y), kH - 1.0f) << i << " and " << j;
    }
    for (std::size_t i = kInColumn; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i]->position().y, 360, 1.0f) << i;
}

TEST(HudFeedback, TheEdgeTowardTheShooterReddensAndFades) {
    struct Case {
        Vec3 shot;  // the shot's velocity; the camera looks along +z, its right is +x
        const char* edge;
    };
    const Case cases[] = {{{0, 0, -30}, "/HUD/Top"},      // fired from ahead
                          {{0, -5, 30}, "/HUD/Bottom"},   // from behind, above
                          {{30, 0, 4}, "/HUD/Left"},      // from the camera's left
                          {{-30, 0, -4}, "/HUD/Right"}};  // from its right
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        CombatFixture f;
        f.load(kHud);
        f.frame();
        DamageEdge::hitBy(f.comp<DamageEdge>("/HUD"), c.shot);
        for (const char* e : {"/HUD/Top", "/HUD/Bottom", "/HUD/Left", "/HUD/Right"})
            EXPECT_NEAR(f.comp<tv::Image>(e).opacity(), std::string(e) == c.edge ? 0.8f : 0.0f,
                        1e-4f)
                << e;
        f.runSeconds(0.6f);
        EXPECT_EQ(f.comp<tv::Image>(c.edge).opacity(), 0.0f);
    }
}
