// The result on the end screens and each level's best in the store: a
// faster win (or as fast with more health) becomes the best, a slower one
// does not, a failure never does, and a damaged stored best is named in the
// log and counts as none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sound/Audio.h"
#include "platform/ui/Ui.h"
#include "state/LevelResultView.h"
#include "state/StateFixture.h"

namespace {

// The sting is named "win" or "fail" to match the flag, and the tests count plays under those two
// names.
std::string screen(bool won) {
    auto line = [](const char* name) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Text"}]})";
    };
    return std::string(R"({"objects": [
        {"name": "Screen", "components": [{"type": "LevelResultView", "won": )") +
           (won ? "true" : "false") + R"(, "sting": ")" + (won ? "win" : "fail") +
           R"(", "Panel": "/Canvas/Result", "Time": "/Canvas/Result/Time",
           "Score": "/Canvas/Result/Score", "Health": "/Canvas/Result/Health",
           "Best": "/Canvas/Result/Best"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Result", "children": [)" +
           line("Time") + "," + line("Score") + "," + line("Health") + "," + line("Best") +
           "]}]}]}";
}

// Level 7 matches the "CurrentLevel" that show() stores, so the view accepts this result as its
// own and works on the keys BestTime7 and BestHealth7.
LevelResult levelSeven(float seconds, int health) {
    LevelResult r;
    r.level = 7;
    r.seconds = seconds;
    r.points = 8000;
    r.target = 8000;
    r.health = health;
    r.maxHealth = 500;
    return r;
}

// An empty field leaves its key out of the store, which is a different case from a stored 0.
struct Stored {
    std::optional<int> time, health;
};

struct Shown {
    StateFixture f;
    std::string text(const std::string& line) {
        return f.comp<tv::Text>("/Canvas/Result/" + line).text;
    }
};

// The store and the static Last have to be filled before the load, because the view takes both up
// as the scene comes to life. Last outlives the fixture, so each call sets it anew and no result
// carries over from an earlier case.
void show(Shown& s, bool won, const LevelResult& r, Stored before) {
    s.f.store().setInt("CurrentLevel", 7);
    if (before.time) s.f.store().setInt("BestTime7", *before.time);
    if (before.health) s.f.store().setInt("BestHealth7", *before.health);
    LevelResultView::Last = r;
    s.f.load(screen(won), won ? "Complete" : "Fail");
    s.f.frame();
}

}  // namespace

TEST(BestResult, AWinIsKeptWhenItBeatsTheBest) {
    struct Case {
        const char* what;
        Stored before;
        float seconds;
        int health;
        int timeAfter, healthAfter;
        const char* best;
    } cases[] = {
        {"first completion", {}, 83.4f, 420, 83, 420, "NEW BEST TIME!"},
        {"faster", {90, 300}, 83.4f, 420, 83, 420, "NEW BEST TIME!"},
        {"slower", {60, 300}, 83.4f, 420, 60, 300, "BEST  1:00"},
        {"as fast, more health", {83, 300}, 83.4f, 420, 83, 420, "NEW BEST TIME!"},
        {"as fast, as much health", {83, 420}, 83.4f, 420, 83, 420, "BEST  1:23"},
        {"a damaged best", {-4, 300}, 83.4f, 420, 83, 420, "NEW BEST TIME!"},
        {"a best of no time at all", {0, 300}, 83.4f, 420, 83, 420, "NEW BEST TIME!"},
        // A health below 0 counts as none: as fast with none left is no better.
        {"as fast, over a best with health below 0", {90, -5}, 90.2f, 0, 90, -5, "BEST  1:30"},
        {"under half a second", {}, 0.2f, 500, 1, 500, "NEW BEST TIME!"},
    };
    // Times are compared and kept in whole seconds: 83.4 counts as 83, so against a stored 83 the
    // health decides, and 420 beats 300 but not 420. A stored 0 or -4 is no best at all, so any
    // win replaces it. 90.2 ties with 90, and health 0 does not beat -5 read as 0, so even the -5
    // stays as it was. A win in 0.2 s is kept as 1, since a stored 0 would read back as no best.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shown s;
        show(s, true, levelSeven(c.seconds, c.health), c.before);
        EXPECT_EQ(s.f.store().getInt("BestTime7"), c.timeAfter);
        EXPECT_EQ(s.f.store().getInt("BestHealth7"), c.healthAfter);
        EXPECT_EQ(s.text("Best"), c.best);
        // The sting belongs to the win, not to the record: it plays once for a slower win too.
        EXPECT_EQ(s.f.engine.audio().played("win"), 1);
    }
}

TEST(BestResult, ADamagedBestIsNamedInTheLog) {
    Shown s;
    // A failure is used here because a win would replace the damaged -4 with its own time and show
    // that.
    show(s, false, levelSeven(100, 0), {-4, 300});
    EXPECT_EQ(s.f.log().count(
                  "store: BestTime7 holds -4, not a time in seconds; the level's best is left out"),
              1);
    EXPECT_EQ(s.text("Best"), "");
}

TEST(BestResult, TheFailureScreenShowsTheResultAndKeepsNoBest) {
    Shown s;
    LevelResult r = levelSeven(350, 0);
    r.points = 3500;
    r.kills = 2;
    r.killsNeeded = 7;
    // The stored 200 s must come back as "3:20" and stay in the store, while the run's own 350 s
    // shows as "5:50".
    show(s, false, r, {200, 100});
    EXPECT_EQ(s.text("Time"), "TIME  5:50");
    EXPECT_EQ(s.text("Score"), "POINTS  3500/8000   KILLS  2/7");
    EXPECT_EQ(s.text("Health"), "HEALTH LEFT  0/500");
    EXPECT_EQ(s.text("Best"), "BEST  3:20");
    EXPECT_EQ(s.f.store().getInt("BestTime7"), 200);
    EXPECT_EQ(s.f.engine.audio().played("fail"), 1);
}

TEST(BestResult, AResultOfAnotherLevelIsNotShown) {
    // 0 and 6 both differ from the current level 7. The screen is a winning one with an empty
    // store, so a result taken by mistake would show up as a BestTime7 key.
    for (int level : {0, 6}) {
        Shown s;
        LevelResult r = levelSeven(80, 400);
        r.level = level;
        show(s, true, r, {});
        EXPECT_FALSE(s.f.obj("/Canvas/Result").activeSelf()) << level;
        EXPECT_FALSE(s.f.store().has("BestTime7")) << level;
    }
}
