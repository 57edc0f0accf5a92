// How a level went, handed from the level to its end screen: the level
// records it as it ends (combat/ResultRecorder), the completion and failure
// screens show it (LevelResultView), and a win is weighed against the
// level's best (BestResult.h).
#pragma once

struct LevelResult {
    int level = 0;      // 0: no level has ended in this run
    float seconds = 0;  // played: the time limit less what was left on the clock
    int points = 0;
    int target = 0;
    int kills = 0;
    int killsNeeded = 0;  // 0: the level was not on the kill-count path
    int health = 0;
    int maxHealth = 0;
};
