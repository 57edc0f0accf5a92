// Each level's best result in the store (keys::BestTime and BestHealth
// followed by the level number): the fastest completion, and the health
// left in it. A level counts as completed when it has a best or when a
// later level is unlocked (saves from before bests were kept).
#pragma once

#include <string>

#include "state/LevelResult.h"

namespace tv {
class Component;
}

struct BestResult {
    bool has = false;
    int seconds = 0;
    int health = 0;
};

// The stored best of `level`. A stored time that is not a whole number of
// seconds from 1 to 100000 is left out, with a log line naming the key.
BestResult readBest(const tv::Component& c, int level);
bool levelCompleted(const tv::Component& c, int level);
// Keeps `won` as its level's best when it is faster than the stored one
// (or as fast, with more health left); true when it was kept.
bool recordBest(const tv::Component& c, const LevelResult& won);
// A time as minutes and seconds: "1:05".
std::string minutesAndSeconds(int seconds);
