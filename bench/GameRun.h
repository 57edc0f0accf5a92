// What the benchmarks that play the game share: the content folder they
// read (TORVANE_CONTENT, else the game's own) and a script action sent
// straight to the engine ("down FireBtn").
#pragma once

#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/run/Script.h"

inline std::string gameContentDir() {
    if (const char* env = std::getenv("TORVANE_CONTENT"); env && *env) return env;
    return TORVANE_CONTENT_DIR;
}

inline void act(tv::Engine& engine, const char* verb, const char* arg) {
    tv::ScriptAction a;
    a.verb = verb;
    a.args = {arg};
    tv::applyAction(engine, a);
}
